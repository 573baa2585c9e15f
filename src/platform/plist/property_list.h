#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace qb {

struct PlistValue;

using PlistArray = std::vector<PlistValue>;
// A dictionary's entries in the order of the file; keys are unique.
using PlistDictionary = std::vector<std::pair<QString, PlistValue>>;

// One value of a property list. Integers are signed 64-bit: the binary format stores
// 8-byte integers as two's complement, and a negative value written here reads back
// negative (also where a reader would see a large unsigned number).
struct PlistValue {
    std::variant<bool, qint64, double, QString, QByteArray, QDateTime, PlistArray, PlistDictionary> value;

    PlistValue() = default;
    template <typename T>
    requires std::is_constructible_v<decltype(value), T &&> PlistValue(T &&content)
        : value(std::forward<T>(content)) // NOLINT: a value of any kind
    {
    }
    PlistValue(int number) : value(qint64(number)) { }

    template <typename T> const T *as() const { return std::get_if<T>(&value); }
    // The entry `key` of a dictionary; none when this is no dictionary or has no such key.
    const PlistValue *find(QStringView key) const;

    friend bool operator==(const PlistValue &, const PlistValue &) = default;
};

// The binary property list ("bplist00") of `root`; empty when it cannot be encoded.
QByteArray encodeBinaryPlist(const PlistValue &root);
// The value a binary property list holds; none when `bytes` is not a whole, valid
// binary property list (cut short, damaged, another format). Unique identifiers, texts
// that hold a NUL character and anything else without a place here make the whole list
// invalid.
std::optional<PlistValue> decodeBinaryPlist(const QByteArray &bytes);

} // namespace qb
