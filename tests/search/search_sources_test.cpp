// The two sources of a search on their own: the clause tests, the filter of the
// index's answers and the walk of the folder tree.
#include "search/search_sources.h"

#include "platform/fs/cancel_flag.h"

#include "support/mount_namespace.h"
#include "support/test_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qb;
using qb::test::TestDir;

namespace {

// Sets the query and the root and leaves the other options at their defaults. The tests below rely
// on those: subfolders and contents included, hidden entries left out. A test that needs something
// else changes the returned request.
SearchRequest requestFor(const char *text, const FilePath &root)
{
    SearchRequest request;
    request.query = SearchQuery::parse(QString::fromUtf8(text));
    request.root = root;
    return request;
}

// Keeps the batches apart in the order they were handed over, so a test can check their sizes as
// well as their contents; all() joins them when the split does not matter.
struct ScanRun {
    std::vector<QList<FileItem>> batches;
    QList<FileItem> all() const
    {
        QList<FileItem> items;
        for (const QList<FileItem> &batch : batches)
            items += batch;
        return items;
    }
};

ScanRun scan(const SearchRequest &request, ScanLimits limits = {})
{
    ScanRun run;
    CancelFlag cancelled;
    // The callback writes to the local run and takes no lock. That relies on scanTree making one
    // call at a time, even with several threads, and making none after it has returned.
    scanTree(request, limits, cancelled, [&](QList<FileItem> batch) { run.batches.push_back(std::move(batch)); });
    return run;
}

// Makes results comparable whatever order the walk found them in. Repeated entries are kept, so a
// duplicate shows up as a difference.
std::vector<QByteArray> sortedRelativePaths(const QList<FileItem> &items, const FilePath &root)
{
    std::vector<QByteArray> paths;
    // Cuts off the root and the slash after it: with the root /t/raiz, 7 bytes long, mid(8) turns
    // /t/raiz/sub/x into sub/x. The root must therefore have no trailing slash. Working on bytes
    // keeps names that are not valid UTF-8 intact.
    for (const FileItem &item : items)
        paths.push_back(item.url.bytes().mid(root.bytes().size() + 1));
    // The order is by bytes, so expected lists must put a leading dot before letters and capitals
    // before small letters.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

TEST(SearchClauses, TheWalkAndTheIndexTestTermsDifferently)
{
    struct Row {
        const char *query;
        const char *name;
        bool byWalk;
        bool byIndexWithContents;
        bool byIndexWithoutContents;
    };
    // The walk knows nothing but the name, so it needs a name match for each clause. The index may
    // have matched the contents: "orcamento" on "notas.txt" is accepted with contents on and
    // refused with them off. An explicit conteudo: is accepted either way. For "relatorio notas"
    // the name meets one clause, and the other can be owed to the contents.
    const Row rows[] = {
        {"relatorio", "Relatório anual.pdf", true, true, true},
        // The index may have found the word in the contents.
        {"orcamento", "notas.txt", false, true, false}, {"conteudo:orcamento", "notas.txt", false, true, true},
        {"nome:orcamento", "notas.txt", false, false, false},
        // A wildcard describes a name, never contents.
        {"*.pdf", "notas.txt", false, false, false}, {"*.pdf", "notas.pdf", true, true, true},
        {"relatorio OR notas", "notas.txt", true, true, true}, {"relatorio notas", "notas.txt", false, true, false},
        {"tipo:pdf", "qualquer.txt", true, true, true}, // no clauses: the filters decide
    };
    for (const Row &row : rows) {
        const SearchQuery query = SearchQuery::parse(QString::fromUtf8(row.query));
        const QString name = QString::fromUtf8(row.name);
        EXPECT_EQ(namePassesClauses(query, name), row.byWalk) << row.query << " / " << row.name;
        EXPECT_EQ(indexAnswerPassesClauses(query, name, true), row.byIndexWithContents)
            << row.query << " / " << row.name;
        EXPECT_EQ(indexAnswerPassesClauses(query, name, false), row.byIndexWithoutContents)
            << row.query << " / " << row.name;
    }
}

TEST(IndexAnswers, OnlyEntriesBelowTheRootThatStillExistAndPass)
{
    TestDir dir;
    const FilePath root = dir.createDir("raiz");
    const FilePath direct = dir.createFile("raiz/relatorio.txt");
    dir.createDir("raiz/sub");
    // This file lies directly in raiz. Its answer arrives as raiz/sub/../relatorio2.txt, so it
    // must count as a direct entry once the path is standardized, or the run without subfolders
    // would lose it.
    const FilePath nested = dir.createFile("raiz/relatorio2.txt");
    const FilePath deep = dir.createFile("raiz/sub/relatorio3.txt");
    const FilePath outside = dir.createFile("relatorio-fora.txt");
    // Its path begins with the same characters as the root's, so comparing text alone would take
    // it for an entry of raiz. The test for "below" has to respect the slash.
    const FilePath sibling = dir.createFile("raiz2-relatorio.txt");

    SearchRequest request = requestFor("relatorio", root);
    const std::vector<FilePath> answers{
        root,
        direct,
        FilePath(root.bytes() + "/sub/../relatorio2.txt"), // standardized on the way
        deep,
        outside,
        sibling,
        root.child(QByteArray("sumiu-relatorio.txt")), // gone since it was indexed
        direct,
    };
    QList<FileItem> kept = keptIndexAnswers(answers, request);
    // Of the eight answers, the root itself, the two files outside it and the vanished one are
    // dropped. The order of the remaining four is that of the answers.
    ASSERT_EQ(kept.size(), 4);
    EXPECT_EQ(kept[0].url, direct);
    EXPECT_EQ(kept[1].url, nested);
    EXPECT_EQ(kept[2].url, deep);
    EXPECT_EQ(kept[3].url, direct); // repeats are the receiver's business
    EXPECT_GT(kept[0].relevance, 0);

    // This removes the one file inside sub. The repeated answer remains, which is why
    // relatorio.txt is expected twice.
    request.includeSubfolders = false;
    kept = keptIndexAnswers(answers, request);
    EXPECT_EQ(
        sortedRelativePaths(kept, root), (std::vector<QByteArray>{"relatorio.txt", "relatorio.txt", "relatorio2.txt"}));
}

TEST(IndexAnswers, HiddenBelowTheRootIsDroppedButAHiddenRootIsNot)
{
    TestDir dir;
    const FilePath hiddenRoot = dir.createDir(".oculta");
    dir.createDir(".oculta/.interna");
    dir.createDir(".oculta/pasta");
    // Hidden entries can appear at two places: the file itself, or a folder on the way to it, as
    // .interna is for nota.txt. The dot of the root's own name must not count, or nothing here
    // would be kept.
    const std::vector<FilePath> answers{
        dir.createFile(".oculta/nota.txt"),
        dir.createFile(".oculta/.nota.txt"),
        dir.createFile(".oculta/.interna/nota.txt"),
        dir.createFile(".oculta/pasta/nota.txt"),
    };
    SearchRequest request = requestFor("nota", hiddenRoot);
    EXPECT_EQ(sortedRelativePaths(keptIndexAnswers(answers, request), hiddenRoot),
        (std::vector<QByteArray>{"nota.txt", "pasta/nota.txt"}));
    request.showHidden = true;
    EXPECT_EQ(keptIndexAnswers(answers, request).size(), 4);
}

TEST(IndexAnswers, ContentMatchesKeepTheirNameAndStillPassTheFilters)
{
    TestDir dir;
    // Sizes of 5 and 5000 bytes, on either side of the 1024 that "<1kb" stands for. Neither name
    // contains "orcamento", so both get past the clause solely as possible content matches.
    const std::vector<FilePath> answers{
        dir.createFile("notas.txt", "12345"), dir.createFile("grande.txt", QByteArray(5000, 'x'))};
    SearchRequest request = requestFor("orcamento tamanho:<1kb", dir.path());
    const QList<FileItem> kept = keptIndexAnswers(answers, request);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].name, QStringLiteral("notas.txt"));
    // A record kept without a name match has the lowest score above zero, so it sorts below those
    // whose name matched.
    EXPECT_EQ(kept[0].relevance, 1);
    // With contents off, the clause has to be met by the name, and the small file is dropped as
    // well.
    request.includeContents = false;
    EXPECT_TRUE(keptIndexAnswers(answers, request).isEmpty());
}

TEST(SearchWalk, FindsNamesEverywhereBelowTheRootWithoutFollowingSymlinks)
{
    TestDir dir;
    // The three bytes of content are checked below as the size in the record.
    dir.createFile("Relat\xc3\xb3rio.pdf", "abc");
    dir.createDir("a");
    dir.createDir("a/b");
    dir.createDir("a/b/c");
    dir.createFile("a/b/c/relatorio fundo.txt");
    dir.createFile("a/relat\xf3rio-latin1.txt"); // not valid UTF-8: shown with a replacement character
    dir.createFile("a/outro.txt");
    dir.createDir("fora");
    dir.createDir("fora/relatorios");
    dir.createFile("fora/relatorios/relatorio-dentro.txt");
    // The target is relative to the folder of the link, so from a/ it leads to fora/relatorios at
    // the top.
    dir.createSymlink("../fora/relatorios", "a/atalho-relatorios");
    dir.createSymlink("..", "a/b/volta"); // a loop, if it were followed

    const QList<FileItem> found = scan(requestFor("relat", dir.path())).all();
    // The file in fora/relatorios is listed once, by its real path. Had the walk gone through the
    // link, it would appear a second time below a/atalho-relatorios.
    EXPECT_EQ(sortedRelativePaths(found, dir.path()),
        (std::vector<QByteArray>{"Relat\xc3\xb3rio.pdf", "a/atalho-relatorios", "a/b/c/relatorio fundo.txt",
            "a/relat\xf3rio-latin1.txt", "fora/relatorios", "fora/relatorios/relatorio-dentro.txt"}));
    const auto pdf =
        std::find_if(found.begin(), found.end(), [](const FileItem &item) { return item.name.endsWith(u".pdf"); });
    // The iterator is dereferenced next, so a missing entry must end the test here.
    ASSERT_NE(pdf, found.end());
    EXPECT_EQ(pdf->size, 3);
    EXPECT_GT(pdf->relevance, 0);
    // The link to a folder is listed as the folder it leads to, but not walked into.
    const auto link = std::find_if(
        found.begin(), found.end(), [](const FileItem &item) { return item.name == u"atalho-relatorios"; });
    ASSERT_NE(link, found.end());
    EXPECT_TRUE(link->isDirectory);
}

TEST(SearchWalk, HiddenFoldersBelowTheRootAreSkippedAndAHiddenRootIsSearched)
{
    TestDir dir;
    // The root's own name starts with a dot, while the hidden file and folder below it are what
    // the walk has to leave out.
    const FilePath root = dir.createDir(".config-projeto");
    dir.createFile(".config-projeto/nota.txt");
    dir.createFile(".config-projeto/.nota-oculta.txt");
    dir.createDir(".config-projeto/.git");
    dir.createFile(".config-projeto/.git/nota.txt");
    dir.createDir(".config-projeto/pasta");
    dir.createFile(".config-projeto/pasta/nota.txt");

    SearchRequest request = requestFor("nota", root);
    EXPECT_EQ(sortedRelativePaths(scan(request).all(), root), (std::vector<QByteArray>{"nota.txt", "pasta/nota.txt"}));
    request.showHidden = true;
    // The folder .git does not match "nota" itself and so is not listed, but with hidden entries
    // shown it is walked and its file is found.
    EXPECT_EQ(sortedRelativePaths(scan(request).all(), root),
        (std::vector<QByteArray>{".git/nota.txt", ".nota-oculta.txt", "nota.txt", "pasta/nota.txt"}));
}

TEST(SearchWalk, WithoutSubfoldersOnlyDirectEntriesAreFound)
{
    TestDir dir;
    dir.createFile("nota.txt");
    dir.createDir("notas");
    dir.createFile("notas/nota.txt");
    SearchRequest request = requestFor("nota", dir.path());
    // The folder notas is still reported, since its own name matches; the file inside it is not
    // reached.
    request.includeSubfolders = false;
    EXPECT_EQ(sortedRelativePaths(scan(request).all(), dir.path()), (std::vector<QByteArray>{"nota.txt", "notas"}));
}

TEST(SearchWalk, ContentTermsAndFiltersAreLeftToTheIndexAndTheRecord)
{
    TestDir dir;
    // The word stands in both the name and the contents, yet a conteudo: term finds nothing: the
    // walk does not search contents and does not take the name in their place.
    dir.createFile("orcamento.txt", "orcamento");
    dir.createFile("orcamento.pdf");
    dir.createDir("orcamentos");
    EXPECT_TRUE(scan(requestFor("conteudo:orcamento", dir.path())).all().isEmpty());
    // Three names match the word, and the kind filter then leaves the pdf: the text file and the
    // folder drop out on their records.
    EXPECT_EQ(sortedRelativePaths(scan(requestFor("orcamento tipo:pdf", dir.path())).all(), dir.path()),
        (std::vector<QByteArray>{"orcamento.pdf"}));
    // Without clauses every entry is a candidate for the filters.
    EXPECT_EQ(sortedRelativePaths(scan(requestFor("tipo:pasta", dir.path())).all(), dir.path()),
        (std::vector<QByteArray>{"orcamentos"}));
}

TEST(SearchWalk, HandsOverFullAndLateBatchesAndStopsAtTheCap)
{
    TestDir dir;
    for (int i = 0; i < 25; ++i)
        dir.createFile("nota" + QByteArray::number(i));
    // With 60 seconds allowed per batch, size alone decides when one is handed over. The 25 hits
    // come as 10, 10 and a last batch of 5, which must go out although it is not full.
    ScanLimits limits;
    limits.batchSize = 10;
    limits.batchAgeMs = 60'000;
    ScanRun run = scan(requestFor("nota", dir.path()), limits);
    ASSERT_EQ(run.batches.size(), 3u);
    EXPECT_EQ(run.batches[0].size(), 10);
    EXPECT_EQ(run.batches[1].size(), 10);
    EXPECT_EQ(run.batches[2].size(), 5);

    // The cap counts hits over the whole walk, not per batch: a full batch of 10 and then 2 more.
    limits.maxMatches = 12;
    run = scan(requestFor("nota", dir.path()), limits);
    EXPECT_EQ(run.all().size(), 12);

    // A slow tree with few hits must not keep them until its end: a hit found too
    // long after the last hand-over goes out at once, however small its batch.
    limits.maxMatches = 5000;
    limits.batchSize = 1000;
    // The time since the last hand-over is at least 0 and so exceeds -1 at each hit. That gives 25
    // batches of one, although the batch size of 1000 is far from reached.
    limits.batchAgeMs = -1; // every hit is found "too late"
    run = scan(requestFor("nota", dir.path()), limits);
    EXPECT_EQ(run.batches.size(), 25u);
    EXPECT_EQ(run.all().size(), 25);
}

TEST(SearchWalk, SeveralThreadsFindWhatOneFindsAndKeepToTheCap)
{
    TestDir dir;
    // Twelve folders with 15 files directly and 15 in fundo give 360 hits, spread so that several
    // threads have folders to share. The folder names do not contain "nota" and add nothing to the
    // count.
    for (int folder = 0; folder < 12; ++folder) {
        const QByteArray name = "pasta" + QByteArray::number(folder);
        dir.createDir(name);
        dir.createDir(name + "/fundo");
        for (int file = 0; file < 15; ++file) {
            dir.createFile(name + "/nota" + QByteArray::number(file));
            dir.createFile(name + "/fundo/nota" + QByteArray::number(file));
        }
    }
    ScanLimits limits;
    // 360 is not a multiple of 7, so hits are left over after the full batches and must be
    // delivered too.
    limits.batchSize = 7;
    limits.walkThreads = 1;
    const std::vector<QByteArray> alone =
        sortedRelativePaths(scan(requestFor("nota", dir.path()), limits).all(), dir.path());
    ASSERT_EQ(alone.size(), 12u * 30u);
    for (const int threads : {2, 4, 8}) {
        limits.walkThreads = threads;
        // Has to be set again on each round, because the previous one left the cap at 50.
        limits.maxMatches = 5000;
        EXPECT_EQ(sortedRelativePaths(scan(requestFor("nota", dir.path()), limits).all(), dir.path()), alone)
            << threads << " threads";
        limits.maxMatches = 50;
        // Which 50 hits are found may differ between runs with several threads, so just their
        // number and the absence of repeats are checked.
        const std::vector<QByteArray> capped =
            sortedRelativePaths(scan(requestFor("nota", dir.path()), limits).all(), dir.path());
        EXPECT_EQ(capped.size(), 50u) << threads << " threads";
        // Compares neighbours, which is enough to find a repeat because the paths are sorted.
        EXPECT_EQ(std::adjacent_find(capped.begin(), capped.end()), capped.end()) << "a result twice";
    }
}

TEST(SearchWalk, ACancelledWalkDeliversNothingMore)
{
    TestDir dir;
    for (int i = 0; i < 50; ++i)
        dir.createFile("nota" + QByteArray::number(i));
    // Calls scanTree directly rather than through scan(), whose flag stays out of the test's
    // reach.
    CancelFlag cancelled;
    ScanLimits limits;
    limits.batchSize = 10;
    limits.batchAgeMs = 60'000;
    int delivered = 0;
    // The first batch of 10 sets the flag from inside the callback. The other 40 files must then
    // not arrive, neither as full batches nor as a remainder at the end.
    scanTree(requestFor("nota", dir.path()), limits, cancelled, [&](QList<FileItem> batch) {
        delivered += int(batch.size());
        cancelled.cancel();
    });
    EXPECT_EQ(delivered, 10);
}

TEST(SearchWalk, AFolderThatCannotBeOpenedFindsNothing)
{
    TestDir dir;
    // The folder was not created. The walk has to end normally with no hits, not fail.
    EXPECT_TRUE(scan(requestFor("x", dir / "sumiu")).all().isEmpty());
}

TEST(SearchWalk, StaysOutOfOtherVolumesAndRemoteFileSystems)
{
    struct Mount {
        const char *path;
        const char *type;
    };
    const Mount table[] = {{"/", "ext4"}, {"/home", "btrfs"}, {"/media/ana/PENDRIVE", "vfat"},
        {"/run/media/ana/Fotos", "ext4"}, {"/mnt/backup", "xfs"}, {"/mnt/backup/rede", "nfs4"},
        {"/home/ana/servidor", "fuse.sshfs"}, {"/home/ana/windows", "fuseblk"}, {"/home/ana/nuvem", "cifs"},
        {"/home/ana/ram", "tmpfs"}, {"/srv/dados", "ext4"}};
    std::vector<MountPoint> mounts;
    // The entries differ in path and file system type; the other fields hold the same values
    // throughout.
    for (const Mount &mount : table)
        mounts.push_back({FilePath(mount.path), mount.type, 0, "x", "rw"});
    const std::vector<FilePath> volumes = ScanLimits::standardVolumeFolders();
    struct Row {
        const char *root;
        std::vector<QByteArray> skipped;
    };
    // From "/", mounts in the volume folders and those of type nfs4, fuse.sshfs, fuseblk and cifs
    // are skipped, while /home, /home/ana/ram and /srv/dados are walked although they are mounts
    // too. From /mnt, the xfs volume is searched and the nfs4 one inside it is not. A root that is
    // itself such a mount is searched. The lists are compared in order, and that is the order of
    // the mount table.
    const Row rows[] = {{"/",
                            {"/media/ana/PENDRIVE", "/run/media/ana/Fotos", "/mnt/backup", "/mnt/backup/rede",
                                "/home/ana/servidor", "/home/ana/windows", "/home/ana/nuvem"}},
        {"/home/ana", {"/home/ana/servidor", "/home/ana/windows", "/home/ana/nuvem"}},
        // Starting in a volume, or in the folder of volumes, searches them; a remote
        // file system below still stalls, so it stays out.
        {"/media", {}}, {"/media/ana/PENDRIVE", {}}, {"/mnt", {"/mnt/backup/rede"}},
        {"/mnt/backup", {"/mnt/backup/rede"}}, {"/mnt/backup/rede", {}}, {"/home/ana/servidor", {}}, {"/srv", {}}};
    for (const Row &row : rows) {
        std::vector<QByteArray> skipped;
        for (const FilePath &path : mountsSkippedBySearch(FilePath(row.root), mounts, volumes))
            skipped.push_back(path.bytes());
        EXPECT_EQ(skipped, row.skipped) << row.root;
    }
}

TEST(SearchWalk, AVolumeMountedInTheVolumesFolderIsSearchedOnlyFromInside)
{
    // A true result ends the test in this process, so the mounts below are made just where the
    // call returned false.
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    dir.createDir("media");
    dir.createDir("media/pendrive");
    dir.createDir("casa");
    dir.createDir("casa/ram");
    // The folders to mount on must exist first. Locals are destroyed in reverse order, so both
    // SmallFileSystem objects go before the TestDir that holds their folders.
    const qb::test::SmallFileSystem pendrive(dir / "media/pendrive", 1 << 20);
    const qb::test::SmallFileSystem ram(dir / "casa/ram", 1 << 20);
    // Without the mounts these would be ordinary folders, and the file in pendrive would rightly
    // be found, so the checks below would mean nothing.
    ASSERT_TRUE(pendrive.isMounted() && ram.isMounted());
    // Created after mounting, so that the file lies on the mounted file system; one made earlier
    // would be covered by the mount.
    dir.createFile("media/pendrive/alvo-no-pendrive.txt");
    dir.createFile("casa/ram/alvo-na-ram.txt");
    dir.createFile("casa/alvo-em-casa.txt");
    dir.createSymlink(".", "atalho"); // the root reached through a link skips the same

    ScanLimits limits;
    // Makes the test's own media folder the place for volumes. The file system at casa/ram is a
    // mount as well but lies outside it, so it must be searched like a plain folder.
    limits.volumeFolders = {dir / "media"};
    // The results must carry the root as it was given, link included, because sortedRelativePaths
    // cuts off exactly the length of that root.
    for (const FilePath &root : {dir.path(), dir / "atalho"}) {
        EXPECT_EQ(sortedRelativePaths(scan(requestFor("alvo", root), limits).all(), root),
            (std::vector<QByteArray>{"casa/alvo-em-casa.txt", "casa/ram/alvo-na-ram.txt"}))
            << root.c_str();
    }
    // Starting at the folder of volumes or in the volume itself lifts the restriction, and both
    // roots lead to the same single file.
    for (const FilePath &root : {dir / "media", dir / "media/pendrive"}) {
        const QList<FileItem> found = scan(requestFor("alvo", root), limits).all();
        ASSERT_EQ(found.size(), 1) << root.c_str();
        EXPECT_EQ(found.front().url, dir / "media/pendrive/alvo-no-pendrive.txt");
    }
}
