/*
 * Sums up the current selection in a strip and turns its buttons into requests. The selection is
 * only read: its changed signal runs refresh, which rewrites the texts and decides whether the bar
 * and its open button are visible. The requests carry no items, so a receiver has to look them up
 * in the selection.
 */
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/selection_bar.h"

#include "items/theme_icons.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_selection.h"
#include "views/pages/analyser/elided_label.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

namespace qb {

SelectionBar::SelectionBar(const AnalyserSelection &selection, QWidget *parent)
    : QWidget(parent), m_selection(selection)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(10);
    // Set on the bar itself, so that its child labels inherit the size.
    setFont(analyser::sizedFont(font(), 12));
    // The colour is passed as a function of the palette, so it can be worked out again for another
    // palette.
    row->addWidget(new SymbolLabel(
        QStringLiteral("checkmark.circle.fill"), 16,
        [this](const QPalette &palette) { return theme::accentText(palette, theme::windowBackground(palette)); },
        this));
    m_label = new ElidedLabel(Qt::ElideMiddle, this);
    // The stretch of 1 gives the label the spare width, so a long name is cut only when the bar
    // has no more room.
    row->addWidget(m_label, 1);
    m_size = new QLabel(this);
    followPalette(*m_size, QPalette::WindowText, theme::secondaryText);
    row->addWidget(m_size);
    row->addStretch();
    m_open = new QPushButton(Quillbrook::tr("Abrir"), this);
    m_reveal = new QPushButton(Quillbrook::tr("Mostrar na pasta"), this);
    m_trash = new QPushButton(Quillbrook::tr("Mover para a Lixeira"), this);
    m_trash->setIcon(QIcon(symbolPixmap(
        QStringLiteral("trash"), 16, devicePixelRatioF(), theme::errorRed(theme::windowBackground(palette())))));
    m_trash->setProperty("destructive", true);
    m_trash->setToolTip(Quillbrook::tr("Mover para a Lixeira (Ctrl+Delete)"));
    m_clear = new HoverButton(QStringLiteral("xmark"), 12, QSize(22, 22), this, true);
    m_clear->setToolTip(Quillbrook::tr("Limpar seleção (Esc)"));
    // The casts give the list a single element type, which the loop needs, as m_clear has another
    // pointer type than the rest.
    for (QWidget *button : {static_cast<QWidget *>(m_open), static_cast<QWidget *>(m_reveal),
             static_cast<QWidget *>(m_trash), static_cast<QWidget *>(m_clear)})
        row->addWidget(button);
    connect(m_open, &QPushButton::clicked, this, &SelectionBar::openRequested);
    connect(m_reveal, &QPushButton::clicked, this, &SelectionBar::revealRequested);
    connect(m_trash, &QPushButton::clicked, this, &SelectionBar::trashRequested);
    connect(m_clear, &QAbstractButton::clicked, this, &SelectionBar::clearRequested);
    connect(&m_selection, &AnalyserSelection::changed, this, &SelectionBar::refresh);
    refresh();
}

// A single item is shown by name and can be opened; otherwise the count is written in the user's
// locale, so 1200 items read "1.200 itens selecionados" in Brazilian Portuguese and "Abrir" is
// hidden. With nothing selected the text for zero items is still set, but the whole bar is hidden.
// The constructor calls this too, so the bar starts in step with the selection.
void SelectionBar::refresh()
{
    const std::optional<FilePath> single = m_selection.single();
    const QString text = single
        ? Quillbrook::tr("“%1”").arg(single->lastComponent())
        : Quillbrook::tr("%1 itens selecionados").arg(QLocale().toString(qlonglong(m_selection.items().size())));
    m_label->setFullText(text);
    m_size->setText(formatFileSize(m_selection.totalSize()));
    m_open->setVisible(single.has_value());
    setVisible(!m_selection.isEmpty());
}

void SelectionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::windowBackground(palette()));
    painter.setPen(palette().color(QPalette::Mid));
    // A separator along the top edge; drawn before the fill it would be covered.
    painter.drawLine(0, 0, width(), 0);
}

} // namespace qb
