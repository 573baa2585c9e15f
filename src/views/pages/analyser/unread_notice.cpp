/*
 * Tells how many folders a scan could not read and, if paths are given, lets the user unfold them.
 * The constructor builds it all from its arguments and keeps neither, so another result needs
 * another notice. Afterwards only the tool button's checked state changes, and it drives the path
 * list and the arrow.
 */
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/unread_notice.h"

#include "platform/desktop/user_folders.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace qb {

// The count and the list are independent: 500 unread folders with 100 recorded paths still read as
// 500 in the text, with 100 lines below.
UnreadNotice::UnreadNotice(qint64 unreadable, const QList<FilePath> &paths, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *notice = new QWidget(this);
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    // Aligned to the top, so the symbol stays beside the first line when the text wraps.
    row->addWidget(new SymbolLabel(QStringLiteral("info.circle"), 16, theme::secondaryText, notice), 0, Qt::AlignTop);
    // Folders of the system or of other users can be large (a container store, say):
    // the notice says they are missing from the totals rather than that they do not
    // matter.
    m_text = new QLabel(Quillbrook::tr("%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta "
                                       "de permissão e não entram nos totais.")
                            .arg(analyser::countText(unreadable)),
        notice);
    m_text->setWordWrap(true);
    m_text->setFont(analyser::sizedFont(m_text->font(), 12));
    row->addWidget(m_text, 1);
    layout->addWidget(notice);
    // Leaves m_disclosure and m_paths null, so users of those accessors have to check them.
    if (paths.isEmpty())
        return;

    m_disclosure = new QToolButton(this);
    m_disclosure->setText(Quillbrook::tr("Ver quais pastas"));
    m_disclosure->setCheckable(true);
    m_disclosure->setAutoRaise(true);
    m_disclosure->setArrowType(Qt::RightArrow);
    m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_disclosure->setFont(analyser::sizedFont(m_disclosure->font(), 11));
    auto *disclosureRow = new QHBoxLayout;
    disclosureRow->setContentsMargins(12, 0, 12, 6);
    disclosureRow->addWidget(m_disclosure);
    disclosureRow->addStretch();
    layout->addLayout(disclosureRow);

    QStringList lines;
    for (const FilePath &path : paths)
        lines.append(abbreviateHome(path));
    m_paths = new QLabel(lines.join(u'\n'), this);
    // Folder names may contain angle brackets, which a label left to detect its format could take
    // for rich text. Plain text also keeps the line breaks between the paths.
    m_paths->setTextFormat(Qt::PlainText);
    m_paths->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_paths->setFont(analyser::sizedFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), 10));
    m_paths->setContentsMargins(12, 0, 12, 6);
    followPalette(*m_paths, QPalette::WindowText, theme::secondaryText);
    // Matches the unchecked button and its right arrow. toggled fires only on a change, so the
    // starting states must already agree.
    m_paths->hide();
    layout->addWidget(m_paths);
    connect(m_disclosure, &QToolButton::toggled, this, [this](bool open) {
        m_paths->setVisible(open);
        m_disclosure->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
}

void UnreadNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A 10% tint over what the parent painted. It covers the whole widget, so the unfolded list
    // shares the background of the notice.
    painter.fillRect(rect(), theme::withOpacity(theme::secondaryText(palette()), 0.1f));
}

} // namespace qb
