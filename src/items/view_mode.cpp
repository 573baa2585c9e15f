#include "items/view_mode.h"

#include "platform/texts/texts.h"

namespace qb {

QString rawValue(ViewMode mode)
{
    switch (mode) {
    case ViewMode::details:
        return QStringLiteral("details");
    case ViewMode::extraLargeIcons:
        return QStringLiteral("extraLargeIcons");
    case ViewMode::largeIcons:
        return QStringLiteral("largeIcons");
    case ViewMode::mediumIcons:
        return QStringLiteral("mediumIcons");
    }
    return {};
}

std::optional<ViewMode> viewModeFromRaw(const QString &raw)
{
    for (ViewMode mode : allViewModes) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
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
    return {};
}

} // namespace qb
