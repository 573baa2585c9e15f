/*
 * Converts view modes to and from the text kept in settings, and gives each its translated title.
 * Both conversions read one table, so they cannot drift apart.
 */
#include "items/view_mode.h"

#include "platform/texts/raw_values.h"
#include "platform/texts/texts.h"

namespace qb {

// Changing a text here leaves values already saved under the old one unmatched.
static constexpr std::array<RawValue<ViewMode>, 4> viewModeRawValues = {{
    {ViewMode::details, "details"},
    {ViewMode::extraLargeIcons, "extraLargeIcons"},
    {ViewMode::largeIcons, "largeIcons"},
    {ViewMode::mediumIcons, "mediumIcons"},
}};

QString rawValue(ViewMode mode)
{
    return rawValueIn(viewModeRawValues, mode);
}

std::optional<ViewMode> viewModeFromRaw(const QString &raw)
{
    return valueOfRaw(viewModeRawValues, raw);
}

QString title(ViewMode mode)
{
    switch (mode) {
    case ViewMode::details:
        return Quillbrook::tr("Detalhes");
    case ViewMode::extraLargeIcons:
        return Quillbrook::tr("Ícones extra grandes");
    case ViewMode::largeIcons:
        return Quillbrook::tr("Ícones grandes");
    case ViewMode::mediumIcons:
        return Quillbrook::tr("Ícones médios");
    }
    // Reached only by a value outside the enumeration, which gets an empty title.
    return {};
}

} // namespace qb
