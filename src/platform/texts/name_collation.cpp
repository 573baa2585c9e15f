#include "platform/texts/name_collation.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>

namespace qb {

namespace {

// The collation's order of the ASCII characters, for keys of ASCII names that order
// like its own keys. Each character weighs one byte (its rank among the ASCII
// characters, equal for the two cases of a letter) or nothing (ignorable ones); a run
// of digits weighs the digits' rank, then the count of its digits without leading
// zeros, then those digits, so that runs compare by value as the numeric collation
// compares them.
class AsciiOrder {
public:
    static std::optional<AsciiOrder> of(const QCollator &collator);

    // Appends the key of `name` to `key`. False, with `key` as it was, when the name
    // holds something else than ASCII characters (or a run of digits longer than the
    // collation reads as one number).
    bool appendKey(QStringView name, std::string &key) const;

private:
    static constexpr quint8 ignorable = 0;
    std::array<quint8, 128> m_rank{};
    quint8 m_digitRank = 0;
};

// The collation reads at most this many digits as one number.
constexpr qsizetype longestNumber = 254;

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool AsciiOrder::appendKey(QStringView name, std::string &key) const
{
    // A digit may take three bytes (a run of one digit), anything else at most one.
    const size_t start = key.size();
    key.resize(start + 3 * size_t(name.size()));
    char *out = key.data() + start;
    const char16_t *c = name.utf16();
    const char16_t *const end = c + name.size();
    while (c != end) {
        if (*c >= 128 || *c == 0) {
            key.resize(start);
            return false;
        }
        if (!isDigit(*c)) {
            if (const quint8 rank = m_rank[*c]; rank != ignorable)
                *out++ = char(rank);
            ++c;
            continue;
        }
        const char16_t *runEnd = c;
        while (runEnd != end && isDigit(*runEnd))
            ++runEnd;
        if (runEnd - c > longestNumber) {
            key.resize(start);
            return false;
        }
        while (c + 1 != runEnd && *c == u'0')
            ++c;
        *out++ = char(m_digitRank);
        *out++ = char(runEnd - c);
        while (c != runEnd)
            *out++ = char(*c++);
    }
    key.resize(size_t(out - key.data()));
    return true;
}

// Names whose order tells a table that does not fit the collation: every character
// alone, every pair of characters (which meets any contraction of two letters a
// language may have, such as "ch" or "aa"), and runs of digits.
QStringList probeNames()
{
    QStringList names;
    for (char16_t a = 1; a < 128; ++a) {
        names.append(QString(QChar(a)));
        for (char16_t b = 1; b < 128; ++b)
            names.append(QString(QChar(a)) + QChar(b));
    }
    for (const char *name : {"a0", "a00", "a01", "a1", "a001", "a10", "a9", "a09", "a010", "01", "001", "100", "099",
             "a1b", "a01b", "a1a", "a1-", "a-1", "1.5", "1.05", "1,5", "x 2", "x 10", "x02", "x2a", "2x", "20x",
             "1\x01"
             "2",
             "1 2", "12",
             "a\x01"
             "b",
             "ab\x7f", "Foto 2.jpg", "foto 10.jpg", "FOTO 02.JPG"})
        names.append(QString::fromLatin1(name));
    names.append(QStringLiteral("a") + QString(30, QLatin1Char('9')));
    names.append(QStringLiteral("a1") + QString(30, QLatin1Char('0')));
    names.append(QStringLiteral("a") + QString(longestNumber, QLatin1Char('7')));
    return names;
}

std::optional<AsciiOrder> AsciiOrder::of(const QCollator &collator)
{
    AsciiOrder order;
    // Rank the characters the collation does not ignore by comparing them one by one.
    std::vector<char16_t> weighed;
    for (char16_t c = 1; c < 128; ++c) {
        const QString x = QStringLiteral("x");
        if (collator.compare(x + QChar(c), x) != 0)
            weighed.push_back(c);
    }
    std::stable_sort(weighed.begin(), weighed.end(),
        [&](char16_t a, char16_t b) { return collator.compare(QString(QChar(a)), QString(QChar(b))) < 0; });
    quint8 rank = 0;
    for (size_t i = 0; i < weighed.size(); ++i) {
        if (i == 0 || collator.compare(QString(QChar(weighed[i - 1])), QString(QChar(weighed[i]))) != 0)
            ++rank;
        order.m_rank[weighed[i]] = rank;
    }
    order.m_digitRank = order.m_rank[u'0'];
    if (order.m_digitRank == ignorable)
        return std::nullopt;

    // The table fits when the probe names, in the order of its keys, are in the
    // collation's order too, equal exactly where their keys are.
    const QStringList names = probeNames();
    std::vector<std::string> keys(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!order.appendKey(names[i], keys[size_t(i)]))
            return std::nullopt;
    }
    std::vector<size_t> sorted(keys.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    for (size_t i = 1; i < sorted.size(); ++i) {
        const int byCollation = collator.compare(names[qsizetype(sorted[i - 1])], names[qsizetype(sorted[i])]);
        const bool sameKey = keys[sorted[i - 1]] == keys[sorted[i]];
        if (sameKey ? byCollation != 0 : byCollation >= 0)
            return std::nullopt;
    }
    return order;
}

struct ThreadCollation {
    QCollator collator;
    std::optional<AsciiOrder> asciiOrder;
    bool asciiOrderWorkedOut = false;

    const AsciiOrder *ascii()
    {
        if (!asciiOrderWorkedOut) {
            asciiOrder = AsciiOrder::of(collator);
            asciiOrderWorkedOut = true;
        }
        return asciiOrder ? &*asciiOrder : nullptr;
    }
};

ThreadCollation &threadCollation()
{
    thread_local ThreadCollation collation = [] {
        ThreadCollation c;
        c.collator = QCollator{QLocale()};
        c.collator.setNumericMode(true);
        c.collator.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collation;
}

// Keys of ASCII names, one after the other in one buffer.
struct AsciiKeys {
    std::string bytes;
    std::vector<quint32> begin; // per name of the group; the next one's begin is its end
    std::string_view key(size_t member) const
    {
        return std::string_view(bytes).substr(begin[member], begin[member + 1] - begin[member]);
    }

    // The members in the order of their keys. The names of a folder tend to begin
    // alike: past what every key begins with, the next eight bytes of each are compared
    // as one integer, and only equal ones compare further. (No key holds a zero byte,
    // so a key that ends early reads as smaller, as it must.)
    std::vector<quint32> sortedMembers() const
    {
        const size_t members = begin.size() - 1;
        size_t common = members > 0 ? key(0).size() : 0;
        for (size_t m = 1; m < members && common > 0; ++m) {
            const std::string_view k = key(m);
            common = std::min(common, k.size());
            common = size_t(std::mismatch(k.begin(), k.begin() + qsizetype(common), key(0).begin()).first - k.begin());
        }
        struct Head {
            quint64 bytes;
            quint32 member;
        };
        std::vector<Head> heads(members);
        for (size_t m = 0; m < members; ++m) {
            const std::string_view k = key(m).substr(common);
            quint64 packed = 0;
            for (size_t b = 0; b < 8; ++b)
                packed = packed << 8 | (b < k.size() ? quint8(k[b]) : 0);
            heads[m] = {packed, quint32(m)};
        }
        std::sort(heads.begin(), heads.end(), [&](const Head &a, const Head &b) {
            if (a.bytes != b.bytes)
                return a.bytes < b.bytes;
            return key(a.member).substr(common) < key(b.member).substr(common);
        });
        std::vector<quint32> sorted(members);
        for (size_t m = 0; m < members; ++m)
            sorted[m] = heads[m].member;
        return sorted;
    }
};

} // namespace

int compareNames(const QString &a, const QString &b)
{
    return threadCollation().collator.compare(a, b);
}

QCollatorSortKey nameSortKey(const QString &name)
{
    return threadCollation().collator.sortKey(name);
}

bool ranksAsciiNamesQuickly()
{
    return threadCollation().ascii() != nullptr;
}

std::vector<quint32> nameRanks(size_t count, const std::function<const QString &(size_t)> &nameAt)
{
    ThreadCollation &collation = threadCollation();
    const AsciiOrder *ascii = collation.ascii();

    // The two groups, as indexes of names.
    std::vector<quint32> quick;
    std::vector<quint32> keyed;
    AsciiKeys quickKeys;
    quick.reserve(count);
    quickKeys.begin.reserve(count + 1);
    for (size_t i = 0; i < count; ++i) {
        const size_t mark = quickKeys.bytes.size();
        if (ascii && ascii->appendKey(nameAt(i), quickKeys.bytes)) {
            quickKeys.begin.push_back(quint32(mark));
            quick.push_back(quint32(i));
        } else {
            keyed.push_back(quint32(i));
        }
    }
    quickKeys.begin.push_back(quint32(quickKeys.bytes.size()));

    // Each group in its own order; `quick` as positions in the group until merged.
    const std::vector<quint32> quickOrder = quickKeys.sortedMembers();
    std::vector<QCollatorSortKey> collationKeys;
    collationKeys.reserve(keyed.size());
    for (quint32 i : keyed)
        collationKeys.push_back(collation.collator.sortKey(nameAt(i)));
    std::vector<quint32> keyedOrder(keyed.size());
    std::iota(keyedOrder.begin(), keyedOrder.end(), 0);
    std::sort(keyedOrder.begin(), keyedOrder.end(),
        [&](quint32 a, quint32 b) { return collationKeys[a].compare(collationKeys[b]) < 0; });

    // Merged, each entry tagged with its group: a name of the quick group against one
    // of the other is compared by the collation itself.
    struct Entry {
        bool quick;
        quint32 member;
    };
    const auto compare = [&](const Entry &a, const Entry &b) {
        if (a.quick && b.quick)
            return quickKeys.key(a.member).compare(quickKeys.key(b.member));
        if (!a.quick && !b.quick)
            return collationKeys[a.member].compare(collationKeys[b.member]);
        return compareNames(
            nameAt(a.quick ? quick[a.member] : keyed[a.member]), nameAt(b.quick ? quick[b.member] : keyed[b.member]));
    };
    const auto less = [&](const Entry &a, const Entry &b) { return compare(a, b) < 0; };
    std::vector<Entry> quickEntries;
    quickEntries.reserve(quickOrder.size());
    for (quint32 member : quickOrder)
        quickEntries.push_back({true, member});
    std::vector<Entry> merged;
    merged.reserve(count);
    if (keyed.empty()) {
        merged = std::move(quickEntries);
    } else if (keyed.size() * size_t(std::bit_width(quick.size())) < quick.size()) {
        // A few names with other characters: each is placed by a binary search rather
        // than by walking the whole quick group past the collation.
        auto from = quickEntries.cbegin();
        for (quint32 member : keyedOrder) {
            const Entry entry{false, member};
            const auto place = std::upper_bound(from, quickEntries.cend(), entry, less);
            merged.insert(merged.end(), from, place);
            merged.push_back(entry);
            from = place;
        }
        merged.insert(merged.end(), from, quickEntries.cend());
    } else {
        std::vector<Entry> keyedEntries;
        keyedEntries.reserve(keyedOrder.size());
        for (quint32 member : keyedOrder)
            keyedEntries.push_back({false, member});
        std::merge(quickEntries.cbegin(), quickEntries.cend(), keyedEntries.cbegin(), keyedEntries.cend(),
            std::back_inserter(merged), less);
    }

    std::vector<quint32> rank(count);
    quint32 current = 0;
    for (size_t i = 0; i < merged.size(); ++i) {
        if (i > 0 && compare(merged[i - 1], merged[i]) != 0)
            ++current;
        const Entry &entry = merged[i];
        rank[entry.quick ? quick[entry.member] : keyed[entry.member]] = current;
    }
    return rank;
}

} // namespace qb
