#pragma once

#include <QAbstractButton>
#include <QString>

#include <optional>

class QMenu;

namespace qb {

class DelayedClick;
class QuickAccessStore;
class SectionTitleEdit;
class SymbolLabel;

// One tab of the desk's row of section tabs: a capsule with the section's symbol and
// title, filled with the accent while selected. A click selects it once the click can
// no longer become a double click; a double click, F2 or "Renomear seção" renames the
// section in a 140-pixel field; Space selects at once. The "Tudo" tab has no key: it
// only selects (clicked()), with no rename and no menu.
class DeskTabChip final : public QAbstractButton {
    Q_OBJECT

public:
    DeskTabChip(QuickAccessStore &store, const std::optional<QString> &key, QWidget *parent = nullptr);

    const std::optional<QString> &key() const { return m_key; }
    void setLook(const QString &title, const QString &symbol);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    SectionTitleEdit &titleEdit() const { return *m_title; }
    bool isEditing() const;

    void beginRename();
    // The context menu's entries; none for the "Tudo" tab. The caller owns the menu.
    QMenu *makeMenu(QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    void applyColours();

    QuickAccessStore &m_store;
    std::optional<QString> m_key;
    SymbolLabel *m_symbol = nullptr;
    QString m_symbolName;
    SectionTitleEdit *m_title;
    DelayedClick *m_singleClick;
    bool m_selected = false;
    bool m_hover = false;
};

} // namespace qb
