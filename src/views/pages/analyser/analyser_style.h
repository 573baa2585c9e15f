#pragma once

#include <QColor>
#include <QFont>

class QFrame;
class QPalette;
class QWidget;

// The few type sizes and quiet colours the analyser's views share.
namespace qb::analyser {

// `base` at `points`, with `weight`.
QFont sizedFont(QFont base, qreal points, QFont::Weight weight = QFont::Normal);
// A pane's title ("Por tipo", "Maiores arquivos"): a little larger than `base`, semibold.
QFont headlineFont(QFont base);
// Text that matters least (folders under names, the footer): the text colour at 0.55,
// still readable on the page's background.
QColor tertiaryText(const QPalette &palette);
// The thin line between the header and the body, and under the breakdown's header.
QFrame *divider(QWidget *parent);

} // namespace qb::analyser
