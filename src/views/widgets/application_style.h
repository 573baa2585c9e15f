#pragma once

#include <QProxyStyle>

namespace qb {

// The platform's style, except for the icons it would read from its image files while
// the first window is built (the menu bar's overflow arrows): Qt reads an image file
// after loading every image-format plug-in it finds, with the libraries behind them,
// which would stay in memory for good. Those icons are drawn from the symbols instead,
// when something first shows them.
class ApplicationStyle final : public QProxyStyle {
    Q_OBJECT

public:
    ApplicationStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
};

} // namespace qb
