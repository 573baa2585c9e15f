/*
 * Swaps a title label for a rename field and back, and hands the typed title to the store. m_field
 * is also the editing state: beginRename() sets it, endRename() clears it, and refresh() leaves
 * the label alone in between.
 */
#include "views/pages/desk/section_title_edit.h"

#include "desk/quick_access_store.h"
#include "views/files/rename_field.h"

#include <QHBoxLayout>
#include <QLabel>

namespace qb {

SectionTitleEdit::SectionTitleEdit(QuickAccessStore &store, const QString &key, const QString &placeholder,
    int fieldWidth, bool fieldGrows, QWidget *parent)
    : QWidget(parent), m_store(store), m_key(key), m_placeholder(placeholder), m_fieldWidth(fieldWidth),
      m_fieldGrows(fieldGrows), m_label(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A title that looks like markup is shown exactly as typed.
    m_label->setTextFormat(Qt::PlainText);
    layout->addWidget(m_label);
}

void SectionTitleEdit::setDefaultTitle(const QString &title)
{
    m_defaultTitle = title;
    refresh();
}

QString SectionTitleEdit::displayTitle() const
{
    return m_store.sectionTitle(m_key, m_defaultTitle);
}

void SectionTitleEdit::refresh()
{
    if (!isEditing())
        m_label->setText(displayTitle());
}

void SectionTitleEdit::beginRename()
{
    // The store's request is cleared even when the field is already open, so it is not served
    // again later.
    if (m_store.renamingKey() == m_key)
        m_store.setRenamingKey(std::nullopt);
    if (isEditing())
        return;
    m_field = new RenameField(displayTitle(), true, Qt::AlignLeft | Qt::AlignVCenter, this);
    m_field->setPlaceholderText(m_placeholder);
    m_field->setAccessibleName(m_placeholder);
    m_field->setFont(m_label->font());
    if (m_fieldGrows) {
        // The smaller of the two keeps the minimum within the maximum: a width of 280 gives 160 to
        // 280, a width of 120 gives exactly 120.
        m_field->setMinimumWidth(std::min(m_fieldWidth, 160));
        m_field->setMaximumWidth(m_fieldWidth);
    } else {
        m_field->setFixedWidth(m_fieldWidth);
    }
    connect(m_field, &RenameField::committed, this, [this] { endRename(true); });
    connect(m_field, &RenameField::cancelled, this, [this] { endRename(false); });
    m_label->hide();
    layout()->addWidget(m_field);
    m_field->show();
    Q_EMIT editingChanged(true);
}

void SectionTitleEdit::endRename(bool store)
{
    RenameField *field = m_field;
    if (!field)
        return;
    // Cleared before hide(), because hiding a focused field takes its focus away and that commits.
    // The nested call then finds no field and returns, so Escape does not end up storing the text.
    m_field = nullptr;
    const bool hadFocus = field->hasFocus();
    const QString text = field->text();
    field->hide();
    // This runs inside a signal of the field, so the field must live until control is back in the
    // event loop.
    field->deleteLater();
    m_label->show();
    // The keys go back to the tab or title line the field stood in.
    if (hadFocus && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    if (store)
        m_store.renameSection(m_key, text);
    refresh();
    Q_EMIT editingChanged(false);
}

} // namespace qb
