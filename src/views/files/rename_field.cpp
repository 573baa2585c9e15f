#include "views/files/rename_field.h"

#include "platform/texts/texts.h"

#include <QKeyEvent>
#include <QTimer>

namespace qb {

RenameField::RenameField(const QString &text, bool selectWholeName, Qt::Alignment alignment, QWidget *parent)
    : QLineEdit(text, parent), m_selectWholeName(selectWholeName)
{
    setAlignment(alignment);
    setFrame(true);
    setAccessibleName(Quillbrook::tr("Nome"));
    // Once the view has placed the field in its window.
    QTimer::singleShot(0, this, &RenameField::focusAndSelect);
}

int RenameField::selectionLength(const QString &name, bool selectWholeName)
{
    if (selectWholeName)
        return int(name.size());
    // The last extension goes; a leading dot starts no extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? int(dot) : int(name.size());
}

void RenameField::focusAndSelect()
{
    if (!isVisible() || m_finished)
        return;
    setFocus(Qt::OtherFocusReason);
    setSelection(0, selectionLength(text(), m_selectWholeName));
}

void RenameField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(true);
        event->accept();
        return;
    case Qt::Key_Escape:
        finish(false);
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void RenameField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A popup (the field's own menu) or another window taking the focus for a while
    // does not end the edit; the focus leaving for another widget (a click elsewhere,
    // Tab) does.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        finish(true);
}

void RenameField::finish(bool commit)
{
    if (m_finished)
        return;
    m_finished = true;
    if (commit)
        Q_EMIT committed();
    else
        Q_EMIT cancelled();
}

} // namespace qb
