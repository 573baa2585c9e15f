/*
 * Shows one node of the analysed tree as rows, with a header that follows it. The up button, the
 * crumbs and drilling in do not change the view themselves: they call setCurrent on the analysis,
 * and a reset of the rows model is what rebuilds the header. Clicks and trash requests leave as
 * signals for the owner to act on, while opening an item is handed to openAnalysedItem.
 */
#include "views/pages/analyser/folder_breakdown.h"

#include "disk/disk_usage_model.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/files/menu_builder.h"
#include "views/pages/analyser/analyser_list.h"
#include "views/pages/analyser/analyser_selection.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/pages/analyser/breakdown_rows.h"
#include "views/pages/analyser/item_actions.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

namespace qb {

FolderBreakdown::FolderBreakdown(
    DiskUsageModel &usage, ExplorerModel &model, const AnalyserSelection &selection, QWidget *parent)
    : QWidget(parent), m_usage(usage), m_model(model), m_rows(new BreakdownRows(usage, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new QWidget(this);
    m_header->setFixedHeight(36);
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(10, 0, 10, 0);
    header->setSpacing(2);
    m_up = new HoverButton(QStringLiteral("arrow.up"), 14, QSize(28, 24), m_header);
    m_up->setToolTip(Quillbrook::tr("Subir um nível"));
    connect(m_up, &QAbstractButton::clicked, this, [this] {
        // The analysed folder itself has no parent, so the way up ends there.
        if (DiskNode *shown = m_usage.current(); shown && shown->parent)
            m_usage.setCurrent(shown->parent);
    });
    header->addWidget(m_up);
    auto *crumbArea = new QScrollArea(m_header);
    crumbArea->setFrameShape(QFrame::NoFrame);
    // Hidden scroll bars still keep a range and a position, which the handler below uses to scroll
    // to the end.
    crumbArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    crumbArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    crumbArea->setWidgetResizable(true);
    crumbArea->setFocusPolicy(Qt::NoFocus);
    crumbArea->viewport()->setAutoFillBackground(false);
    auto *crumbHolder = new QWidget(crumbArea);
    crumbHolder->setAutoFillBackground(false);
    m_crumbRow = new QHBoxLayout(crumbHolder);
    m_crumbRow->setContentsMargins(0, 0, 0, 0);
    m_crumbRow->setSpacing(2);
    m_crumbRow->addStretch();
    crumbArea->setWidget(crumbHolder);
    // The deepest crumb is the one that matters: keep it in view.
    connect(crumbArea->horizontalScrollBar(), &QScrollBar::rangeChanged, crumbArea,
        [crumbArea](int, int maximum) { crumbArea->horizontalScrollBar()->setValue(maximum); });
    header->addWidget(crumbArea, 1);
    m_summary = new QLabel(m_header);
    m_summary->setFont(analyser::sizedFont(m_summary->font(), 12, QFont::Medium));
    followPalette(*m_summary, QPalette::WindowText, theme::secondaryText);
    header->addWidget(m_summary);
    layout->addWidget(m_header);

    layout->addWidget(analyser::divider(this));

    m_list = new AnalyserList(this);
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new BreakdownDelegate(selection, m_list));
    m_list->setAccessibleName(Quillbrook::tr("Itens da pasta"));
    layout->addWidget(m_list, 1);

    connect(m_list, &AnalyserList::clicked, this, [this](const QModelIndex &index, Qt::KeyboardModifiers modifiers) {
        // A row that stands for no single node yields null and reports nothing.
        if (DiskNode *node = m_rows->node(index))
            Q_EMIT selectRequested(node->url, node->size, modifiers);
    });
    connect(m_list, &AnalyserList::doubleClicked, this, &FolderBreakdown::activate);
    connect(m_list, &AnalyserList::menuRequested, this, [this](const QModelIndex &index, const QPoint &at) {
        DiskNode *node = m_rows->node(index);
        if (!node)
            return;
        // The menu does not block, so its trash entry may be chosen after this widget is gone; the
        // request is then dropped.
        const QPointer<FolderBreakdown> self(this);
        const auto trash = [self](const FilePath &url) {
            if (self)
                Q_EMIT self->trashRequested(url);
        };
        // A package is a directory treated as one item: with isDirectory and isPackage both true,
        // the menu gets the entries for a file.
        popUpMenu(buildMenu(itemActions(node->url, node->isDirectory && !node->isPackage, m_model, trash), this), at);
    });
    // The delegate paints from the page's selection, not the list's own, so the view has to be
    // told to repaint when that changes.
    connect(&selection, &AnalyserSelection::changed, m_list->viewport(), qOverload<>(&QWidget::update));
    connect(m_rows, &QAbstractItemModel::modelReset, this, &FolderBreakdown::rebuildHeader);
    // The connection above only catches later resets, so the first header is made by hand.
    rebuildHeader();
}

void FolderBreakdown::activate(const QModelIndex &index)
{
    DiskNode *node = m_rows->node(index);
    if (!node)
        return;
    // What cannot be drilled into falls through to openAnalysedItem, which finds out by itself
    // whether it is a folder.
    if (BreakdownRows::canDrillInto(*node)) {
        m_usage.setCurrent(node);
        return;
    }
    openAnalysedItem(m_model, node->url);
}

QStringList FolderBreakdown::crumbTitles() const
{
    QStringList titles;
    // The cast holds because rebuildHeader puts only LabelButtons into m_crumbs; the chevrons go
    // into the layout alone.
    for (QWidget *crumb : m_crumbs)
        titles.append(static_cast<LabelButton *>(crumb)->text());
    return titles;
}

// Throws away the whole crumb row and builds it again from the shown node. m_crumbs is emptied
// with it, so it keeps no pointers to deleted buttons.
void FolderBreakdown::rebuildHeader()
{
    DiskNode *shown = m_usage.current();
    // With nothing to show there is no header either.
    m_header->setVisible(shown != nullptr);
    m_crumbs.clear();
    // Chevrons and crumbs alike.
    while (QLayoutItem *item = m_crumbRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!shown) {
        m_summary->clear();
        m_up->setEnabled(false);
        return;
    }
    m_up->setEnabled(shown->parent != nullptr);
    QList<DiskNode *> chain;
    // Parents are met from the inside out, so each is put in front: showing c in a/b/c collects c,
    // then b, c, then a, b, c.
    for (DiskNode *node = shown; node; node = node->parent)
        chain.prepend(node);
    for (DiskNode *node : std::as_const(chain)) {
        // A chevron goes before each crumb but the first, so three nodes give three crumbs and two
        // chevrons.
        if (!m_crumbs.isEmpty()) {
            auto *chevron =
                new SymbolLabel(QStringLiteral("chevron.right"), 9, theme::secondaryText, m_crumbRow->parentWidget());
            m_crumbRow->addWidget(chevron);
        }
        auto *crumb = new LabelButton(QString(), node->name(), 5, m_crumbRow->parentWidget());
        // Crumbs can be reached with Tab, but a mouse click on one does not move the focus to it.
        crumb->setFocusPolicy(Qt::TabFocus);
        // Crumbs live as long as the node they name: the header is made anew whenever
        // the shown node or its tree changes.
        connect(crumb, &QAbstractButton::clicked, this, [this, node] { m_usage.setCurrent(node); });
        m_crumbRow->addWidget(crumb);
        m_crumbs.append(crumb);
    }
    // The earlier stretch was removed with the rest of the row; a new one keeps the crumbs to the
    // left.
    m_crumbRow->addStretch();
    m_summary->setText(
        Quillbrook::tr("%1 — %2 arquivos").arg(formatFileSize(shown->size), analyser::countText(shown->fileCount)));
}

} // namespace qb
