/*
 * Shows the tab's selection on one of two stacked pages: a notice for none or several items, and a
 * page for a lone item with its preview above a scrolling block of details. The model's signals
 * lead to refresh(), which asks for the selection afresh, picks the page and hands a lone item on
 * to showSingle(). No copy of the selection is kept between refreshes. The height of the details
 * block is worked out again when its rows change and when the pane is resized.
 */
#include "views/files/preview_pane.h"

#include "items/file_item.h"
#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/adapters/browser_content.h"
#include "views/adapters/preview_summary.h"
#include "views/files/file_icon.h"
#include "views/files/file_preview.h"
#include "views/files/notice_view.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

namespace {

constexpr int folderIconSide = 96;
constexpr int infoIconSide = 32;
constexpr int infoMaximumHeight = 260;

} // namespace

// Builds both pages once; later refreshes refill them and switch between them. The model is held
// by reference, so it has to outlive the pane's use of it.
PreviewPane::PreviewPane(ExplorerModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setMinimumWidth(minimumWidth);
    setMaximumWidth(maximumWidth);
    m_stack = new QStackedLayout(this);
    m_notice = new NoticeView(this);
    m_stack->addWidget(m_notice);

    m_single = new QWidget(this);
    auto *single = new QVBoxLayout(m_single);
    single->setContentsMargins(0, 0, 0, 0);
    single->setSpacing(0);
    m_previewArea = new QWidget(m_single);
    auto *previewLayout = new QVBoxLayout(m_previewArea);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_folderIcon = new QLabel(m_previewArea);
    m_folderIcon->setAlignment(Qt::AlignCenter);
    previewLayout->addWidget(m_folderIcon);
    single->addWidget(m_previewArea, 1);
    auto *divider = new QFrame(m_single);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    followPalette(*divider, QPalette::WindowText, theme::subtleFill);
    single->addWidget(divider);

    m_infoScroll = new QScrollArea(m_single);
    m_infoScroll->setFrameShape(QFrame::NoFrame);
    m_infoScroll->setWidgetResizable(true);
    m_infoScroll->setMaximumHeight(infoMaximumHeight);
    m_infoScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent, since the scroll area takes ownership of it in setWidget() below.
    m_info = new QWidget;
    auto *column = new QVBoxLayout(m_info);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    auto *title = new QHBoxLayout;
    title->setSpacing(8);
    m_icon = new QLabel(m_info);
    m_name = new QLabel(m_info);
    m_name->setWordWrap(true);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont headline = m_name->font();
    headline.setBold(true);
    m_name->setFont(headline);
    title->addWidget(m_icon, 0, Qt::AlignVCenter);
    title->addWidget(m_name, 1, Qt::AlignVCenter);
    column->addLayout(title);
    m_rows = new QGridLayout;
    m_rows->setHorizontalSpacing(10);
    m_rows->setVerticalSpacing(6);
    m_rows->setColumnStretch(1, 1);
    column->addLayout(m_rows);
    column->addStretch();
    m_infoScroll->setWidget(m_info);
    // setWidget() switches the block's own background filling on, so these two calls come after
    // it. With both off, the colour painted by paintEvent() shows through.
    m_infoScroll->viewport()->setAutoFillBackground(false);
    m_info->setAutoFillBackground(false);
    single->addWidget(m_infoScroll);
    m_stack->addWidget(m_single);

    for (auto signal : {&ExplorerModel::selectionChanged, &ExplorerModel::displayedItemsChanged})
        connect(&m_model, signal, this, &PreviewPane::refresh);
    // The signals report later changes only; this call shows the selection that already exists.
    refresh();
}

PreviewPane::~PreviewPane() = default;

void PreviewPane::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), theme::textBackground(palette()));
}

void PreviewPane::refresh()
{
    const QList<FileItem> selected = m_model.selectedItems();
    // std::exchange() clears m_preview before the old widget is destroyed, so neither
    // filePreview() nor the null test in showSingle() meets a deleted pointer.
    if (selected.size() != 1) {
        // The preview goes with the single selection, and what it played stops.
        delete std::exchange(m_preview, nullptr);
        BrowserContent content;
        if (selected.isEmpty()) {
            content.symbol = QStringLiteral("eye");
            content.title = Quillbrook::tr("Selecione um arquivo para visualizar.");
        } else {
            content.symbol = QStringLiteral("square.stack.3d.up");
            content.title = Quillbrook::tr("%1 itens selecionados").arg(selected.size());
            content.description = selectionSizeText(selected);
        }
        m_notice->present(content);
        m_stack->setCurrentWidget(m_notice);
        return;
    }
    showSingle();
}

// Expects exactly one selected item, which refresh() has checked: constFirst() must not be called
// on an empty list. The item is copied because the list it comes from is a temporary.
void PreviewPane::showSingle()
{
    const FileItem item = m_model.selectedItems().constFirst();
    if (item.isDirectory) {
        // The icon label and the file preview share one layout, where a hidden or deleted widget
        // takes no room, so whichever is left fills the area.
        delete std::exchange(m_preview, nullptr);
        m_folderIcon->setPixmap(fileIconPixmap(item, folderIconSide, devicePixelRatioF()));
        m_folderIcon->show();
    } else {
        m_folderIcon->hide();
        if (!m_preview) {
            m_preview = new FilePreview(m_previewArea);
            m_previewArea->layout()->addWidget(m_preview);
        }
        m_preview->showItem(item);
    }

    m_icon->setPixmap(fileIconPixmap(item, infoIconSide, devicePixelRatioF()));
    m_name->setText(item.name);
    // takeAt() hands over the layout item but leaves its widget alone, so both are deleted;
    // otherwise the old labels would stay in m_info beneath the new ones.
    while (QLayoutItem *old = m_rows->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 12.0 / 13.0);
    int row = 0;
    for (const PreviewInfoRow &info : previewInfoRows(item)) {
        auto *label = new QLabel(info.label, m_info);
        label->setFont(small);
        followPalette(*label, QPalette::WindowText, theme::secondaryText);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto *value = new QLabel(m_info);
        // Values appear letter for letter; left to guess, a QLabel would render text that looks
        // like markup.
        value->setTextFormat(Qt::PlainText);
        value->setText(info.value);
        value->setFont(small);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_rows->addWidget(label, row, 0);
        m_rows->addWidget(value, row, 1);
        ++row;
    }
    fitInfoHeight();
    m_stack->setCurrentWidget(m_single);
}

// Before the first layout the page may be narrower than the pane's minimum, so the width is taken
// as at least 220.
void PreviewPane::fitInfoHeight()
{
    // The block takes what it needs at the pane's width, up to its limit; the preview
    // takes the rest. Wrapped values need more height in a narrow pane, and a block held
    // below its need would draw its rows over each other.
    const int width = std::max(m_single->width(), minimumWidth);
    // The rows may have changed a moment ago; activating the layout brings its sizes up to date
    // now instead of later in the event loop.
    m_info->layout()->activate();
    const int needed = m_info->hasHeightForWidth() ? m_info->heightForWidth(width) : m_info->sizeHint().height();
    // A need of 180 gives a block of 180; a need of 400 gives 260, and the rest is reached by
    // scrolling.
    m_infoScroll->setFixedHeight(std::min(needed, infoMaximumHeight));
}

void PreviewPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_stack->currentWidget() == m_single)
        fitInfoHeight();
}

QList<std::pair<QString, QString>> PreviewPane::shownInfoRows() const
{
    QList<std::pair<QString, QString>> rows;
    if (m_stack->currentWidget() != m_single)
        return rows;
    // The grid's row count does not shrink when rows are taken out: after an item with eight rows,
    // one with five leaves three empty positions, which the null test skips.
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        QLayoutItem *label = m_rows->itemAtPosition(row, 0);
        QLayoutItem *value = m_rows->itemAtPosition(row, 1);
        if (label && value)
            rows.append(
                {static_cast<QLabel *>(label->widget())->text(), static_cast<QLabel *>(value->widget())->text()});
    }
    return rows;
}

} // namespace qb
