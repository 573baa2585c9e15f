// The entries of the context menus for a file, a folder, several items, the Trash and
// a search, and what a few of them do.
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "desk/quick_access_store.h"
#include "platform/fs/file_status.h"
#include "platform/trash/trash.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/file_context_menu.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Checks the context menus by building a list of entries for a set of addresses, comparing titles
// in order, then triggering some entries and reading the effect back from the tab, the pin store
// or a started program. An empty set of addresses gives the background menu, a filled one the menu
// of those items. A list is a snapshot, so a test builds the menu again after changing something.
// The fixture supplies a listed folder, an empty clipboard and a PATH without programs, and the
// tests share the process-wide pin store. Where the tab lists or searches, a test waits before it
// relies on the rows.
const QString divider = QStringLiteral("—");

// The titles of the entries, a divider as "—".
QStringList titles(const QList<MenuEntry> &entries)
{
    QStringList list;
    // Submenus are not entered: their entries sit in `children`, which a test passes here
    // separately.
    for (const MenuEntry &entry : entries)
        list.append(entry.kind == MenuEntry::Kind::divider ? divider : entry.title);
    return list;
}

// A folder with "sub", "notes.txt", "photo.jpg" and "Fotos.ZIP". PATH holds only an
// empty folder, so no share program of this machine shows up unasked.
struct MenuFolder {
    // The directory member already exists when this body runs, so the files are in place before
    // the fixture's tab, declared later, starts to list them.
    MenuFolder()
    {
        dir.createDir("sub");
        dir.createFile("notes.txt", "n");
        // The content is no image, so an image entry offered for this file cannot come from
        // decoding it.
        dir.createFile("photo.jpg", "not really");
        dir.createFile("Fotos.ZIP", "z");
    }
    TestDir dir;
};

// PATH and the clipboard belong to the whole process, so the constructor sets both to a known
// state for each test and the destructor puts PATH back, even after a failed assertion. A test may
// change PATH itself without restoring it.
class FileContextMenuTest : public ::testing::Test {
protected:
    FileContextMenuTest() : savedPath(qgetenv("PATH"))
    {
        qputenv("PATH", programs.path().bytes());
        QGuiApplication::clipboard()->clear();
    }
    ~FileContextMenuTest() override { qputenv("PATH", savedPath); }
    // A fatal assertion cannot stand in a constructor, so the wait is here; if it fails,
    // googletest skips the test body.
    void SetUp() override { ASSERT_TRUE(qb::test::waitForListing(*model)); }

    // Reads `model` at the time of the call, so a test that replaces the tab gets menus for the
    // new one. The builder is a temporary, so the entries are triggered after it has gone, while
    // the tab must still be alive.
    QList<MenuEntry> menu(const QSet<FilePath> &urls) const
    {
        return FileContextMenu(*model, QuickAccessStore::shared(), urls).entries();
    }

    QByteArray savedPath;
    TestDir programs;
    MenuFolder folder;
    // The order of these members matters: the reference needs `folder`, and the tab needs `dir`.
    // Destruction runs backwards, so the tab goes before its directory is removed.
    TestDir &dir = folder.dir;
    std::unique_ptr<ExplorerModel> model = std::make_unique<ExplorerModel>(dir.path());
};

} // namespace

TEST_F(FileContextMenuTest, BackgroundMenuOfAFolder)
{
    const QList<MenuEntry> entries = menu({});
    EXPECT_EQ(titles(entries),
        (QStringList{"Exibir", "Classificar por", "Atualizar", divider, "Colar", "Novo", divider, "Copiar caminho",
            "Abrir no Terminal", "Analisar uso do disco desta pasta", "Propriedades", "Mostrar na pasta"}));
    // The command bar's menus, check marks and all.
    EXPECT_EQ(titles(findEntry(entries, command::viewMenu)->children),
        (QStringList{"Detalhes", "Ícones extra grandes", "Ícones grandes", "Ícones médios", divider, "Itens ocultos",
            "Abrir fotos e vídeos no Quillbrook"}));
    EXPECT_EQ(titles(findEntry(entries, command::sortMenu)->children),
        (QStringList{
            "Classificar por", "Nome", "Data de modificação", "Tipo", "Tamanho", "Ordem", "Crescente", "Decrescente"}));
    EXPECT_EQ(findEntry(entries, command::viewMode(model->viewMode()))->checked, true);
    EXPECT_EQ(titles(findEntry(entries, command::newMenu)->children), (QStringList{"Pasta", "Documento de texto"}));
    // Nothing on the clipboard: "Colar" shows, disabled.
    EXPECT_FALSE(findEntry(entries, command::paste)->enabled);

    // The trigger acts on the live tab, while `entries` keeps the state it was built with; that is
    // why the results are read from the model.
    findEntry(entries, command::viewMode(ViewMode::largeIcons))->trigger();
    EXPECT_EQ(model->viewMode(), ViewMode::largeIcons);
    findEntry(entries, command::sortBy(SortField::size))->trigger();
    EXPECT_EQ(model->sortField(), SortField::size);
}

TEST_F(FileContextMenuTest, ItemMenuOfOneFolder)
{
    const FilePath sub = dir / "sub";
    // The store is shared beyond this test, so the folder is unpinned first to make the menu start
    // with the pin entry.
    QuickAccessStore::shared().unpin(sub);
    const QList<MenuEntry> entries = menu({sub});
    EXPECT_EQ(titles(entries),
        (QStringList{"Abrir", "Abrir em nova aba", "Analisar uso do disco", "Visualização Rápida",
            "Fixar no Acesso rápido", divider, "Recortar", "Copiar", "Copiar caminho", divider, "Renomear",
            "Mostrar na pasta", "Abrir no Terminal", divider, "Compactar para arquivo ZIP", divider, "Excluir", divider,
            "Propriedades"}));
    EXPECT_TRUE(findEntry(entries, command::moveToTrash)->destructive);

    findEntry(entries, command::pin)->trigger();
    // A count of 1 also rules out a second pin of the same folder.
    EXPECT_EQ(QuickAccessStore::shared().pinned().count(sub), 1);
    // Pinned under an address with dot components, the folder is still recognised.
    QuickAccessStore::shared().unpin(sub);
    // The path goes into "sub", back out and in again, so it names the same folder with different
    // bytes. Comparing raw bytes would offer to pin it a second time.
    QuickAccessStore::shared().pin(FilePath(dir.path().bytes() + "/./sub/../sub"));
    const QList<MenuEntry> pinned = menu({sub});
    const MenuEntry *unpin = findEntry(pinned, command::unpin);
    ASSERT_NE(unpin, nullptr);
    EXPECT_EQ(unpin->title, "Desafixar do Acesso rápido");
    unpin->trigger();
    // Unpinning by the plain address must remove the pin stored under the dotted one.
    EXPECT_FALSE(QuickAccessStore::shared().isPinned(sub));
}

TEST_F(FileContextMenuTest, ItemMenuOfAZipFileIgnoresTheExtensionsCase)
{
    // "Extrair tudo" appears for an upper-case extension, and the file holds just the letter "z",
    // so the content does not decide it.
    const QList<MenuEntry> entries = menu({dir / "Fotos.ZIP"});
    EXPECT_EQ(titles(entries),
        (QStringList{"Abrir", "Abrir com", "Visualização Rápida", divider, "Recortar", "Copiar", "Copiar caminho",
            divider, "Renomear", "Adicionar aos Favoritos", "Mostrar na pasta", "Abrir no Terminal", divider,
            "Compactar para arquivo ZIP", "Extrair tudo", divider, "Excluir", divider, "Propriedades"}));
    // The favourite entry toggles and says so next time.
    findEntry(entries, command::toggleFavorite)->trigger();
    // Built again because the title is fixed when the entries are made; the first list would still
    // offer to add the favourite.
    const QList<MenuEntry> again = menu({dir / "Fotos.ZIP"});
    EXPECT_EQ(findEntry(again, command::toggleFavorite)->title, "Remover dos Favoritos");
}

TEST_F(FileContextMenuTest, ItemMenuOfAnImageOffersTheViewerAndAnUnknownAddressCountsAsAFile)
{
    EXPECT_NE(findEntry(menu({dir / "photo.jpg"}), command::openInViewer), nullptr);
    EXPECT_EQ(findEntry(menu({dir / "notes.txt"}), command::openInViewer), nullptr);

    // No such file was created. The menu still has the entries of a file, "open with" and the
    // favourite toggle, and lacks the new tab entry that a folder gets.
    const QList<MenuEntry> unknown = menu({dir / "not-listed"});
    EXPECT_NE(findEntry(unknown, command::openWithMenu), nullptr);
    EXPECT_NE(findEntry(unknown, command::toggleFavorite), nullptr);
    EXPECT_EQ(findEntry(unknown, command::openInNewTab), nullptr);
}

TEST_F(FileContextMenuTest, ItemMenuOfSeveralItemsLeavesOutTheOneItemEntries)
{
    // An image and an archive together: neither the viewer entry nor "Extrair tudo" remains, and
    // the rename title carries the count, 2.
    const QList<MenuEntry> entries = menu({dir / "photo.jpg", dir / "Fotos.ZIP"});
    EXPECT_EQ(titles(entries),
        (QStringList{"Abrir", "Visualização Rápida", divider, "Recortar", "Copiar", "Copiar caminho", divider,
            "Renomear 2 itens…", "Mostrar na pasta", divider, "Compactar para arquivo ZIP", divider, "Excluir", divider,
            "Propriedades"}));

    // Renaming several asks for the batch sheet over exactly these items.
    findEntry(entries, command::rename)->trigger();
    // Must stop the test when no batch is set, since the next line dereferences it.
    ASSERT_TRUE(model->batchRename());
    EXPECT_EQ(model->batchRename()->items.size(), 2);
}

TEST_F(FileContextMenuTest, MenusInTheTrash)
{
    FilePath trashed;
    // A false result means success here; the file's new address in the Trash is written to
    // `trashed`, which the item menu below needs.
    ASSERT_FALSE(moveToTrash(dir / "notes.txt", &trashed));
    // Replaces the fixture's tab. The wait in SetUp covered the old one, so this one needs its
    // own.
    model = std::make_unique<ExplorerModel>(ExplorerModel::trashURL());
    ASSERT_TRUE(qb::test::waitForListing(*model));

    const QStringList background = titles(menu({}));
    const qsizetype analyse = background.indexOf("Analisar uso do disco desta pasta");
    // indexOf gives -1 for a missing title, and the slice taken from there would compare the wrong
    // entries.
    ASSERT_GE(analyse, 0);
    EXPECT_EQ(background.mid(analyse, 3),
        (QStringList{"Analisar uso do disco desta pasta", "Esvaziar Lixeira…", "Propriedades"}));
    const QList<MenuEntry> items = menu({trashed});
    EXPECT_EQ(titles(items).mid(0, 2), (QStringList{"Abrir", "Tirar da Lixeira…"}));
    // The temporary list lives until the end of this statement, long enough for the trigger. What
    // is checked is the tab's request for confirmation, not an emptied Trash.
    findEntry(menu({}), command::emptyTrash)->trigger();
    EXPECT_TRUE(model->confirmEmptyTrash());
}

TEST_F(FileContextMenuTest, MenusDuringASearch)
{
    model->setSearchText(QStringLiteral("notes"));
    model->runSearch();
    // Waiting just for the search to end would also accept one that found nothing, so results are
    // required too.
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model->isSearching() && !model->searchResults().isEmpty(); }));

    const QList<MenuEntry> background = menu({});
    // Compared with a folder's background menu, "Colar", "Novo" and the divider after them are
    // gone.
    EXPECT_EQ(titles(background),
        (QStringList{"Exibir", "Classificar por", "Atualizar", divider, "Copiar caminho", "Abrir no Terminal",
            "Analisar uso do disco desta pasta", "Propriedades", "Mostrar na pasta"}));
    // Index 0 is the heading, so relevance takes the place that "Nome" has outside a search.
    EXPECT_EQ(titles(findEntry(background, command::sortMenu)->children).at(1), "Relevância");

    const FilePath notes = dir / "notes.txt";
    const QList<MenuEntry> items = menu({notes});
    EXPECT_EQ(titles(items).mid(0, 3), (QStringList{"Abrir", "Abrir local do arquivo", "Abrir com"}));
    // It ends the search, shows the folder and selects the file.
    findEntry(items, command::openEnclosingFolder)->trigger();
    EXPECT_FALSE(model->isSearchActive());
    EXPECT_EQ(model->currentURL(), dir.path());
    EXPECT_EQ(model->selection(), QSet<FilePath>{notes});
}

TEST_F(FileContextMenuTest, RevealShowsTheItemsSelectedOnTheirFolder)
{
    model->navigate(dir / "sub");
    EXPECT_TRUE(qb::test::waitForListing(*model));
    const QList<MenuEntry> background = menu({});
    findEntry(background, command::reveal)->trigger();
    // There is no wait after the trigger: the address and the selection must be in place as soon
    // as it returns.
    EXPECT_EQ(model->currentURL(), dir.path());
    EXPECT_EQ(model->selection(), QSet<FilePath>{dir / "sub"});

    // The window's way, when it gives one.
    QList<FilePath> revealed;
    // With a callback given, the entry hands it the items. `revealed` is captured by reference and
    // so must outlive the trigger.
    FileContextMenu custom(*model, QuickAccessStore::shared(), {dir / "notes.txt"},
        [&](const QList<FilePath> &items) { revealed = items; });
    findEntry(custom.entries(), command::reveal)->trigger();
    EXPECT_EQ(revealed, QList<FilePath>{dir / "notes.txt"});
}

// In a window, the tab the items were chosen in stays: search results and a plain
// listing alike open a tab per folder with its items selected.
TEST_F(FileContextMenuTest, RevealInAWindowOpensATabPerFolderWithItsItemsSelected)
{
    // Its name also contains "notes", so the search below has two results, one in each folder.
    const FilePath older = dir.createFile("sub/notes-old.txt", "o");
    struct Case {
        const char *name;
        bool search;
    };
    for (const Case &shown : {Case{"plain listing", false}, Case{"search results", true}}) {
        SCOPED_TRACE(shown.name);
        // A new window for each case, so the tab counts below start from one.
        TabsModel window;
        ExplorerModel *tab = window.selected();
        tab->navigate(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(*tab));
        if (shown.search) {
            tab->setSearchText(QStringLiteral("notes"));
            tab->runSearch();
            ASSERT_TRUE(qb::test::waitUntil([&] { return !tab->isSearching() && tab->searchResults().size() == 2; }));
        }
        // Differs from the three items of the menu, so a reveal that touched this tab's own
        // selection would show.
        tab->setSelection({dir / "notes.txt"});
        FileContextMenu items(*tab, QuickAccessStore::shared(), {older, dir / "notes.txt", dir / "photo.jpg"});
        findEntry(items.entries(), command::reveal)->trigger();

        // The original tab plus one for each of the two folders; the parent folder's tab comes
        // before that of "sub", and the last one opened is the selected one.
        ASSERT_EQ(window.tabs().size(), 3);
        EXPECT_EQ(window.tabs().at(0), tab);
        EXPECT_EQ(tab->currentURL(), dir.path());
        EXPECT_EQ(tab->isSearchActive(), shown.search);
        EXPECT_EQ(tab->selection(), QSet<FilePath>{dir / "notes.txt"});
        EXPECT_EQ(window.tabs().at(1)->currentURL(), dir.path());
        EXPECT_EQ(window.tabs().at(1)->selection(), (QSet<FilePath>{dir / "notes.txt", dir / "photo.jpg"}));
        EXPECT_FALSE(window.tabs().at(1)->isSearchActive());
        EXPECT_EQ(window.tabs().at(2)->currentURL(), dir / "sub");
        EXPECT_EQ(window.tabs().at(2)->selection(), QSet<FilePath>{older});
        EXPECT_EQ(window.selectedID(), window.tabs().at(2)->id());
        // Still selected once the new tabs have listed their folders.
        ASSERT_TRUE(qb::test::waitUntil([&] { return window.tabs().at(2)->currentItems().size() == 1; }));
        EXPECT_EQ(window.tabs().at(2)->selection(), QSet<FilePath>{older});

        // The background entry: the folder itself, selected in a tab on its parent.
        FileContextMenu background(*tab, QuickAccessStore::shared(), {});
        findEntry(background.entries(), command::reveal)->trigger();
        ASSERT_EQ(window.tabs().size(), 4);
        EXPECT_EQ(window.tabs().at(3)->currentURL(), dir.path().parent());
        EXPECT_EQ(window.tabs().at(3)->selection(), QSet<FilePath>{dir.path()});
    }
}

TEST_F(FileContextMenuTest, OpenWithListsTheDefaultThenTwentyFiveOthersByName)
{
    std::vector<ApplicationInfo> applications;
    // Added from 30 down to 1, the reverse of the expected order, so the sorting is really
    // exercised. Titles are padded to two digits, the identifiers are not: 7 gives "app7.desktop"
    // and "App 07".
    for (int index = 30; index >= 1; --index)
        applications.push_back(
            {QStringLiteral("app%1.desktop").arg(index), QStringLiteral("App %1").arg(index, 2, 10, QChar(u'0')), {}});
    applications.push_back({QStringLiteral("lower.desktop"), QStringLiteral("aardvark"), {}});
    const ApplicationInfo preferred{QStringLiteral("app7.desktop"), QStringLiteral("App 07"), {}};
    const QList<MenuEntry> entries =
        FileContextMenu::openWithEntries(*model, dir / "notes.txt", preferred, applications);

    const QStringList names = titles(entries);
    // The default and a divider, the others up to the limit, then a divider and "Outro…": 2 + 25 +
    // 2 = 29.
    ASSERT_EQ(names.size(), 2 + FileContextMenu::maxOtherApplications + 2);
    EXPECT_EQ(names.first(), "App 07 (padrão)");
    EXPECT_EQ(names.at(1), divider);
    // Code-unit order: every upper-case name before "aardvark", which is cut off.
    EXPECT_EQ(names.at(2), "App 01");
    // The default is not repeated among the others: "App 01" to "App 06" fill indexes 2 to 7, so
    // index 8 is "App 08". With 25 places the list ends at "App 26".
    EXPECT_EQ(names.at(8), "App 08");
    EXPECT_FALSE(names.contains("aardvark"));
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{divider, "Outro…"}));

    const QList<MenuEntry> none = FileContextMenu::openWithEntries(*model, dir / "notes.txt", std::nullopt, {});
    EXPECT_EQ(titles(none), (QStringList{divider, "Outro…"}));
}

TEST_F(FileContextMenuTest, OpenWithAnApplicationHandsItTheFilesBytes)
{
    qputenv("PATH", savedPath); // the stand-in application's script needs the usual tools
    const qb::test::FakeApplication editor(QStringLiteral("Editor"), {QStringLiteral("text/plain")});
    // The lone byte 0xE9 is not valid UTF-8, so a name passed through a QString would come out
    // changed and the application would get a path that does not exist.
    const FilePath odd = dir.createFile(QByteArray("caf\xe9.txt"), "x");
    const QList<MenuEntry> entries = menu({odd});
    const MenuEntry *openWith = findEntry(entries, command::openWithMenu);
    ASSERT_NE(openWith, nullptr);
    ASSERT_EQ(titles(openWith->children).first(), "Editor (padrão)");
    openWith->children.first().trigger();
    const auto starts = editor.waitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts.front().contains(odd.bytes()));
}

TEST_F(FileContextMenuTest, ShareOffersOnlyTheProgramsThisMachineHasAndPassesTheFilesBytes)
{
    // With an empty folder as PATH the share entry is missing altogether, not shown disabled.
    EXPECT_EQ(findEntry(menu({dir / "notes.txt"}), command::shareMenu), nullptr);

    // A stand-in for xdg-email (the desktop's mail program cannot run here): it records
    // its arguments, one a line.
    const FilePath record = programs / "record";
    // Written into the one folder on PATH, so the next menu finds it. The shell is named by its
    // full path, so it starts despite that PATH.
    qb::test::writeScript(programs, "xdg-email",
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.bytes() + "'\n");
    // Besides the byte that is not UTF-8, the name begins with a dash. The program is expected to
    // get the whole path, which an option parser cannot take for "-r".
    const FilePath odd = dir.createFile(QByteArray("-r\xe9sum\xe9.txt"), "x");
    const QList<MenuEntry> entries = menu({odd});
    const MenuEntry *share = findEntry(entries, command::shareMenu);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(titles(share->children), QStringList{"E-mail"});
    share->children.first().trigger();
    const QByteArray expected = "--attach\n" + odd.bytes() + "\n";
    // The shell creates the record before writing to it, so its existence is not enough; the wait
    // goes on until the content is complete.
    EXPECT_TRUE(qb::test::waitUntil([&] { return pathExists(record) && TestDir::readFile(record) == expected; }));
    EXPECT_FALSE(model->alertMessage());
}
