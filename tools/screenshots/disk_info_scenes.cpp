/*
 * Takes three pictures of the disk-details sheet, the first with the data of the machine itself
 * and the other two with a made-up report. The first sheet is opened by setting a target on the
 * model, the second is built directly with a loader that returns the result of fixtureReport().
 * Both go through waitForReport() before a picture is taken, because a sheet is still loading just
 * after it opens. A wait that runs out or a picture that fails turns the result false, yet the
 * remaining steps still run.
 */
#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "views/pages/disk_info/disk_info_cards.h"
#include "views/pages/disk_info/disk_info_view.h"
#include "views/window/explorer_view.h"
#include "views/window/sheet_presenter.h"

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUuid>

namespace qb::scenes {

namespace {

// A machine with more than this one usually has: a disk whose nine partitions wrap the
// palette, an encrypted container of volumes, a failing disk and swap files.
DiskInfoReport fixtureReport()
{
    DiskInfoReport report;
    report.volumeName = QStringLiteral("Computador");
    report.volumeFields = {{QStringLiteral("Nome"), QStringLiteral("Computador")},
        {QStringLiteral("Montado em"), QStringLiteral("/")}, {QStringLiteral("Sistema de arquivos"), "ext4"},
        {QStringLiteral("Capacidade"), QStringLiteral("512,11 GB")},
        {QStringLiteral("Disponível"), QStringLiteral("201,3 GB")}};
    DiskInfoReport::PhysicalDisk nvme;
    nvme.id = QStringLiteral("nvme0n1");
    nvme.model = QStringLiteral("Samsung SSD 980 PRO 512GB");
    nvme.fields = {{QStringLiteral("Modelo"), nvme.model}, {QStringLiteral("Marca"), QStringLiteral("Samsung")},
        {QStringLiteral("Conexão"), QStringLiteral("NVMe")}, {QStringLiteral("Capacidade"), "512,11 GB"},
        {QStringLiteral("Saúde (SMART)"), QStringLiteral("⚠️ Falhando — faça backup agora")}};
    nvme.scheme = QStringLiteral("GUID (GPT)");
    nvme.size = 512'110'190'592;
    // Bytes per partition, in the order of their numbers. They add up to 511,110,190,592, which is
    // 1,000,000,000 less than nvme.size, and the third is zero to include a partition without a
    // size. Keep the sum within the disk's size when changing one.
    const qint64 sizes[] = {536'870'912, 1'073'741'824, 0, 2'000'000'000, 3'000'000'000, 4'000'000'000, 5'000'000'000,
        6'000'000'000, 489'499'577'856};
    // The bound must match the number of entries in sizes. Index 0 gives nvme0n1p1, the one with
    // the EFI name and type; index 8 gives nvme0n1p9.
    for (int i = 0; i < 9; ++i) {
        DiskInfoReport::Partition partition;
        partition.id = QStringLiteral("nvme0n1p%1").arg(i + 1);
        partition.name = i == 0 ? QStringLiteral("EFI") : QStringLiteral("Partição %1").arg(i + 1);
        partition.type = i == 0 ? QStringLiteral("Sistema EFI") : QStringLiteral("Linux");
        partition.size = sizes[i];
        nvme.partitions.push_back(partition);
    }
    // Turns the ninth partition, the one of 489,499,577,856 bytes, into the container. The
    // reference points into nvme.partitions, so append nothing to that list while it is in use.
    DiskInfoReport::Partition &container = nvme.partitions.back();
    container.name = QStringLiteral("Sistema");
    container.type = QStringLiteral("LUKS");
    container.containerID = QStringLiteral("luks-3f2a");
    container.containerFree = 12'000'000'000;
    // The last volume has size zero and no path, so the sheet also has to show a volume with those
    // values missing.
    container.volumes = {{QStringLiteral("vg-root"), QStringLiteral("root"), QStringLiteral("Sistema"), 120'000'000'000,
                             QStringLiteral("/"), true},
        {QStringLiteral("vg-home"), QStringLiteral("home"), QStringLiteral("Dados"), 180'000'000'000,
            QStringLiteral("/home"), true},
        {QStringLiteral("vg-swap"), QStringLiteral("swap"), QStringLiteral("VM"), 0, std::nullopt, false}};
    // Copies the disk into the report: changes to nvme or container after this line would not
    // reach the sheet.
    report.disks.push_back(nvme);
    report.swapFields = {{QStringLiteral("Em uso"), QStringLiteral("1,2 GB de 8 GB")}};
    // One swap file with a date and one without, to show both forms of the row.
    report.swapFiles = {{QStringLiteral("/swapfile"), 4'000'000'000, QDateTime(QDate(2026, 11, 3), QTime(9, 41))},
        {QStringLiteral("/var/swap/extra"), 4'000'000'000, std::nullopt}};
    report.activityFields = {{QStringLiteral("Lido desde a inicialização"), QStringLiteral("38,2 GB")},
        {QStringLiteral("Gravado desde a inicialização"), QStringLiteral("12,9 GB")},
        {QStringLiteral("Tempo desde a inicialização"), QStringLiteral("3 d 4 h")}};
    return report;
}

// Checks in steps of 50 ms, for at most about 30 seconds, whether the sheet has finished loading.
// A null sheet stays null for the whole loop, so it costs the full wait and then gives false. The
// sheet must stay alive during the wait.
bool waitForReport(const DiskInfoView *sheet)
{
    QDeadlineTimer limit(30000);
    while (!(sheet && !sheet->isLoading()) && !limit.hasExpired())
        settle(50);
    return sheet && !sheet->isLoading();
}

} // namespace

// The disk-details sheet over a tab: for "/" of the machine the scenes run on, as the
// sidebar asks for it, and for a fixture report scrolled to its partitions and to its
// swap files.
bool takeDiskInfoScenes(const QString &root, const QString &output)
{
    bool ok = true;
    ExplorerModel model(pathOf(root + "/Fotos e textos"));
    QMainWindow window;
    ExplorerView *view = showTabView(window, model, QSize(1100, 780));
    settle(100);
    // The view opens the sheet in answer to the model's target, so it is looked up through
    // view->sheets() afterwards rather than created here.
    model.setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), FilePath("/")});
    settle(100);
    ok = waitForReport(view->sheets().shown<DiskInfoView>()) && ok;
    ok = saveScreenArea(window, output, QStringLiteral("disk-info-root")) && ok;
    // Clears the target before the second sheet opens over the same window.
    model.setDiskInfoTarget(std::nullopt);

    const DiskInfoReport report = fixtureReport();
    // The loader holds its own copy of the report and ignores the path it is given.
    auto *sheet = new DiskInfoView(FilePath("/"), view, [report](const FilePath &) { return report; });
    // Closing also deletes the sheet, so the pointer must not be used after close() below.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
    ok = waitForReport(sheet) && ok;
    ok = saveScreenArea(window, output, QStringLiteral("disk-info-partitions")) && ok;
    if (auto *swap = sheet->findChild<SwapFilesGroup *>()) {
        swap->toggle()->setChecked(true);
        settle(100);
        // The scroll range is read after the wait, once the opened list of swap files has had time
        // to lengthen the content.
        if (auto *scroll = sheet->findChild<QScrollArea *>())
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    }
    ok = saveScreenArea(window, output, QStringLiteral("disk-info-swap-files")) && ok;
    sheet->close();
    return ok;
}

} // namespace qb::scenes
