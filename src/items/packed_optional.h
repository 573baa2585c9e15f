#pragma once

#include <QDateTime>

#include <limits>
#include <optional>

namespace qb {

// The value of T that stands for "no value" in a PackedOptional<T>.
template <typename T> struct PackedAbsence;

// A byte count never reaches the lowest 64-bit integer.
template <> struct PackedAbsence<qint64> {
    static qint64 value() { return std::numeric_limits<qint64>::min(); }
    static bool is(qint64 v) { return v == value(); }
};

// A date read from the file system is never the null QDateTime.
template <> struct PackedAbsence<QDateTime> {
    static QDateTime value() { return {}; }
    static bool is(const QDateTime &v) { return v.isNull(); }
};

// An optional that takes no more room than its value: one value of T (see
// PackedAbsence) stands for "no value", and storing it makes the optional empty. Reads
// and writes like std::optional, which the records of a large folder, kept by the
// hundred thousand, cannot afford (it doubles an 8-byte value).
template <typename T> class PackedOptional {
public:
    PackedOptional() = default;
    PackedOptional(std::nullopt_t) { }
    PackedOptional(const T &value) : m_value(value) { }
    PackedOptional(const std::optional<T> &value) : m_value(value ? *value : PackedAbsence<T>::value()) { }

    bool has_value() const { return !PackedAbsence<T>::is(m_value); }
    explicit operator bool() const { return has_value(); }
    // Only with a value, as for std::optional.
    const T &operator*() const { return m_value; }
    const T *operator->() const { return &m_value; }
    T value_or(const T &fallback) const { return has_value() ? m_value : fallback; }
    void reset() { m_value = PackedAbsence<T>::value(); }
    operator std::optional<T>() const { return has_value() ? std::optional<T>(m_value) : std::nullopt; }

    friend bool operator==(const PackedOptional &a, const PackedOptional &b)
    {
        return a.has_value() == b.has_value() && (!a.has_value() || a.m_value == b.m_value);
    }
    friend bool operator==(const PackedOptional &a, const T &b) { return a.has_value() && a.m_value == b; }
    friend bool operator==(const PackedOptional &a, const std::optional<T> &b) { return a == PackedOptional(b); }
    friend bool operator==(const PackedOptional &a, std::nullopt_t) { return !a.has_value(); }

private:
    T m_value = PackedAbsence<T>::value();
};

} // namespace qb
