#pragma once

#include <QString>

class QAbstractButton;
class QEvent;

// Names for screen readers where a control shows no text of its own.
namespace qb {

// The words of a tooltip without the key that follows them in parentheses:
// "Nova aba (Ctrl+T)" gives "Nova aba".
QString toolTipWords(const QString &toolTip);

// Called from a symbol button's event(): when its tooltip changes and it has no text,
// its accessible name becomes the tooltip's words.
void nameFromToolTip(QAbstractButton &button, const QEvent &event);

} // namespace qb
