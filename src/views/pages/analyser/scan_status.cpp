/*
 * Shows a running scan in two forms, a centred view and a thin strip, both reading the same
 * DiskUsageModel. Each fills its labels once when built and again on the model's signals, and its
 * button calls cancelScan on the model directly. Neither keeps scan figures of its own, so the
 * model must outlive them both.
 */
#include "views/pages/analyser/scan_status.h"

#include "disk/disk_usage_model.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/pages/analyser/elided_label.h"
#include "views/widgets/activity_spinner.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb {

QString progressCounts(const DiskUsageModel &usage)
{
    // Both values go into one arg call, which replaces %1 and %2 in a single pass. The two widgets
    // share this text and so count alike.
    return Quillbrook::tr("%1 arquivos — %2")
        .arg(analyser::countText(usage.progress().files), formatFileSize(usage.progress().bytes));
}

ScanningView::ScanningView(DiskUsageModel &usage, QWidget *parent) : QWidget(parent), m_usage(usage)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->addStretch();
    auto *spinner = new ActivitySpinner(32, this);
    layout->addWidget(spinner, 0, Qt::AlignHCenter);
    m_title = new QLabel(this);
    m_title->setFont(analyser::headlineFont(m_title->font()));
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    m_counts = new QLabel(this);
    m_counts->setAlignment(Qt::AlignCenter);
    followPalette(*m_counts, QPalette::WindowText, theme::secondaryText);
    layout->addWidget(m_counts);
    m_path = new ElidedLabel(Qt::ElideMiddle, this);
    m_path->setFont(analyser::sizedFont(m_path->font(), m_path->font().pointSizeF() * 0.85));
    m_path->setAlignment(Qt::AlignCenter);
    // The path changes as the scan moves on. The limits keep a short one from shrinking the label
    // below 320 and a long one from widening it past 520, where the label cuts the middle out.
    m_path->setMaximumWidth(520);
    m_path->setMinimumWidth(320);
    followPalette(*m_path, QPalette::WindowText, theme::secondaryText);
    layout->addWidget(m_path, 0, Qt::AlignHCenter);
    m_cancel = new QPushButton(Quillbrook::tr("Cancelar"), this);
    connect(m_cancel, &QPushButton::clicked, &m_usage, &DiskUsageModel::cancelScan);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    layout->addStretch();
    // The title depends on the root, the counts and the path on the progress. Looping over the
    // signals works because both have the same signature; one with other parameters would need its
    // own connect.
    for (auto signal : {&DiskUsageModel::progressChanged, &DiskUsageModel::rootChanged})
        connect(&m_usage, signal, this, &ScanningView::refresh);
    refresh();
}

void ScanningView::refresh()
{
    m_title->setText(Quillbrook::tr("Analisando %1…").arg(analyser::scanTarget(m_usage.root())));
    m_counts->setText(progressCounts(m_usage));
    m_path->setFullText(m_usage.progress().currentPath.toString());
}

RefreshBar::RefreshBar(DiskUsageModel &usage, QWidget *parent) : QWidget(parent), m_usage(usage)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(10);
    row->addWidget(new ActivitySpinner(14, this));
    m_text = new QLabel(this);
    m_text->setFont(analyser::sizedFont(m_text->font(), 12));
    row->addWidget(m_text);
    row->addStretch();
    m_stop = new QPushButton(Quillbrook::tr("Parar"), this);
    connect(m_stop, &QPushButton::clicked, &m_usage, &DiskUsageModel::cancelScan);
    row->addWidget(m_stop);
    // Serves both the connection and the first fill. The strip names no folder, so it has no need
    // to follow rootChanged as ScanningView does.
    const auto refresh = [this] {
        m_text->setText(Quillbrook::tr("Atualizando a análise… %1").arg(progressCounts(m_usage)));
    };
    connect(&m_usage, &DiskUsageModel::progressChanged, this, refresh);
    refresh();
}

void RefreshBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The window colour comes first, so that the 8% accent tints it and not whatever lies under
    // the strip.
    painter.fillRect(rect(), theme::windowBackground(palette()));
    painter.fillRect(rect(), theme::withOpacity(theme::accent(palette()), 0.08f));
}

} // namespace qb
