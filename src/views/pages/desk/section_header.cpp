/*
 * Lays out a desk section's title line and turns hover, double click, F2 and menu choices into
 * calls on the title field or the store. A rename, however it starts, runs in the SectionTitleEdit
 * child; adding, deleting and restoring a title go straight to the QuickAccessStore under the
 * section's key. Those direct calls change the store alone, and the label and accessible name
 * follow when refresh() or setDefaultTitle() runs.
 */
#include "views/pages/desk/section_header.h"

#include "desk/quick_access_store.h"
#include "platform/texts/texts.h"
#include "views/pages/desk/section_title_edit.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace qb {

namespace {

QFont headlineFont(QFont font)
{
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

SectionHeader::SectionHeader(QuickAccessStore &store, const QString &key, const QString &defaultTitle,
    const QString &symbol, QWidget *trailing, QWidget *parent)
    : QWidget(parent), m_store(store), m_key(key),
      m_title(new SectionTitleEdit(store, key, Quillbrook::tr("Nome da seção"), 280, true, this)),
      m_handleOpacity(new QGraphicsOpacityEffect(this))
{
    setFocusPolicy(Qt::TabFocus);
    // Makes Qt send the HoverEnter and HoverLeave events that event() waits for; without it the
    // handle would stay hidden.
    setAttribute(Qt::WA_Hover);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);

    auto *handle = new SymbolLabel(
        QStringLiteral("line.3.horizontal"), 11,
        [](const QPalette &palette) { return theme::withOpacity(palette.color(QPalette::WindowText), 0.35f); }, this);
    handle->setToolTip(Quillbrook::tr("Arraste para mudar a ordem das seções"));
    // The label owns the effect from here on; m_handleOpacity stays valid because the label is a
    // child of this widget.
    handle->setGraphicsEffect(m_handleOpacity);
    // A new opacity effect starts at 0.7, so the handle has to be hidden explicitly.
    setHandleShown(false);
    layout->addWidget(handle);

    auto *symbolLabel = new SymbolLabel(
        symbol, 15, [](const QPalette &palette) { return palette.color(QPalette::WindowText); }, this);
    layout->addWidget(symbolLabel);

    m_title->label().setFont(headlineFont(font()));
    m_title->label().setToolTip(Quillbrook::tr("Clique duplo para renomear"));
    // Double clicks land on the label, not on this widget, so eventFilter() picks them up there.
    m_title->label().installEventFilter(this);
    m_title->setDefaultTitle(defaultTitle);
    layout->addWidget(m_title);
    layout->addStretch(1);
    // Adding it to the layout reparents it to this widget, which is how ownership passes; the
    // stretch before it pushes it to the far end.
    if (trailing)
        layout->addWidget(trailing);
    setAccessibleName(m_title->displayTitle());
}

void SectionHeader::setDefaultTitle(const QString &title)
{
    m_title->setDefaultTitle(title);
    refresh();
}

// During a rename the label keeps its text, but the accessible name is still updated, since
// displayTitle() asks the store directly.
void SectionHeader::refresh()
{
    m_title->refresh();
    setAccessibleName(m_title->displayTitle());
}

bool SectionHeader::isEditing() const
{
    return m_title->isEditing();
}

// The effect's opacity is the only record of this state; there is no separate flag to keep in
// step.
bool SectionHeader::handleShown() const
{
    return m_handleOpacity->opacity() > 0;
}

void SectionHeader::setHandleShown(bool shown)
{
    // Hidden by opacity, so that the title keeps its place.
    m_handleOpacity->setOpacity(shown ? 1 : 0);
}

void SectionHeader::beginRename()
{
    m_title->beginRename();
}

// The entries reflect the store at the moment of the call, so a menu is built anew for each use. A
// built-in section offers its original name only while the store holds a title for it; only the
// user's sections, told by their key prefix, can be deleted.
QMenu *SectionHeader::makeMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QuickAccessStore *store = &m_store;
    const QString key = m_key;
    const bool custom = key.startsWith(CustomSection::keyPrefix);
    menu->addAction(Quillbrook::tr("Renomear seção"), this, &SectionHeader::beginRename);
    if (!custom && m_store.sectionTitles().contains(key)) {
        // The empty title makes the store fall back to the default one.
        menu->addAction(Quillbrook::tr("Voltar ao nome original (%1)").arg(m_title->defaultTitle()), this,
            [store, key] { store->renameSection(key, QString()); });
    }
    menu->addSeparator();
    menu->addAction(Quillbrook::tr("Nova seção abaixo"), this, [store, key] { store->addSection(key); });
    if (custom) {
        menu->addSeparator();
        menu->addAction(Quillbrook::tr("Excluir seção…"), this, &SectionHeader::confirmDelete);
    }
    return menu;
}

void SectionHeader::confirmDelete()
{
    // The pointer clears itself when the closed box is deleted, so a second request does nothing
    // while the question is open and asks again afterwards.
    if (m_confirmation)
        return;
    auto *box = new QMessageBox(window());
    m_confirmation = box;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setText(Quillbrook::tr("Excluir a seção “%1”?").arg(m_title->displayTitle()));
    box->setInformativeText(
        Quillbrook::tr("Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão."));
    QPushButton *remove = box->addButton(Quillbrook::tr("Excluir seção"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box->addButton(Quillbrook::tr("Cancelar"), QMessageBox::RejectRole);
    // Return on the freshly opened question therefore keeps the section.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    QuickAccessStore *store = &m_store;
    const QString key = m_key;
    // The box is the connection's context and the lambda holds its own store pointer and key,
    // because the box belongs to the window and can outlive this header. finished() comes for
    // either button, hence the check of which was clicked.
    connect(box, &QMessageBox::finished, box, [box, remove, store, key] {
        if (box->clickedButton() == remove)
            store->removeSection(key);
    });
    box->open();
}

bool SectionHeader::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter)
        setHandleShown(true);
    else if (event->type() == QEvent::HoverLeave)
        setHandleShown(false);
    return QWidget::event(event);
}

bool SectionHeader::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the label from handling the same double click.
    if (watched == &m_title->label() && event->type() == QEvent::MouseButtonDblClick) {
        beginRename();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SectionHeader::paintEvent(QPaintEvent *)
{
    // False while the rename field inside has the focus, so the frame marks only the line itself.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFocusFrame(painter, QRectF(rect()).adjusted(1, 1, -1, -1), palette(), 6);
}

void SectionHeader::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        beginRename();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SectionHeader::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(makeMenu(this));
    menu->exec(event->globalPos());
    event->accept();
}

} // namespace qb
