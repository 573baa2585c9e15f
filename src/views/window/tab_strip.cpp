#include "views/window/tab_strip.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/tab_badge.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"
#include "views/window/command_registry.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace qb {

namespace {

constexpr int itemHeight = 34;
constexpr int iconSize = 14;

QColor badgeTint(TabBadge::Colour colour, const QPalette &palette, const QColor &background)
{
    switch (colour) {
    case TabBadge::Colour::accent:
        return theme::accentText(palette, background);
    case TabBadge::Colour::secondary:
        return theme::secondaryText(palette);
    case TabBadge::Colour::folderYellow:
        break;
    }
    return theme::folderYellow();
}

} // namespace

TabStrip::TabStrip(TabsModel &tabs, const CommandRegistry &commands, QWidget *parent)
    : QWidget(parent), m_tabs(tabs), m_commands(commands)
{
    setFixedHeight(40);
    setAccessibleName(Quillbrook::tr("Abas"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(8, 6, 8, 0);
    m_row->setSpacing(2);
    m_newTab = new HoverButton(QStringLiteral("plus"), 14, {28, 26}, this);
    connect(m_newTab, &QAbstractButton::clicked, this, [this] { m_tabs.newTab(); });
    connect(&m_tabs, &TabsModel::tabsChanged, this, &TabStrip::rebuild);
    connect(&m_commands, &CommandRegistry::added, this, &TabStrip::showKeysInTooltips);
    connect(&m_tabs, &TabsModel::selectedIDChanged, this, [this] {
        for (TabItem *item : std::as_const(m_items)) {
            item->update();
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        }
    });
    rebuild();
}

void TabStrip::rebuild()
{
    // Items are kept for tabs that stay, so hover and position survive an insertion.
    QList<TabItem *> items;
    for (ExplorerModel *tab : m_tabs.tabs()) {
        TabItem *item = nullptr;
        for (TabItem *existing : std::as_const(m_items)) {
            if (&existing->tab() == tab)
                item = existing;
        }
        items.append(item ? item : new TabItem(m_tabs, *tab, this));
    }
    // A closed tab's item leaves the strip at once, so that a screen reader asking for
    // the tabs (as it does when the selection moves, before the event loop turns) hears
    // only the open ones. It is deleted later: the close may have come from its button.
    for (TabItem *item : std::as_const(m_items)) {
        if (!items.contains(item)) {
            item->hide();
            item->setParent(nullptr);
            item->deleteLater();
        }
    }
    m_items = items;
    // The layout's wrappers go; the widgets they wrapped stay.
    while (m_row->count() > 0)
        delete m_row->takeAt(0);
    // Items take their ideal width and shrink towards their least when many; the
    // new-tab button follows the last item, and the rest of the row stays empty.
    // A layout shows the widgets it is given only once the event loop turns: a new tab
    // is shown at once, so that it is in the tab list for whoever asks now.
    for (TabItem *item : std::as_const(m_items)) {
        m_row->addWidget(item, 0, Qt::AlignBottom | Qt::AlignLeft);
        if (isVisible())
            item->show();
    }
    // Centred in the 34 pixels below the top margin: 4 pixels above the strip's bottom.
    m_row->addWidget(m_newTab, 0, Qt::AlignVCenter | Qt::AlignLeft);
    m_row->addStretch(1);
    m_row->invalidate();
    showKeysInTooltips();
}

void TabStrip::showKeysInTooltips()
{
    // The registry's tooltips: its text and its key, as the system writes keys.
    const auto tooltip = [this](const char *id) {
        const QAction *action = m_commands.action(QLatin1String(id));
        return action ? action->toolTip() : QString();
    };
    m_newTab->setToolTip(tooltip(command::newTab));
    const QString close = tooltip(command::closeTab);
    for (TabItem *item : std::as_const(m_items))
        item->closeButton()->setToolTip(close);
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::underPageBackground(palette()));
}

TabItem::TabItem(TabsModel &tabs, ExplorerModel &tab, QWidget *parent) : QWidget(parent), m_tabs(tabs), m_tab(tab)
{
    setFixedHeight(itemHeight);
    setMinimumWidth(120);
    setMaximumWidth(240);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    m_close = new HoverButton(QStringLiteral("xmark"), 10, {18, 18}, this);
    m_close->setFocusPolicy(Qt::NoFocus);
    connect(m_close, &QAbstractButton::clicked, this, [this] { m_tabs.closeTab(m_tab.id()); });
    for (auto signal : {&ExplorerModel::currentURLChanged, &ExplorerModel::pageChanged,
             &ExplorerModel::isSearchActiveChanged, &ExplorerModel::searchTextChanged})
        connect(&m_tab, signal, this, &TabItem::refresh);
    refresh();
}

bool TabItem::isSelected() const
{
    return m_tabs.selectedID() == m_tab.id();
}

QColor TabItem::background() const
{
    return isSelected() ? theme::windowBackground(palette()) : theme::underPageBackground(palette());
}

QColor TabItem::badgeColour() const
{
    return badgeTint(tabBadge(m_tab).colour, palette(), background());
}

QString TabItem::title() const
{
    return m_tab.tabTitle();
}

void TabItem::select()
{
    m_tabs.setSelectedID(m_tab.id());
}

void TabItem::refresh()
{
    setToolTip(title());
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    update();
}

void TabItem::paintEvent(QPaintEvent *)
{
    const bool selected = isSelected();
    // The close button shows on the selected tab and under the pointer only.
    m_close->setVisible(selected || m_hover);
    m_close->move(width() - 6 - m_close->width(), (height() - m_close->height()) / 2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = Qt::transparent;
    if (selected)
        fill = theme::windowBackground(palette());
    else if (m_hover)
        fill = theme::withOpacity(theme::primaryText(palette()), 0.05f);
    if (fill.alpha() > 0) {
        // Rounded at the top, square at the bottom, where the tab meets its page.
        QPainterPath shape;
        const QRectF area(rect());
        shape.addRoundedRect(area, 7, 7);
        QPainterPath bottom;
        bottom.addRect(area.adjusted(0, area.height() / 2, 0, 0));
        painter.fillPath(shape.united(bottom), fill);
    }

    const TabBadge badge = tabBadge(m_tab);
    const QPixmap icon = symbolPixmap(badge.symbol, iconSize, devicePixelRatioF(), badgeColour());
    int x = 12;
    painter.drawPixmap(QPointF(x, (height() - icon.deviceIndependentSize().height()) / 2), icon);
    x += iconSize + 7;
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.95);
    painter.setFont(font);
    painter.setPen(theme::primaryText(palette()));
    const int textRight = width() - 6 - m_close->width() - 4;
    const QRect textArea(x, 0, std::max(0, textRight - x), height());
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(title(), Qt::ElideRight, textArea.width()));
    if (hasFocus())
        paintFocusFrame(painter, QRectF(rect()), palette(), 7);
}

void TabItem::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        m_tabs.setSelectedID(m_tab.id());
        return;
    }
    QWidget::keyPressEvent(event);
}

void TabItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        select();
    QWidget::mousePressEvent(event);
}

QMenu *TabItem::makeMenu()
{
    auto *menu = new QMenu(this);
    const QUuid id = m_tab.id();
    QPointer<TabsModel> tabs(&m_tabs);
    menu->addAction(Quillbrook::tr("Nova aba"), this, [tabs] {
        if (tabs)
            tabs->newTab();
    });
    menu->addAction(Quillbrook::tr("Duplicar aba"), this, [tabs, id] {
        if (tabs)
            tabs->duplicateTab(id);
    });
    menu->addSeparator();
    menu->addAction(Quillbrook::tr("Fechar aba"), this, [tabs, id] {
        if (tabs)
            tabs->closeTab(id);
    });
    QAction *closeOthers = menu->addAction(Quillbrook::tr("Fechar outras abas"), this, [tabs, id] {
        if (tabs)
            tabs->closeOtherTabs(id);
    });
    closeOthers->setEnabled(m_tabs.tabs().size() >= 2);
    return menu;
}

void TabItem::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TabItem::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QWidget::enterEvent(event);
}

void TabItem::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace qb
