/*
 * Lists the biggest files of a scan through a Qt model, a delegate and a widget around them. The
 * widget moves the file list into the model, which exposes only the front part of it, and the
 * delegate paints a row from the model's entry and the selection. The selection is only read here:
 * clicks and the menu's trash action leave as signals, and the selection's changed signal repaints
 * the list. The button below the list switches how many files are exposed.
 */
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/largest_files_list.h"

#include "items/icon_cache.h"
#include "model/explorer_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/files/menu_builder.h"
#include "views/pages/analyser/analyser_list.h"
#include "views/pages/analyser/analyser_selection.h"
#include "views/pages/analyser/item_actions.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace qb {

LargestFilesRows::LargestFilesRows(QList<LargeFile> files, QObject *parent)
    : QAbstractListModel(parent), m_files(std::move(files))
{
}

// Until the first call the model has no rows, as m_shown starts at 0. The request is clamped to
// the list: with 40 files, asking for 100 shows 40 and asking for 15 shows 15. The reset makes
// attached views drop their current index and ask for the rows again.
void LargestFilesRows::setShown(qsizetype shown)
{
    beginResetModel();
    m_shown = std::min(shown, m_files.size());
    endResetModel();
}

int LargestFilesRows::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_shown);
}

QVariant LargestFilesRows::data(const QModelIndex &index, int role) const
{
    // Files beyond the shown part stay in m_files but are not given out here. file() makes no such
    // check, so its callers must pass a valid index of this model.
    if (!index.isValid() || index.row() >= m_shown)
        return {};
    const LargeFile &entry = m_files.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.url.lastComponent();
    case Qt::ToolTipRole:
        return entry.url.toString();
    case Qt::AccessibleTextRole:
        // The folder and the size are painted by the delegate and are not in the display role, so
        // a screen reader gets them from this text.
        return QString(entry.url.lastComponent() + QLatin1String(", ") + abbreviateHome(entry.url.parent())
            + QLatin1String(", ") + formatFileSize(entry.size));
    default:
        return {};
    }
}

// Keeps a reference, so the selection must outlive the delegate. paint asks it again for every
// row, which is why a plain repaint is enough to show a change.
LargeFileDelegate::LargeFileDelegate(const AnalyserSelection &selection, QObject *parent)
    : QStyledItemDelegate(parent), m_selection(selection)
{
}

QSize LargeFileDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Has to add up to what paint uses: the name line, a gap of 1, the folder line, and the inset
    // of 3 above and below. Font heights of 15 and 12 give 15 + 1 + 12 + 6 = 34.
    const int lines = QFontMetrics(analyser::sizedFont(option.font, 12)).height() + 1
        + QFontMetrics(analyser::sizedFont(option.font, 10)).height();
    return {200, lines + 6};
}

void LargeFileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cast holds only while the view uses LargestFilesRows directly; a proxy model in between
    // would break it.
    const auto &rows = *static_cast<const LargestFilesRows *>(index.model());
    const LargeFile &entry = rows.file(index);
    const QPalette &palette = option.palette;
    // The view paints its rows with one painter, so the fonts, pens and hints set below must not
    // leak into the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect background = option.rect;
    if (m_selection.contains(entry.url)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme::withOpacity(theme::accent(palette), 0.2f));
        painter->drawRoundedRect(background, 5, 5);
    }
    if (option.state & QStyle::State_HasFocus)
        paintFocusFrame(*painter, background, palette, 5);
    const QRect content = background.adjusted(6, 3, -6, -3);
    const QRect iconRect(content.left(), content.center().y() - 9, 18, 18);
    IconCache::shared().icon(entry.url, false).paint(painter, iconRect);

    const QFont sizeFont = analyser::sizedFont(option.font, 12, QFont::Medium);
    const QString size = formatFileSize(entry.size);
    const int sizeWidth = QFontMetrics(sizeFont).horizontalAdvance(size);
    // QRect::right() is the last pixel inside, hence the + 1 before the gap of 8. In a row
    // starting at x = 0 the icon covers 6 to 23 and the text starts at 32.
    const int textLeft = iconRect.right() + 1 + 8;
    // The size keeps its full width and the two text lines share what remains. In a row 300 wide
    // with a size of 50, that is 293 - 50 - 8 - 32 = 203.
    const int textWidth = content.right() - sizeWidth - 8 - textLeft;
    const QFont nameFont = analyser::sizedFont(option.font, 12);
    const QFont folderFont = analyser::sizedFont(option.font, 10);
    const int nameHeight = QFontMetrics(nameFont).height();
    painter->setFont(nameFont);
    painter->setPen(theme::primaryText(palette));
    painter->drawText(QRect(textLeft, content.top(), textWidth, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(nameFont).elidedText(entry.url.lastComponent(), Qt::ElideMiddle, textWidth));
    painter->setFont(folderFont);
    painter->setPen(analyser::tertiaryText(palette));
    // Elided on the left, so the folders nearest to the file stay readable; the name above loses
    // its middle and keeps its extension.
    painter->drawText(QRect(textLeft, content.top() + nameHeight + 1, textWidth, QFontMetrics(folderFont).height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(folderFont).elidedText(abbreviateHome(entry.url.parent()), Qt::ElideLeft, textWidth));
    painter->setFont(sizeFont);
    painter->setPen(theme::primaryText(palette));
    // The extra pixel makes the rectangle end on content.right() itself.
    painter->drawText(QRect(content.right() - sizeWidth, content.top(), sizeWidth + 1, content.height()),
        Qt::AlignRight | Qt::AlignVCenter, size);
    painter->restore();
}

// The count is taken in the initialiser list because the body moves the files into the model and
// leaves the parameter unusable for it. The model and the selection are held by reference and must
// outlive the widget.
LargestFiles::LargestFiles(
    QList<LargeFile> files, ExplorerModel &model, const AnalyserSelection &selection, QWidget *parent)
    : QWidget(parent), m_model(model), m_fileCount(files.size())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *title = new QLabel(Quillbrook::tr("Maiores arquivos"), this);
    title->setFont(analyser::headlineFont(title->font()));
    layout->addWidget(title);

    m_rows = new LargestFilesRows(std::move(files), this);
    m_list = new AnalyserList(this);
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new LargeFileDelegate(selection, m_list));
    m_list->setAccessibleName(Quillbrook::tr("Maiores arquivos"));
    m_list->setAutoFillBackground(false);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setFitsRows(true);
    layout->addWidget(m_list);
    // With 15 files or fewer m_more stays null, which setShowAll checks for.
    if (m_fileCount > firstRows) {
        m_more = new QPushButton(this);
        m_more->setFlat(true);
        m_more->setCursor(Qt::PointingHandCursor);
        QPalette linkPalette = m_more->palette();
        linkPalette.setColor(QPalette::ButtonText, theme::accentText(linkPalette, theme::textBackground(linkPalette)));
        m_more->setPalette(linkPalette);
        connect(m_more, &QPushButton::clicked, this, [this] { setShowAll(!m_showAll); });
        layout->addWidget(m_more, 0, Qt::AlignLeft);
    }
    // Gives the model its first rows and the button its first text, so it has to come after both
    // are created.
    setShowAll(false);

    connect(m_list, &AnalyserList::clicked, this, [this](const QModelIndex &index, Qt::KeyboardModifiers modifiers) {
        const LargeFile &entry = m_rows->file(index);
        Q_EMIT selectRequested(entry.url, entry.size, modifiers);
    });
    connect(m_list, &AnalyserList::doubleClicked, this, [this](const QModelIndex &index) {
        // The hook can be unset; a double click then does nothing.
        if (m_model.openInNewTab())
            m_model.openInNewTab()(m_rows->file(index).url.parent());
    });
    connect(m_list, &AnalyserList::menuRequested, this, [this](const QModelIndex &index, const QPoint &at) {
        // The menu action may run after this widget is gone. The QPointer is null by then, and the
        // callback returns without emitting.
        const QPointer<LargestFiles> self(this);
        const auto trash = [self](const FilePath &url) {
            if (self)
                Q_EMIT self->trashRequested(url);
        };
        popUpMenu(buildMenu(itemActions(m_rows->file(index).url, false, m_model, trash), this), at);
    });
    // Being selected is not part of the model's data, so no dataChanged reports it and the
    // viewport is repainted instead.
    connect(&selection, &AnalyserSelection::changed, m_list->viewport(), qOverload<>(&QWidget::update));
}

// The model gets its new count before the list is fitted to its rows. With 60 files, true shows
// min(100, 60) = 60 rows and false shows 15.
void LargestFiles::setShowAll(bool all)
{
    m_showAll = all;
    m_rows->setShown(all ? mostRows : firstRows);
    m_list->updateFit();
    if (m_more)
        m_more->setText(all ? Quillbrook::tr("Mostrar menos") : Quillbrook::tr("Mostrar mais"));
}

} // namespace qb
