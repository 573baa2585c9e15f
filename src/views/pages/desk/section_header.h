#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

class QGraphicsOpacityEffect;
class QMenu;

namespace qb {

class QuickAccessStore;
class SectionTitleEdit;

// The title line above each desk section: a drag handle shown under the pointer, the
// section's symbol and title, and the section's own controls at the end. A double
// click on the title, F2 or "Renomear seção" renames the section in place (a field of
// at most 280 pixels); the whole line can be dragged to reorder the sections (the page
// installs that); its menu renames, goes back to a built-in section's own title, adds a
// section below and, for the user's sections, deletes one after asking.
class SectionHeader final : public QWidget {
    Q_OBJECT

public:
    // `trailing` (may be null) is put at the end of the line and owned by it.
    SectionHeader(QuickAccessStore &store, const QString &key, const QString &defaultTitle, const QString &symbol,
        QWidget *trailing = nullptr, QWidget *parent = nullptr);

    const QString &key() const { return m_key; }
    void setDefaultTitle(const QString &title);
    SectionTitleEdit &titleEdit() const { return *m_title; }
    bool isEditing() const;
    // Whether the drag handle shows (the pointer is over the line).
    bool handleShown() const;

    void beginRename();
    // The context menu's entries. The caller owns the menu.
    QMenu *makeMenu(QWidget *parent);
    // Asks, window-modally, whether to delete the section; "Excluir seção" deletes it,
    // "Cancelar" or Escape keeps it. The question while it is open, else null.
    void confirmDelete();
    QMessageBox *deleteConfirmation() const { return m_confirmation; }
    // Reads the title from the store again.
    void refresh();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHandleShown(bool shown);

    QuickAccessStore &m_store;
    QString m_key;
    SectionTitleEdit *m_title;
    QGraphicsOpacityEffect *m_handleOpacity;
    QPointer<QMessageBox> m_confirmation;
};

} // namespace qb
