/*
 * Builds the analyser's header and keeps it in step with the disk usage model. User choices go one
 * way, as calls to open() or startScan() on the model; what they change comes back through the
 * model's signals, which refresh the age or rebuild the cards. The menu is filled anew at each
 * opening instead of following signals. Requests for a volume's details are only passed on, as
 * detailsRequested.
 */
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/analyser_header.h"

#include "disk/disk_usage_model.h"
#include "model/explorer_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/texts/relative_time.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/pages/analyser/volume_card.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace qb {

// Both models are kept by reference and have to outlive the header. The labels, the button and the
// card row are created before the first refreshAge() and rebuildCards(), which use them.
AnalyserHeader::AnalyserHeader(DiskUsageModel &usage, ExplorerModel &model, QWidget *parent)
    : QWidget(parent), m_usage(usage), m_model(model), m_ageTimer(new QTimer(this))
{
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    auto *top = new QHBoxLayout;
    top->addWidget(new SymbolLabel(
        QStringLiteral("chart.pie.fill"), 20,
        [](const QPalette &palette) { return theme::accentText(palette, theme::windowBackground(palette)); }, this));
    auto *title = new QLabel(Quillbrook::tr("Uso do disco"), this);
    title->setFont(analyser::sizedFont(title->font(), title->font().pointSizeF() * 1.5, QFont::DemiBold));
    top->addWidget(title);
    top->addStretch();
    m_analyse = new LabelButton(QStringLiteral("scope"), Quillbrook::tr("Analisar…"), 8, this);
    m_analyse->setFocusPolicy(Qt::StrongFocus);
    m_menu = new QMenu(m_analyse);
    // Filled just before it shows, so that the current folder and the volumes are those of the
    // moment.
    connect(m_menu, &QMenu::aboutToShow, this, &AnalyserHeader::fillMenu);
    m_analyse->setMenu(m_menu);
    m_analyse->setPopupMode(QToolButton::InstantPopup);
    top->addWidget(m_analyse);
    m_age = new QLabel(this);
    m_age->setFont(analyser::sizedFont(m_age->font(), 12));
    followPalette(*m_age, QPalette::WindowText, theme::secondaryText);
    top->addWidget(m_age);
    m_rescan = new HoverButton(QStringLiteral("arrow.clockwise"), 14, QSize(26, 24), this);
    m_rescan->setFocusPolicy(Qt::StrongFocus);
    m_rescan->setToolTip(Quillbrook::tr("Analisar novamente"));
    connect(m_rescan, &QAbstractButton::clicked, &m_usage, &DiskUsageModel::startScan);
    top->addWidget(m_rescan);
    layout->addLayout(top);

    // The scroll area keeps a long row of cards from forcing the page wider. With both bars off it
    // shows no sign of scrolling.
    auto *cardArea = new QScrollArea(this);
    cardArea->setFrameShape(QFrame::NoFrame);
    cardArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cardArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cardArea->setWidgetResizable(true);
    cardArea->setFocusPolicy(Qt::NoFocus);
    cardArea->setBackgroundRole(QPalette::Window);
    auto *cardHolder = new QWidget(cardArea);
    cardHolder->setBackgroundRole(QPalette::Window);
    m_cardRow = new QHBoxLayout(cardHolder);
    m_cardRow->setContentsMargins(0, 0, 0, 0);
    m_cardRow->setSpacing(10);
    cardArea->setWidget(cardHolder);
    layout->addWidget(cardArea);

    // The age reads in minutes: once a minute keeps it true while the page is open.
    m_ageTimer->setInterval(60 * 1000);
    connect(m_ageTimer, &QTimer::timeout, this, &AnalyserHeader::refreshAge);
    m_ageTimer->start();
    // The age depends on the state and on the time of the scan, which are announced separately;
    // either one is enough to read both again.
    for (auto signal : {&DiskUsageModel::stateChanged, &DiskUsageModel::scannedAtChanged})
        connect(&m_usage, signal, this, &AnalyserHeader::refreshAge);
    for (auto signal : {&DiskUsageModel::volumesChanged, &DiskUsageModel::rootChanged})
        connect(&m_usage, signal, this, &AnalyserHeader::rebuildCards);
    // The signals tell of later changes only, so the present state is read once here.
    refreshAge();
    rebuildCards();
    // A scroll area does not take its height from its cards, so it is set from the first one.
    // Without volumes a temporary card is measured instead, which leaves room for cards that come
    // later. The height is not measured again when the cards are rebuilt.
    cardArea->setFixedHeight(
        m_cards.isEmpty() ? VolumeCard(VolumeInfo{}, false).sizeHint().height() : m_cards.first()->sizeHint().height());
}

void AnalyserHeader::refreshAge()
{
    // Both conditions are needed: a running analysis shows no age even if an earlier time is still
    // known, and without a time there is nothing to read below. The rescan button comes and goes
    // with the label.
    const bool shown = m_usage.state() == DiskUsageModel::State::done && m_usage.scannedAt();
    m_age->setVisible(shown);
    m_rescan->setVisible(shown);
    if (!shown)
        return;
    const QDateTime at = m_usage.scannedAt()->toLocalTime();
    m_age->setText(Quillbrook::tr("Analisado %1").arg(relativeTimeText(at, QDateTime::currentDateTime())));
    m_age->setToolTip(QLocale().toString(at, QLocale::ShortFormat));
}

void AnalyserHeader::rebuildCards()
{
    // An item taken from the layout belongs to the caller, and deleting it does not delete its
    // widget, hence the two deletions. The stretch at the end has no widget; deleting null does
    // nothing.
    while (QLayoutItem *item = m_cardRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The list held pointers to the cards just deleted.
    m_cards.clear();
    // May be empty, in which case no card is marked as the current one.
    const std::optional<VolumeInfo> holding = m_usage.currentVolume();
    for (const VolumeInfo &volume : m_usage.volumes()) {
        auto *card = new VolumeCard(volume, holding && holding->url == volume.url, m_cardRow->parentWidget());
        // The handlers run long after this loop, so they capture copies of the address and the
        // volume, not references into the list.
        const FilePath url = volume.url;
        connect(card, &QAbstractButton::clicked, this, [this, url] { m_usage.open(url, true); });
        connect(card, &VolumeCard::infoRequested, this, [this, volume] { Q_EMIT detailsRequested(volume); });
        card->setContextMenuPolicy(Qt::CustomContextMenu);
        // The card is the context here, so the handler goes when a rebuild deletes the card. Each
        // request makes a new menu, which deletes itself on closing.
        connect(card, &QWidget::customContextMenuRequested, card, [this, card, volume, url](const QPoint &at) {
            auto *menu = new QMenu(card);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(Quillbrook::tr("Analisar este disco"), this, [this, url] { m_usage.open(url, true); });
            menu->addAction(
                Quillbrook::tr("Detalhes do disco…"), this, [this, volume] { Q_EMIT detailsRequested(volume); });
            menu->popup(card->mapToGlobal(at));
        });
        m_cardRow->addWidget(card);
        m_cards.append(card);
    }
    // Keeps the cards at the leading edge. The loop above removed the previous stretch with the
    // cards, so each rebuild adds one.
    m_cardRow->addStretch();
}

void AnalyserHeader::fillMenu()
{
    // Without this the choices would pile up with each opening.
    m_menu->clear();
    m_menu->addAction(Quillbrook::tr("Pasta pessoal"), this, [this] { m_usage.open(homeFolder(), true); });
    // The label names the folder at the time of filling, while the action asks the model again
    // when it is triggered.
    m_menu->addAction(Quillbrook::tr("Pasta atual (%1)").arg(ExplorerModel::displayName(m_model.currentURL())), this,
        [this] { m_usage.open(m_model.currentURL(), true); });
    m_menu->addSeparator();
    for (const VolumeInfo &volume : m_usage.volumes()) {
        const FilePath url = volume.url;
        m_menu->addAction(
            Quillbrook::tr("Disco inteiro: %1").arg(volume.name), this, [this, url] { m_usage.open(url, true); });
    }
    m_menu->addSeparator();
    m_menu->addAction(Quillbrook::tr("Escolher pasta…"), this, &AnalyserHeader::chooseFolder);
}

void AnalyserHeader::chooseFolder()
{
    // One dialog at a time: a second request while it is open does nothing.
    if (m_folderDialog)
        return;
    auto *dialog = new QFileDialog(window(), Quillbrook::tr("Escolher pasta"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // Qt's own dialog: only it shows "Analisar" on its button everywhere.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setDirectory(m_usage.root().toString());
    dialog->setLabelText(QFileDialog::Accept, Quillbrook::tr("Analisar"));
    m_folderDialog = dialog;
    // The dialog is a child of the window, not of the header, so it can outlive the header. The
    // guarded pointer turns null in that case and the result is dropped.
    const QPointer<AnalyserHeader> self(this);
    connect(dialog, &QFileDialog::finished, dialog, [self, dialog](int result) {
        if (!self)
            return;
        // Cleared whether the dialog was accepted or cancelled, since it deletes itself on
        // closing; a pointer left here would also block the next request.
        self->m_folderDialog = nullptr;
        const QStringList chosen = dialog->selectedFiles();
        if (result == QDialog::Accepted && !chosen.isEmpty() && !chosen.first().isEmpty())
            self->m_usage.open(FilePath::fromString(chosen.first()), true);
    });
    // Returns at once; the choice arrives through the finished handler above.
    dialog->open();
}

} // namespace qb
