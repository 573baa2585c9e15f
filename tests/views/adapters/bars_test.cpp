// What the address bar, the command bar's menus and the status bar show of a tab.
#include "model/explorer_model.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/translations.h"
#include "platform/texts/size_format.h"
#include "support/search_workers.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/address_crumbs.h"
#include "views/adapters/command_bar_menus.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/status_texts.h"

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qb;
using qb::test::TestDir;

namespace {

// Keeps the titles of the action entries of this one list. Notes and other kinds are skipped, and
// children are not entered, so the entries of a submenu are checked by passing its `children`.
QStringList titles(const QList<MenuEntry> &entries)
{
    QStringList list;
    for (const MenuEntry &entry : entries) {
        if (entry.kind == MenuEntry::Kind::action)
            list.append(entry.title);
    }
    return list;
}

// Picks an entry by its command id and runs it, as a click would. The ASSERT macros need a
// function that returns void, and a failure leaves only this helper: the calling test goes on with
// the model unchanged. A temporary menu may be passed, since it lives until the call ends.
void choose(const QList<MenuEntry> &entries, const QString &command)
{
    const MenuEntry *entry = findEntry(entries, command);
    ASSERT_NE(entry, nullptr) << command.toStdString();
    // An entry without anything to run fails here instead of being called.
    ASSERT_TRUE(entry->trigger);
    entry->trigger();
}

// An item made up in memory: nothing exists under /x, so it suits only code that reads the item's
// own fields.
FileItem fileOfSize(const QByteArray &name, std::optional<qint64> size)
{
    FileItem item;
    item.url = FilePath("/x/" + name);
    item.name = QString::fromUtf8(name);
    item.size = size;
    // Tests whether a size is present, not its value: a size of 0 still makes a file, and only
    // `std::nullopt` makes a folder.
    item.isDirectory = !size;
    return item;
}

// A search of `text` in `model` that has run to its end.
void searchToTheEnd(ExplorerModel &model, const QString &text)
{
    model.setResultsMergeDelay(1);
    model.setSearchText(text);
    model.runSearch();
    // The three waits build on each other: first the model reports the end, then the worker
    // threads finish, then the events already queued are handled. A caller that counts results
    // right after this helper sees a settled list. The long limit leaves room for the search over
    // thousands of files.
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isSearching(); }, 20000));
    ASSERT_TRUE(qb::test::waitForSearchWorkers());
    qb::test::processReadyEvents();
}

} // namespace

TEST(StatusTexts, ItemCountsAndTheSearchLimit)
{
    struct Row {
        qsizetype count;
        bool searchActive;
        const char *text;
    };
    // The limit is mentioned only when both conditions hold: 4999 with a search stays plain, and
    // so does 5000 without one, while 7000 with a search still counts as reached. Only 1 takes the
    // singular; 0 takes the plural.
    const Row rows[] = {
        {0, false, "0 itens"},
        {1, false, "1 item"},
        {2, true, "2 itens"},
        {4999, true, "4999 itens"},
        {5000, false, "5000 itens"},
        {5000, true, "5000 itens (limite atingido)"},
        {7000, true, "7000 itens (limite atingido)"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(status::itemCountText(row.count, row.searchActive), QString::fromUtf8(row.text)) << row.count;
}

TEST(StatusTexts, SelectionCountsAndSizeOnlyWithoutFolders)
{
    // The sizes are added before they are rounded for display: 1500 alone shows as 2 KB, and 1500
    // + 2,000,000 = 2,001,500 shows as 2 MB.
    const FileItem small = fileOfSize("a", 1500);
    const FileItem large = fileOfSize("b", 2'000'000);
    const FileItem folder = fileOfSize("c", std::nullopt);
    EXPECT_EQ(status::selectionText({small}), "1 item selecionado  2 KB");
    EXPECT_EQ(status::selectionText({small, large}), "2 itens selecionados  2 MB");
    // A folder has no size to add: the total would lie.
    EXPECT_EQ(status::selectionText({small, folder}), "2 itens selecionados");
    // An empty selection adds up to nothing, yet it shows no size, not even zero bytes.
    EXPECT_EQ(status::selectionText({}), "0 itens selecionados");
}

TEST(StatusTexts, SizesPastSixtyThreeBitsStaySaturatedNeverNegative)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Ten below the largest value, so adding the 100 of `more` would pass it by 90. Signed
    // overflow is undefined in C++, so the sum has to be limited before the addition, not
    // corrected after it.
    const FileItem huge = fileOfSize("a", largest - 10);
    const FileItem more = fileOfSize("b", 100);
    EXPECT_EQ(status::totalSize({huge, more}), largest);
    // The third item is added to a total that is already at the limit, which must hold there too.
    EXPECT_EQ(status::totalSize({huge, huge, huge}), largest);
    const QString text = status::selectionText({huge, more});
    // A minus sign would betray a total that wrapped around. The next check then ties the shown
    // size to the saturated value.
    EXPECT_FALSE(text.contains(u'-')) << text.toStdString();
    EXPECT_TRUE(text.endsWith(formatFileSize(largest))) << text.toStdString();
}

TEST(StatusTexts, TheModelsSelectionShowsTheListedItemsOnly)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "12345");
    const FilePath b = dir.createFile("b.txt", "123");
    const FilePath folder = dir.createDir("pasta");
    ExplorerModel model(dir.path());
    // The folder is listed asynchronously: counts and selection texts read before the listing is
    // in would describe an incomplete list.
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(status::itemCountText(model), "3 itens");
    model.setSelection({a, b});
    // The total comes from the files on disk: 5 bytes of "12345" and 3 of "123" make 8.
    EXPECT_EQ(status::selectionText(model), "2 itens selecionados  8 bytes");
    model.setSelection({a, folder});
    EXPECT_EQ(status::selectionText(model), "2 itens selecionados");
    // Selected, but no longer listed: counted as nothing, without a size.
    model.setSelection({dir / "gone.txt"});
    EXPECT_EQ(status::selectionText(model), "0 itens selecionados");
}

TEST(StatusTexts, OnlyACappedSearchSaysItReachedTheLimit)
{
    TestDir dir;
    // Twenty files more than a search may return. The plain listing shows all 5020 of them, while
    // the search, which matches each name, has to stop at 5000.
    for (int i = 0; i < ExplorerModel::maxSearchResults + 20; ++i)
        dir.createFile(QByteArray("arq") + QByteArray::number(i) + ".txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(status::itemCountText(model), "5020 itens");
    searchToTheEnd(model, QStringLiteral("arq"));
    // The search stays active after it has run to its end. The limit text depends on this state,
    // not on `isSearching()`, which is false by now.
    EXPECT_TRUE(model.isSearchActive());
    EXPECT_EQ(status::itemCountText(model), "5000 itens (limite atingido)");
}

TEST(CommandBarMenus, RelevanceIsOfferedOnlyDuringASearch)
{
    TestDir dir;
    dir.createFile("nota.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Without a search the menu starts with the fields to sort by and ends with the two
    // directions. The exact list also proves that relevance is absent.
    EXPECT_EQ(titles(commandBar::sortMenu(model)),
        QStringList({"Nome", "Data de modificação", "Tipo", "Tamanho", "Crescente", "Decrescente"}));
    searchToTheEnd(model, QStringLiteral("nota"));
    // The menu is a snapshot of the model, so it is built again after the search to see the added
    // entry. Relevance comes first and is already the checked field.
    const QList<MenuEntry> during = commandBar::sortMenu(model);
    EXPECT_EQ(titles(during).first(), "Relevância");
    EXPECT_EQ(findEntry(during, command::sortBy(SortField::relevance))->checked, true);

    // Choosing keeps the direction.
    model.setSortAscending(false);
    choose(commandBar::sortMenu(model), command::sortBy(SortField::size));
    EXPECT_EQ(model.sortField(), SortField::size);
    EXPECT_FALSE(model.sortAscending());
}

TEST(CommandBarMenus, ViewMenuChecksTheModeAndSwitchesHiddenItems)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setViewMode(ViewMode::largeIcons);
    // This list is kept and used again below, after the model has changed. Its entries act on the
    // model itself, so the model must outlive them.
    const QList<MenuEntry> entries = commandBar::viewMenu(model);
    EXPECT_EQ(findEntry(entries, command::viewMode(ViewMode::largeIcons))->checked, true);
    EXPECT_EQ(findEntry(entries, command::viewMode(ViewMode::details))->checked, false);
    EXPECT_EQ(findEntry(entries, command::viewMode(ViewMode::mediumIcons))->symbol, "square.grid.3x3");
    choose(entries, command::showHidden);
    EXPECT_TRUE(model.showHidden());
    // The second switch uses a rebuilt menu, the one offered while hidden items are shown, and has
    // to turn them off again.
    choose(commandBar::viewMenu(model), command::showHidden);
    EXPECT_FALSE(model.showHidden());
    // An entry of the first list still works, although two choices were made since it was built.
    choose(entries, command::viewMode(ViewMode::extraLargeIcons));
    EXPECT_EQ(model.viewMode(), ViewMode::extraLargeIcons);
}

TEST(CommandBarMenus, RevealTakesTheFolderItselfWhenNothingIsSelected)
{
    TestDir dir;
    const FilePath b = dir.createFile("b.txt");
    const FilePath a = dir.createFile("a.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    QList<QList<FilePath>> revealed;
    // Stands in for the real reveal and records each call. It holds `revealed` by reference, so
    // that list is declared before the menu that keeps the callback.
    const auto reveal = [&](const QList<FilePath> &items) { revealed.append(items); };
    const QList<MenuEntry> entries = commandBar::moreMenu(model, reveal);
    choose(entries, command::reveal);
    // Read when chosen, not when the menu was built.
    model.setSelection({b, a});
    choose(entries, command::reveal);
    // Fatal on purpose, because the next two checks index the list.
    ASSERT_EQ(revealed.size(), 2);
    // The first choice was made without a selection, so it reveals the folder on show.
    EXPECT_EQ(revealed[0], QList<FilePath>{dir.path()});
    // The files were created and selected as b, a but are handed over as a, b: the order of the
    // selection does not decide.
    EXPECT_EQ(revealed[1], QList<FilePath>({a, b}));
}

TEST(SearchOptionsMenu, FilterTokensReplaceTheirKeyWhole)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSearchTypingDelay(100000); // the text alone matters here
    struct Row {
        const char *language;
        const char *before;
        const char *token;
        const char *after;
    };
    // A token replaces the one with the same key, and a token with another key is added after a
    // space. Quoted values count as one piece: in `foto data:"semana passada"`, cutting at the
    // space would leave `passada"` behind when `data:hoje` takes its place. A text of blanks alone
    // is dropped, so the token gets no leading space.
    const Row rows[] = {
        {"pt-BR", "   ", "data:hoje", "data:hoje"},
        {"pt-BR", "", "tamanho:grande", "tamanho:grande"},
        {"pt-BR", "foto tipo:imagem", "tipo:pasta", "foto tipo:pasta"},
        {"pt-BR", "foto data:hoje", "data:\"semana passada\"", "foto data:\"semana passada\""},
        {"pt-BR", "foto data:\"semana passada\"", "data:hoje", "foto data:hoje"},
        {"pt-BR", "foto data:hoje", "tipo:pdf", "foto data:hoje tipo:pdf"},
        // In another language the English word is written, and replaces English words only.
        {"en", "foto type:image tipo:pdf", "tipo:pasta", "foto tipo:pdf type:folder"},
        {"en", "foto date:lastweek", "data:hoje", "foto date:today"},
    };
    for (const Row &row : rows) {
        // The language of a run: stored, then started with.
        setLanguage(QString::fromLatin1(row.language));
        installTranslations();
        model.setSearchText(QString::fromUtf8(row.before));
        // The menu is built after the language is in force, since its entries write words of that
        // language. The command id keeps the Portuguese token in both: under "en", the id of
        // `data:hoje` finds the entry that writes `date:today`.
        choose(commandBar::searchOptionsMenu(model), command::searchFilter(QString::fromUtf8(row.token)));
        EXPECT_EQ(model.searchText(), QString::fromUtf8(row.after)) << row.before << " + " << row.token;
    }
}

TEST(SearchOptionsMenu, TitlesTokensAndExamples)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const QList<MenuEntry> entries = commandBar::searchOptionsMenu(model);
    const MenuEntry *dates = findEntry(entries, command::searchDateMenu);
    ASSERT_NE(dates, nullptr);
    EXPECT_EQ(titles(dates->children),
        QStringList(
            {"Hoje", "Ontem", "Esta semana", "Semana passada", "Este mês", "Mês passado", "Este ano", "Ano passado"}));
    // The search starts from the top-level list, yet it finds an entry of the date submenu:
    // `findEntry` also looks into children. A value with a space carries its quotes in the id.
    EXPECT_NE(findEntry(entries, command::searchFilter(QStringLiteral("data:\"ano passado\""))), nullptr);
    EXPECT_EQ(findEntry(entries, command::searchFilter(QStringLiteral("tipo:zip")))->title, "Arquivo compactado");
    EXPECT_EQ(findEntry(entries, command::searchFilter(QStringLiteral("tamanho:minúsculo")))->title,
        "Minúsculo (0 \u2013 16 KB)");
    const MenuEntry *help = findEntry(entries, command::searchHelpMenu);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->children.size(), 7);
    EXPECT_EQ(help->children[1].title, "\"Velna\" \u2014 exatamente assim");
    EXPECT_EQ(help->children[6].title, "nome:  conteúdo:  ext:  tipo:  data:  tamanho:");
    // The help lines are there to be read: as notes, they are no actions to choose.
    for (const MenuEntry &line : help->children)
        EXPECT_EQ(line.kind, MenuEntry::Kind::note);
}

TEST(SearchOptionsMenu, StopIsOfferedWhileTheEngineRunsAndKeepsTheResults)
{
    TestDir dir;
    dir.createFile("nota.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSearchText(QStringLiteral("nota"));
    model.runSearch();
    // The run counts as started as soon as `runSearch` returns. Waiting here could let it finish,
    // and the stop entry would be gone.
    ASSERT_TRUE(model.isSearching());
    choose(commandBar::searchOptionsMenu(model), command::stopSearch);
    // Stopping ends the run but not the search: its page and its text remain. Only the stop entry
    // disappears, from the next menu built.
    EXPECT_FALSE(model.isSearching());
    EXPECT_TRUE(model.isSearchActive());
    EXPECT_EQ(model.searchText(), "nota");
    EXPECT_EQ(findEntry(commandBar::searchOptionsMenu(model), command::stopSearch), nullptr);
    // Nothing of the stopped run arrives later.
    ASSERT_TRUE(qb::test::waitForSearchWorkers());
    // With the workers done, the events they may have queued get time to be handled. A late result
    // that set the model searching again would show in the next check.
    qb::test::letTimePass(50);
    EXPECT_FALSE(model.isSearching());

    // Closing goes further than stopping: it clears the text and leaves the search, and with the
    // text gone the options button hides too.
    choose(commandBar::searchOptionsMenu(model), command::closeSearch);
    EXPECT_TRUE(model.searchText().isEmpty());
    EXPECT_FALSE(model.isSearchActive());
    EXPECT_FALSE(commandBar::showsSearchOptions(model));
}

TEST(SearchOptionsMenu, ShownForAnyTextAndTogglesWhereToSearch)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(commandBar::showsSearchOptions(model));
    // Two blanks are enough to show the options, although a filter chosen then would replace them
    // as if the text were empty.
    model.setSearchText(QStringLiteral("  "));
    EXPECT_TRUE(commandBar::showsSearchOptions(model));
    const QList<MenuEntry> entries = commandBar::searchOptionsMenu(model);
    EXPECT_EQ(findEntry(entries, command::searchSubfolders)->checked, true);
    // Both options start switched on, so one choice each turns them off. The two entries come from
    // the same list: the first choice does not spoil the second.
    choose(entries, command::searchSubfolders);
    choose(entries, command::searchContents);
    EXPECT_FALSE(model.searchSubfolders());
    EXPECT_FALSE(model.searchContents());
}

TEST(CommandBarMenus, EmptyTrashShowsInTheTrashAndNeedsSomethingListed)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(commandBar::showsEmptyTrash(model));
    model.navigate(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Showing the button and enabling it are separate questions: the place decides the first, the
    // listed items the second. The next check needs a Trash that is empty when the test gets here.
    EXPECT_TRUE(commandBar::showsEmptyTrash(model));
    EXPECT_FALSE(commandBar::canEmptyTrash(model));
    const FilePath doomed = dir.createFile("velho.txt");
    model.moveToTrash({doomed}, true);
    // The move runs in the background, and the list on show picks up the new item without another
    // navigation. Checking at once could still find it empty.
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.items().isEmpty(); }));
    EXPECT_TRUE(commandBar::canEmptyTrash(model));
}

TEST(AddressCrumbs, FoldersFromTheRootThenThePagesShown)
{
    TestDir dir;
    const FilePath inner = dir.createDir("dentro");
    ExplorerModel model(inner);
    EXPECT_TRUE(qb::test::waitForListing(model));
    const QList<AddressCrumb> crumbs = addressCrumbs(model);
    // In a plain folder there is one crumb per breadcrumb of the model. The size is needed again
    // below, to find the folder's crumb during a search.
    ASSERT_EQ(crumbs.size(), model.breadcrumbs().size());
    EXPECT_EQ(crumbs.first().folder, FilePath("/"));
    EXPECT_EQ(crumbs.last(), (AddressCrumb{QStringLiteral("dentro"), inner}));
    EXPECT_EQ(searchPlaceholder(model), "Pesquisar em dentro");

    model.showHomePage();
    // A page is not a folder, so its crumb has a title but no path to go to.
    EXPECT_EQ(addressCrumbs(model).last(), (AddressCrumb{QStringLiteral("Mesa de trabalho"), std::nullopt}));
    model.setShowHome(false);
    model.setSearchText(QStringLiteral("x"));
    model.runSearch();
    EXPECT_EQ(addressCrumbs(model).last(), (AddressCrumb{QStringLiteral("Resultados da pesquisa"), std::nullopt}));
    // The results page is added after the folders and replaces none of them: `dentro` keeps the
    // index it had before the search.
    EXPECT_EQ(addressCrumbs(model).at(crumbs.size() - 1).folder, inner);

    model.clearSearch();
    model.navigate(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(addressCrumbs(model).last().title, "Lixeira");
    model.navigate(FilePath("/"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The root is its own first and last crumb, so it must not appear twice.
    EXPECT_EQ(addressCrumbs(model).size(), 1);
}

TEST(AddressCrumbs, TheTrashIsARootOfItsOwn)
{
    TestDir dir;
    // Named after the test folder, so that no earlier trashed "pasta" takes the name.
    const QString name = QStringLiteral("pasta ") + dir.path().lastComponent();
    const FilePath folder = dir.createDir(name.toUtf8());
    dir.createDir(name.toUtf8() + "/sub");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.moveToTrash({folder}, true);
    // The move is asynchronous, and the path has to be gone from the folder before its place in
    // the Trash can be checked.
    ASSERT_TRUE(qb::test::waitUntil([&] { return !pathExists(folder); }));
    const FilePath trash = ExplorerModel::trashURL();
    const FilePath trashed = trash.child(name);
    const FilePath trashedSub = trashed.child(QByteArrayLiteral("sub"));
    // Confirms that the folder kept its name in the Trash and took its content along. The paths
    // expected below are built from that name.
    ASSERT_TRUE(pathExists(trashedSub));
    // A volume's trash is recognised by its layout alone.
    dir.createDir(".Trash-4242");
    dir.createDir(".Trash-4242/files");
    const FilePath album = dir.createDir(".Trash-4242/files/album");
    const FilePath photos = dir.createDir(".Trash-4242/files/album/fotos");

    struct Row {
        FilePath folder;
        QList<AddressCrumb> crumbs;
    };
    const AddressCrumb trashCrumb{QStringLiteral("Lixeira"), trash};
    // No crumb leads to the folders above the Trash. For `photos` the path holds
    // `.Trash-4242/files/album/fotos`, but the crumbs are only Lixeira, album and fotos. The first
    // one points to the same `trash` path in each row, even for a folder in a volume's trash.
    const Row rows[] = {
        {trash, {trashCrumb}},
        {trashed, {trashCrumb, {name, trashed}}},
        {trashedSub, {trashCrumb, {name, trashed}, {QStringLiteral("sub"), trashedSub}}},
        {photos, {trashCrumb, {QStringLiteral("album"), album}, {QStringLiteral("fotos"), photos}}},
    };
    for (const Row &row : rows) {
        model.navigate(row.folder);
        EXPECT_TRUE(qb::test::waitForListing(model));
        EXPECT_EQ(addressCrumbs(model), row.crumbs) << row.folder.toString().toStdString();
    }
    // A search inside the Trash still ends with its page.
    model.navigate(trashed);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSearchText(QStringLiteral("sub"));
    model.runSearch();
    // Read without waiting for results: the page's crumb is there once the search has started. It
    // follows the crumbs of the folder searched, which stay as they were.
    EXPECT_EQ(addressCrumbs(model),
        (QList<AddressCrumb>{trashCrumb, {name, trashed}, {QStringLiteral("Resultados da pesquisa"), std::nullopt}}));
    model.clearSearch();
}
