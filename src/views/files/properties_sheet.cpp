/*
 * Lays out a fixed-width dialog from what its PropertiesSheetModel says: a header with icon and
 * title, a grid of labelled rows, and the buttons. Showing the sheet starts the model and hiding
 * it stops it. In between, the model reports through two signals: new values rebuild the whole
 * grid, while new counts only rewrite the text of two rows found through m_values. Both paths end
 * in fitHeightToRows(), as the fixed height has to follow the wrapped text.
 */
#include "views/files/properties_sheet.h"

#include "items/icon_cache.h"
#include "items/theme_icons.h"
#include "platform/texts/texts.h"
#include "views/adapters/properties_sheet_model.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb {

namespace {

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Plain text keeps a name such as "a<b>c" as it is written; a QLabel left to guess could take it
// for markup.
QLabel *selectableLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

PropertiesSheet::PropertiesSheet(QList<FilePath> urls, RevealItems reveal, QWidget *parent)
    : QDialog(parent), m_model(new PropertiesSheetModel(std::move(urls), this))
{
    setWindowTitle(Quillbrook::tr("Propriedades"));
    setFixedWidth(sheetWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(makeHeader());
    layout->addWidget(divider(this));
    m_grid = makeGrid();
    layout->addWidget(m_grid);

    auto *buttons = new QHBoxLayout;
    // The list was moved into the model in the initialiser, so from here on it is read from there.
    // For several items m_reveal stays null.
    if (m_model->urls().size() == 1) {
        m_reveal = new QPushButton(Quillbrook::tr("Mostrar na pasta"), this);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would press
        // this one while it has the focus; now Enter stays with OK.
        m_reveal->setAutoDefault(false);
        connect(m_reveal, &QPushButton::clicked, this, [this, revealItems = std::move(reveal)] {
            if (revealItems)
                revealItems(m_model->urls());
        });
        buttons->addWidget(m_reveal);
    }
    buttons->addStretch(1);
    m_ok = new QPushButton(Quillbrook::tr("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    // Connected before the model starts, which happens in showEvent(), so no report is missed.
    connect(m_model, &PropertiesSheetModel::countsChanged, this, &PropertiesSheet::showCounts);
    connect(m_model, &PropertiesSheetModel::valuesChanged, this, &PropertiesSheet::showValues);
    fitHeightToRows();
}

PropertiesSheet::~PropertiesSheet() = default;

QWidget *PropertiesSheet::makeHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_icon = new QLabel(header);
    m_icon->setFixedSize(48, 48);
    m_icon->setAlignment(Qt::AlignCenter);
    // Needs m_icon, so it comes after the label is made; showValues() calls it again once the
    // item's values are known.
    showIcon();
    auto *title = selectableLabel(m_model->headerTitle(), header);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    // At most three lines of a long name.
    title->setMaximumHeight(QFontMetrics(font).lineSpacing() * 3);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(title, 1, Qt::AlignVCenter);
    return header;
}

void PropertiesSheet::showIcon()
{
    const qreal ratio = devicePixelRatioF();
    if (m_model->urls().size() == 1) {
        // Named by what the worker read: drawing the sheet asks no file system.
        const QIcon icon =
            IconCache::themeIconFor(m_model->urls().first().lastComponentBytes(), m_model->leadsToFolder());
        m_icon->setPixmap(icon.pixmap(QSize(48, 48), ratio));
    } else {
        m_icon->setPixmap(
            symbolPixmap(QStringLiteral("square.stack.3d.up.fill"), 34, ratio, theme::secondaryText(palette())));
    }
}

void PropertiesSheet::showValues()
{
    showIcon();
    QWidget *grid = makeGrid();
    // replaceWidget() returns the layout item that held the old grid, and the caller has to delete
    // it. The old grid itself is not deleted with it, hence the separate delete.
    delete layout()->replaceWidget(m_grid, grid);
    delete m_grid;
    m_grid = grid;
    // Made after the sheet was shown: a new child stays hidden until told otherwise.
    m_grid->show();
    layout()->activate();
    fitHeightToRows();
}

// Builds a fresh grid and points m_values at its labels. Clearing the map first matters on a
// rebuild: the old labels die with the old grid, and a key left over would lead to a deleted
// label.
QWidget *PropertiesSheet::makeGrid()
{
    m_values.clear();
    auto *grid = new QWidget(this);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(8);
    QFont font = grid->font();
    font.setPixelSize(12);
    grid->setFont(font);
    int line = 0;
    for (const PropertyRow &row : m_model->rows()) {
        if (row.isDivider()) {
            layout->addWidget(divider(grid), line++, 0, 1, 2);
            continue;
        }
        auto *label = new QLabel(row.label + QLatin1Char(':'), grid);
        followPalette(*label, QPalette::WindowText, theme::secondaryText);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QLabel *value = selectableLabel(row.value, grid);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // At most four lines of a long value: with a line spacing of 15 pixels, 60 pixels.
        value->setMaximumHeight(QFontMetrics(font).lineSpacing() * 4);
        layout->addWidget(label, line, 0);
        layout->addWidget(value, line, 1);
        // The key is the label without the colon added for display, so "Tamanho" finds the row
        // shown as "Tamanho:".
        m_values.insert(row.label, value);
        ++line;
    }
    layout->setColumnStretch(1, 1);
    return grid;
}

void PropertiesSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_model->start();
}

void PropertiesSheet::hideEvent(QHideEvent *event)
{
    // A closed sheet counts no more, even before it is deleted.
    m_model->stop();
    QDialog::hideEvent(event);
}

// The rows are looked up by their translated labels, so these texts must match the ones the model
// gives its rows. A row the grid does not have yields null and is passed over.
void PropertiesSheet::showCounts()
{
    if (QLabel *size = m_values.value(Quillbrook::tr("Tamanho")))
        size->setText(m_model->sizeText());
    if (QLabel *contents = m_values.value(Quillbrook::tr("Contém")))
        contents->setText(m_model->contentsText());
    fitHeightToRows();
}

void PropertiesSheet::fitHeightToRows()
{
    // A window's layout asks its word-wrapped labels for their height at the layout's
    // narrowest width, so left alone the sheet would be as tall as the texts wrapped
    // there and spread the spare height between its rows. At the sheet's own width the
    // rows need less.
    setFixedHeight(layout()->heightForWidth(sheetWidth));
}

// An empty result can mean either a missing row or a row whose value is empty.
QString PropertiesSheet::rowValue(const QString &label) const
{
    const QLabel *value = m_values.value(label);
    return value ? value->text() : QString();
}

} // namespace qb
