/*
 * Converts between PlistValue trees and binary property lists by way of libplist's node trees.
 * Encoding builds the nodes recursively and passes the root to the binary writer; decoding checks
 * the bytes, lets the library parse them and copies the nodes into values. Both recursions share
 * one depth limit, and a part that cannot be converted fails the whole conversion instead of being
 * left out. Library nodes own their children, so only a root is freed, whereas texts, data and
 * iterators handed out by the library are freed one by one.
 */
#include "platform/plist/property_list.h"

#include "platform/plist/binary_plist_texts.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace qb {

namespace {

// Property-list dates count seconds from the start of 2001 (UTC).
const QDateTime &plistEpoch()
{
    static const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return epoch;
}

// Frees a node with everything below it. plist_t is a plain void pointer, hence the unique_ptr to
// void.
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistOwner = std::unique_ptr<void, PlistFree>;

// Deep lists are no snapshot of ours; refusing them keeps a crafted file from
// exhausting the stack.
constexpr int maxDepth = 1024;

plist_t toPlist(const PlistValue &value, int depth);

plist_t dateToPlist(const QDateTime &date)
{
    const qint64 milliseconds = plistEpoch().msecsTo(date);
    qint64 seconds = milliseconds / 1000;
    qint64 rest = milliseconds % 1000;
    // Division cuts toward zero, but the fraction must be positive: 1500 ms before 2001 splits
    // into -1 s and -500 ms, and becomes -2 s and 500 ms here.
    if (rest < 0) {
        --seconds;
        rest += 1000;
    }
    // The library takes 32-bit seconds, about 68 years either side of 2001. A date beyond that
    // yields null, which fails the whole encoding.
    if (seconds < std::numeric_limits<int32_t>::min() || seconds > std::numeric_limits<int32_t>::max())
        return nullptr;
    return plist_new_date(int32_t(seconds), int32_t(rest * 1000));
}

plist_t toPlist(const PlistValue &value, int depth)
{
    // The root has depth 0, so values up to 1024 levels below it are accepted.
    if (depth > maxDepth)
        return nullptr;
    struct Visitor {
        int depth;
        plist_t operator()(bool flag) const { return plist_new_bool(flag ? 1 : 0); }
        // The binary writer stores every integer below 2^63 in at most 8 bytes, which
        // readers take as signed: the two's complement of a negative value survives.
        plist_t operator()(qint64 number) const { return plist_new_uint(uint64_t(number)); }
        plist_t operator()(double number) const { return plist_new_real(number); }
        plist_t operator()(const QString &text) const { return plist_new_string(text.toUtf8().constData()); }
        plist_t operator()(const QByteArray &data) const
        {
            // The size goes along with the pointer, so zero bytes inside the data are kept.
            return plist_new_data(data.constData(), uint64_t(data.size()));
        }
        plist_t operator()(const QDateTime &date) const { return dateToPlist(date); }
        plist_t operator()(const PlistArray &array) const
        {
            PlistOwner node(plist_new_array());
            for (const PlistValue &item : array) {
                plist_t child = toPlist(item, depth + 1);
                // Returning early lets the owner free the array together with the items already
                // appended.
                if (!child)
                    return nullptr;
                // The array owns the child from here on; it must not be freed separately.
                plist_array_append_item(node.get(), child);
            }
            return node.release();
        }
        plist_t operator()(const PlistDictionary &dictionary) const
        {
            PlistOwner node(plist_new_dict());
            for (const auto &[key, item] : dictionary) {
                plist_t child = toPlist(item, depth + 1);
                if (!child)
                    return nullptr;
                // Setting a key again replaces its item, so of duplicate keys the last one is
                // written.
                plist_dict_set_item(node.get(), key.toUtf8().constData(), child);
            }
            return node.release();
        }
    };
    return std::visit(Visitor{depth}, value.value);
}

// Copies a library node and everything below it into a value; the node stays with its owner. None
// for a null node, a type without a case here, or a tree nested too deeply.
std::optional<PlistValue> fromPlist(plist_t node, int depth)
{
    if (!node || depth > maxDepth)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t flag = 0;
        plist_get_bool_val(node, &flag);
        return PlistValue(flag != 0);
    }
    case PLIST_UINT: {
        uint64_t number = 0;
        plist_get_uint_val(node, &number);
        // Undoes the cast made when encoding: -1 went out as 2^64 - 1 and comes back as -1.
        // Numbers from 2^63 up therefore read as negative.
        return PlistValue(qint64(number));
    }
    case PLIST_REAL: {
        double number = 0;
        plist_get_real_val(node, &number);
        return PlistValue(number);
    }
    case PLIST_STRING: {
        char *text = nullptr;
        plist_get_string_val(node, &text);
        if (!text)
            return std::nullopt;
        QString value = QString::fromUtf8(text);
        // The library hands out a copy that belongs to the caller; the QString holds its own by
        // now.
        std::free(text);
        return PlistValue(std::move(value));
    }
    case PLIST_DATA: {
        char *data = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &data, &length);
        QByteArray value(data, qsizetype(length));
        std::free(data);
        return PlistValue(std::move(value));
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // The library keeps dates as floating seconds, cuts them toward zero and hands
        // the fraction without its sign: before 2001 it counts backwards. (Within the
        // last second before 2001 the sign is lost with the whole seconds, and the date
        // reads as that far after it.) Rounded to the millisecond.
        const double milliseconds = double(microseconds) / 1000.0;
        // The date 1500 ms before 2001 arrives as -1 s and 500000 microseconds: -1000 - 500 gives
        // -1500 ms again.
        return PlistValue(plistEpoch().addMSecs(
            std::llround(double(seconds) * 1000.0 + (seconds < 0 ? -milliseconds : milliseconds))));
    }
    case PLIST_ARRAY: {
        PlistArray array;
        array.reserve(plist_array_get_size(node));
        // Walked in order: the library finds an item by its index by counting from
        // the first one in arrays it has read, which made a long array cost the square
        // of its length.
        plist_array_iter iterator = nullptr;
        plist_array_new_iter(node, &iterator);
        if (!iterator)
            return std::nullopt;
        std::optional<PlistValue> result;
        for (;;) {
            plist_t element = nullptr;
            plist_array_next_item(node, iterator, &element);
            // A null element marks the end, and only then is the result filled. An item that
            // cannot be read leaves the loop with the result still empty, so both ways out pass
            // the free below.
            if (!element) {
                result = PlistValue(std::move(array));
                break;
            }
            std::optional<PlistValue> item = fromPlist(element, depth + 1);
            if (!item)
                break;
            array.push_back(std::move(*item));
        }
        std::free(iterator);
        return result;
    }
    case PLIST_DICT: {
        PlistDictionary dictionary;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        if (!iterator)
            return std::nullopt;
        std::optional<PlistValue> result;
        for (;;) {
            char *key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, iterator, &key, &item);
            if (!item) {
                // The key may be null at the end, which free accepts.
                std::free(key);
                result = PlistValue(std::move(dictionary));
                break;
            }
            QString name = QString::fromUtf8(key);
            std::free(key);
            std::optional<PlistValue> value = fromPlist(item, depth + 1);
            if (!value)
                break;
            // Appended in the order the library gives, with no search for an equal key.
            dictionary.emplace_back(std::move(name), std::move(*value));
        }
        std::free(iterator);
        return result;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// Null when this value is not a dictionary or lacks the key; among equal keys the first wins. The
// pointer leads into this value and lasts only as long as the dictionary is left unchanged.
const PlistValue *PlistValue::find(QStringView key) const
{
    const PlistDictionary *dictionary = as<PlistDictionary>();
    if (!dictionary)
        return nullptr;
    for (const auto &[name, item] : *dictionary) {
        if (name == key)
            return &item;
    }
    return nullptr;
}

// An empty result means failure; it cannot be mistaken for a list, since an encoded one at least
// has its header.
QByteArray encodeBinaryPlist(const PlistValue &root)
{
    PlistOwner node(toPlist(root, 0));
    if (!node)
        return {};
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(node.get(), &bytes, &length);
    if (!bytes)
        return {};
    QByteArray encoded(bytes, qsizetype(length));
    // This buffer came from the library's writer and goes back through its matching function,
    // after the bytes have been copied.
    plist_to_bin_free(bytes);
    return encoded;
}

std::optional<PlistValue> decodeBinaryPlist(const QByteArray &bytes)
{
    // The size is tested first because the parser takes a 32-bit length, and the cast below would
    // cut a larger one. The NUL scan has to come before fromPlist asks for any text.
    if (bytes.size() > qsizetype(std::numeric_limits<uint32_t>::max()) || !bytes.startsWith("bplist00")
        || binaryPlistTextHoldsNul(bytes))
        return std::nullopt;
    plist_t node = nullptr;
    plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &node);
    PlistOwner owner(node);
    // A parse that gave no node is caught here, as fromPlist answers none for null. The owner
    // frees the nodes after the values have been copied out.
    return fromPlist(node, 0);
}

} // namespace qb
