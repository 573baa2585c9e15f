/*
 * Implements a capsule-shaped tab that selects on a click and renames its section in place on a
 * double click, F2 or a menu entry. Mouse releases go to a DelayedClick, which answers with the
 * button's ordinary click, so mouse and keyboard end in the same clicked() signal. The title field
 * holds the text and does the renaming, and the chip takes its width from the layout around it. A
 * chip without a key refuses renaming and offers no menu.
 */
#include "views/pages/desk/desk_tab_chip.h"

#include "desk/quick_access_store.h"
#include "platform/texts/texts.h"
#include "views/pages/desk/section_title_edit.h"
#include "views/widgets/delayed_click.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace qb {

namespace {

constexpr int chipHeight = 32;

} // namespace

DeskTabChip::DeskTabChip(QuickAccessStore &store, const std::optional<QString> &key, QWidget *parent)
    : QAbstractButton(parent), m_store(store), m_key(key),
      m_title(new SectionTitleEdit(store, key.value_or(QString()), Quillbrook::tr("Nome"), 140, false, this)),
      m_singleClick(new DelayedClick(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 0, 14, 0);
    layout->setSpacing(7);
    QFont font = this->font();
    font.setPixelSize(13);
    m_title->label().setFont(font);
    layout->addWidget(m_title);
    // The label lets the mouse through, so that presses on the title reach the chip's own
    // handlers.
    m_title->label().setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_singleClick, &DelayedClick::clicked, this, &QAbstractButton::click);
    // The chip's size hint follows the title field, so the row must lay out again when the field
    // opens or closes.
    connect(m_title, &SectionTitleEdit::editingChanged, this, [this] { updateGeometry(); });
    setToolTip(m_key ? Quillbrook::tr("Clique duplo para renomear · arraste para reordenar · solte itens aqui")
                     : Quillbrook::tr("Todas as seções"));
}

void DeskTabChip::setLook(const QString &title, const QString &symbol)
{
    setText(title);
    m_title->setDefaultTitle(title);
    // The page calls this at each refresh of the tab row, so the symbol is made again only when
    // its name changes. On the first call there is none to delete. It goes in at position 0 to
    // stand before the title.
    if (symbol != m_symbolName) {
        m_symbolName = symbol;
        delete m_symbol;
        m_symbol = new SymbolLabel(
            symbol, 12, [](const QPalette &palette) { return palette.color(QPalette::WindowText); }, this);
        m_symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        static_cast<QHBoxLayout *>(layout())->insertWidget(0, m_symbol);
    }
    updateGeometry();
}

void DeskTabChip::setSelected(bool selected)
{
    m_selected = selected;
    QFont font = m_title->label().font();
    font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    m_title->label().setFont(font);
    applyColours();
    updateGeometry();
    update();
}

void DeskTabChip::applyColours()
{
    // Only the roles set here differ from what the chip inherits: the selected chip's
    // symbol and title in the selection's text colour, on the accent fill.
    QPalette colours;
    // An unselected chip applies a palette with no roles set, which drops the colours left by an
    // earlier selection. The symbol and title then take the inherited ones again.
    if (m_selected) {
        const QColor text =
            (parentWidget() ? parentWidget()->palette() : QApplication::palette()).color(QPalette::HighlightedText);
        colours.setColor(QPalette::WindowText, text);
        colours.setColor(QPalette::Text, text);
    }
    setPalette(colours);
}

bool DeskTabChip::isEditing() const
{
    return m_title->isEditing();
}

void DeskTabChip::beginRename()
{
    if (!m_key)
        return;
    // A click still waiting would otherwise select the tab while its title is being edited.
    m_singleClick->cancel();
    m_title->beginRename();
}

QMenu *DeskTabChip::makeMenu(QWidget *parent)
{
    if (!m_key)
        return nullptr;
    auto *menu = new QMenu(parent);
    // The actions below keep a copy of the key and the store's address, so they need no member of
    // a chip that may go away as the store changes.
    const QString key = *m_key;
    menu->addAction(Quillbrook::tr("Renomear seção"), this, &DeskTabChip::beginRename);
    QuickAccessStore *store = &m_store;
    menu->addAction(Quillbrook::tr("Nova seção depois desta"), this, [store, key] { store->addSection(key); });
    if (key.startsWith(CustomSection::keyPrefix)) {
        menu->addSeparator();
        menu->addAction(Quillbrook::tr("Excluir seção"), this, [store, key] { store->removeSection(key); });
    }
    return menu;
}

// The width is the layout's, margins included, and the height is fixed. With the fixed size policy
// the row neither stretches nor squeezes a chip.
QSize DeskTabChip::sizeHint() const
{
    return {layout()->sizeHint().width(), chipHeight};
}

bool DeskTabChip::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

void DeskTabChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette colours = palette();
    QColor fill;
    // Selection wins over hover. Otherwise the fill is the text colour at 5 percent, or 9 under
    // the pointer, which suits light and dark palettes alike.
    if (m_selected)
        fill = theme::selectionFill(colours);
    else
        fill = theme::withOpacity(colours.color(QPalette::WindowText), m_hover ? 0.09f : 0.05f);
    // The half-pixel inset keeps the smoothed edge inside the widget. A chip 32 high gives an area
    // 31 high and a radius of 15.5, so the ends are half circles.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
    if (hasFocus() && !isEditing())
        paintFocusFrame(painter, area, colours, area.height() / 2);
}

// The base class is not called, so a press never puts the button down and the release gives no
// click of its own. Presses of other buttons are left to the parent.
void DeskTabChip::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

// A release outside the chip, or during a rename, is passed on as false and so does not count as a
// click on the tab.
void DeskTabChip::mouseReleaseEvent(QMouseEvent *event)
{
    // Selecting waits until the click can no longer be the first of a double click,
    // which renames instead.
    if (event->button() == Qt::LeftButton)
        m_singleClick->release(rect().contains(event->position().toPoint()) && !isEditing());
    event->accept();
}

void DeskTabChip::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_singleClick->doubleClick();
        beginRename();
    }
    event->accept();
}

void DeskTabChip::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void DeskTabChip::keyPressEvent(QKeyEvent *event)
{
    // Only a plain F2 on a chip with a key is taken. Other keys go to the base class, where Space
    // clicks without the delay.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier && m_key) {
        beginRename();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void DeskTabChip::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(makeMenu(this));
    if (menu)
        menu->exec(event->globalPos());
    // Accepted even when there is no menu, so that the parent is not asked for one instead.
    event->accept();
}

void DeskTabChip::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DeskTabChip::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace qb
