#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace qb {

// One value of an enum beside the text the settings store holds for it.
template <typename Enum> struct RawValue {
    Enum value;
    const char *raw;
};

// The stored text of `value`; empty when the table lacks it.
template <typename Enum, std::size_t N> QString rawValueIn(const std::array<RawValue<Enum>, N> &table, Enum value)
{
    for (const RawValue<Enum> &entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.raw);
    }
    return {};
}

// The value stored as `raw`, compared exactly; none for any other text.
template <typename Enum, std::size_t N>
std::optional<Enum> valueOfRaw(const std::array<RawValue<Enum>, N> &table, const QString &raw)
{
    for (const RawValue<Enum> &entry : table) {
        if (raw == QLatin1StringView(entry.raw))
            return entry.value;
    }
    return std::nullopt;
}

} // namespace qb
