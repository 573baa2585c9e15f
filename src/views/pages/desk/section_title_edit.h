#pragma once

#include "views/files/rename_field.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace qb {

class QuickAccessStore;

// A section's title as its tab and its title line show it, with the rename field that
// takes its place while the user renames the section. Return or moving the focus away
// stores the text (trimmed; empty gives the default back), Escape keeps the title; the
// field takes the focus once it is on screen.
class SectionTitleEdit final : public QWidget {
    Q_OBJECT

public:
    // `fieldWidth` is the field's width, or its greatest width when `fieldGrows`.
    SectionTitleEdit(QuickAccessStore &store, const QString &key, const QString &placeholder, int fieldWidth,
        bool fieldGrows, QWidget *parent = nullptr);

    const QString &key() const { return m_key; }
    // The title shown when the user gave none.
    void setDefaultTitle(const QString &title);
    const QString &defaultTitle() const { return m_defaultTitle; }
    // The title the store gives the section now.
    QString displayTitle() const;
    QLabel &label() const { return *m_label; }
    RenameField *field() const { return m_field; }
    bool isEditing() const { return m_field != nullptr; }

    // Shows the field holding the title shown; a rename the store asked for is served.
    void beginRename();
    // Reads the title from the store again (not while editing).
    void refresh();

Q_SIGNALS:
    void editingChanged(bool editing);

private:
    void endRename(bool store);

    QuickAccessStore &m_store;
    QString m_key;
    QString m_defaultTitle;
    QString m_placeholder;
    int m_fieldWidth;
    bool m_fieldGrows;
    QLabel *m_label;
    QPointer<RenameField> m_field;
};

} // namespace qb
