/*
 * Builds the command bar's menus as lists of entries, each pairing a command identifier and a
 * translated label with a lambda that calls back into the model. Check marks and optional entries
 * are decided from the model's state while a list is built; the lambdas run later, when an entry
 * is triggered. They hold a plain pointer to the model, so the model must outlive the entries. The
 * small predicates at the end decide when the search options and the Trash command are offered,
 * and the command rules reuse the Trash ones.
 */
#include "views/adapters/command_bar_menus.h"

#include "items/sort_field.h"
#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/file_context_menu.h"

#include <algorithm>

namespace qb::commandBar {

namespace {

// One filter choice: `title` is the untranslated source text, which filterEntries() translates,
// while `token` is search syntax that goes to the model as it stands.
struct FilterRow {
    const char *title;
    QString token;
};

// Turns each row into an action whose identifier and effect both come from its token, so two rows
// with the same token would share one command identifier.
QList<MenuEntry> filterEntries(ExplorerModel &model, const QList<FilterRow> &rows)
{
    QList<MenuEntry> entries;
    ExplorerModel *tab = &model;
    for (const FilterRow &row : rows) {
        // The lambda needs its own copy of the token, because the rows are a temporary list that
        // is gone by the time an entry is triggered.
        const QString token = row.token;
        entries.append(MenuEntry::action(
            command::searchFilter(token), Quillbrook::tr(row.title), [tab, token] { tab->applySearchFilter(token); }));
    }
    return entries;
}

// A date token whose value is a phrase: the phrase in straight double quotes.
QString quotedDate(const QString &phrase)
{
    // For example, the phrase "semana passada" becomes data:"semana passada", with the quotes as
    // part of the token.
    return QStringLiteral("data:\"") + phrase + u'"';
}

} // namespace

void makeNewFolder(ExplorerModel &model)
{
    model.newFolder(Quillbrook::tr("Nova pasta"));
}

void makeNewTextDocument(ExplorerModel &model)
{
    // The extension is passed apart from the translated name, so a translation cannot change it.
    model.newFile(Quillbrook::tr("Novo Documento de Texto"), QStringLiteral("txt"));
}

QList<MenuEntry> newMenu(ExplorerModel &model)
{
    ExplorerModel *tab = &model;
    return {
        MenuEntry::action(command::newFolder, Quillbrook::tr("Pasta"), [tab] { makeNewFolder(*tab); })
            .withSymbol(QStringLiteral("folder.badge.plus")),
        MenuEntry::action(
            command::newTextDocument, Quillbrook::tr("Documento de texto"), [tab] { makeNewTextDocument(*tab); })
            .withSymbol(QStringLiteral("doc.text")),
    };
}

QList<MenuEntry> sortMenu(ExplorerModel &model)
{
    ExplorerModel *tab = &model;
    QList<MenuEntry> entries{MenuEntry::section(Quillbrook::tr("Classificar por"))};
    // Read once, so all the fields are compared with the same value. If it is relevance while no
    // search is active, no field is checked, because that entry is skipped below.
    const SortField current = model.sortField();
    for (SortField field :
        {SortField::relevance, SortField::name, SortField::modified, SortField::kind, SortField::size}) {
        // Relevance only means something for search results.
        if (field == SortField::relevance && !model.isSearchActive())
            continue;
        entries.append(MenuEntry::choice(
            command::sortBy(field), title(field), field == current, [tab, field] { tab->setSortField(field); }));
    }
    // The two order entries are checked from opposite sides of one flag, so exactly one is marked.
    // Each sets a fixed order rather than toggling, so choosing the marked one asks for the same
    // order again.
    const bool ascending = model.sortAscending();
    entries.append(MenuEntry::section(Quillbrook::tr("Ordem")));
    entries.append(MenuEntry::choice(
        command::sortAscending, Quillbrook::tr("Crescente"), ascending, [tab] { tab->setSortAscending(true); }));
    entries.append(MenuEntry::choice(
        command::sortDescending, Quillbrook::tr("Decrescente"), !ascending, [tab] { tab->setSortAscending(false); }));
    return entries;
}

QString viewModeSymbol(ViewMode mode)
{
    switch (mode) {
    case ViewMode::details:
        return QStringLiteral("list.bullet");
    case ViewMode::extraLargeIcons:
        return QStringLiteral("rectangle.grid.1x2");
    case ViewMode::largeIcons:
        return QStringLiteral("square.grid.2x2");
    case ViewMode::mediumIcons:
        return QStringLiteral("square.grid.3x3");
    }
    // Reached only by a value outside the cases above. The switch has no default label, which lets
    // the compiler warn when a mode is added without a symbol.
    return {};
}

QList<MenuEntry> viewMenu(ExplorerModel &model)
{
    ExplorerModel *tab = &model;
    QList<MenuEntry> entries;
    for (ViewMode mode : allViewModes) {
        entries.append(MenuEntry::choice(command::viewMode(mode), title(mode), model.viewMode() == mode, [tab, mode] {
            tab->setViewMode(mode);
        }).withSymbol(viewModeSymbol(mode)));
    }
    entries.append(MenuEntry::divider());
    // The lambda captures this value and sets its opposite, so the outcome is fixed when the menu
    // is built: an entry shown checked always turns hidden items off, even if the setting changed
    // in between. The viewer entry below works the same way.
    const bool hidden = model.showHidden();
    entries.append(MenuEntry::choice(
        command::showHidden, Quillbrook::tr("Itens ocultos"), hidden, [tab, hidden] { tab->setShowHidden(!hidden); }));
    const bool inViewer = model.openMediaInViewer();
    entries.append(MenuEntry::choice(command::openMediaInViewer, Quillbrook::tr("Abrir fotos e vídeos no Quillbrook"),
        inViewer, [tab, inViewer] { tab->setOpenMediaInViewer(!inViewer); }));
    return entries;
}

QList<MenuEntry> moreMenu(ExplorerModel &model, std::function<void(const QList<FilePath> &)> reveal)
{
    ExplorerModel *tab = &model;
    // The fallback must be in place before the entry below copies `reveal`, since calling an empty
    // std::function throws.
    if (!reveal)
        reveal = [tab](const QList<FilePath> &items) { revealInTab(*tab, items); };
    return {
        MenuEntry::action(command::selectAll, Quillbrook::tr("Selecionar tudo"), [tab] { tab->selectAll(); }),
        MenuEntry::action(command::clearSelection, Quillbrook::tr("Limpar seleção"), [tab] { tab->setSelection({}); }),
        MenuEntry::divider(),
        MenuEntry::action(
            command::copyPath, Quillbrook::tr("Copiar caminho"), [tab] { tab->copyPaths(tab->selection()); }),
        MenuEntry::action(command::reveal, Quillbrook::tr("Mostrar na pasta"),
            [tab, reveal] {
                QList<FilePath> items(tab->selection().cbegin(), tab->selection().cend());
                // Sorting gives `reveal` a fixed order that does not depend on how the selection
                // iterates.
                std::sort(items.begin(), items.end());
                // With nothing selected the current folder itself is shown, so `reveal` never
                // receives an empty list.
                if (items.isEmpty())
                    items.append(tab->currentURL());
                reveal(items);
            }),
        MenuEntry::action(
            command::openInTerminal, Quillbrook::tr("Abrir no Terminal"), [tab] { tab->openInTerminal(); }),
        MenuEntry::action(command::analyseDiskUsage, Quillbrook::tr("Analisar uso do disco desta pasta"),
            [tab] { tab->showDiskUsage(tab->currentURL()); }),
        MenuEntry::action(command::showMonitor, Quillbrook::tr("Abrir o Monitor"), [tab] { tab->showMonitorPage(); }),
    };
}

QList<MenuEntry> searchOptionsMenu(ExplorerModel &model)
{
    ExplorerModel *tab = &model;
    // Both switches are captured as they stand now, and their entries set the opposite, as in
    // viewMenu().
    const bool subfolders = model.searchSubfolders();
    const bool contents = model.searchContents();
    QList<MenuEntry> entries{
        MenuEntry::section(Quillbrook::tr("Local")),
        MenuEntry::choice(command::searchSubfolders, Quillbrook::tr("Todas as subpastas"), subfolders,
            [tab, subfolders] { tab->setSearchSubfolders(!subfolders); }),
        MenuEntry::choice(command::searchContents, Quillbrook::tr("Conteúdo dos arquivos"), contents,
            [tab, contents] { tab->setSearchContents(!contents); }),
    };
    // QT_TRANSLATE_NOOP only marks a title for the translation tools; filterEntries() does the
    // lookup. The tokens are not translated and stay the same in every interface language. Values
    // of two words go through quotedDate().
    entries.append(MenuEntry::submenu(command::searchDateMenu, Quillbrook::tr("Data de modificação"),
        filterEntries(model,
            {
                {QT_TRANSLATE_NOOP("Quillbrook", "Hoje"), QStringLiteral("data:hoje")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Ontem"), QStringLiteral("data:ontem")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Esta semana"), QStringLiteral("data:semana")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Semana passada"), quotedDate(QStringLiteral("semana passada"))},
                {QT_TRANSLATE_NOOP("Quillbrook", "Este mês"), QStringLiteral("data:mês")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Mês passado"), quotedDate(QStringLiteral("mês passado"))},
                {QT_TRANSLATE_NOOP("Quillbrook", "Este ano"), QStringLiteral("data:ano")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Ano passado"), quotedDate(QStringLiteral("ano passado"))},
            })));
    // Label and token may differ: "Arquivo compactado" applies tipo:zip and "Aplicativo" applies
    // tipo:app. Rewording a label therefore leaves the filter unchanged.
    entries.append(MenuEntry::submenu(command::searchKindMenu, Quillbrook::tr("Tipo"),
        filterEntries(model,
            {
                {QT_TRANSLATE_NOOP("Quillbrook", "Pasta"), QStringLiteral("tipo:pasta")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Documento"), QStringLiteral("tipo:documento")},
                {QT_TRANSLATE_NOOP("Quillbrook", "PDF"), QStringLiteral("tipo:pdf")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Imagem"), QStringLiteral("tipo:imagem")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Vídeo"), QStringLiteral("tipo:vídeo")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Música"), QStringLiteral("tipo:música")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Arquivo compactado"), QStringLiteral("tipo:zip")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Aplicativo"), QStringLiteral("tipo:app")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Código-fonte"), QStringLiteral("tipo:código")},
            })));
    // The ranges in the labels are display text only. The model receives just the name, such as
    // tamanho:pequeno, so editing the numbers here does not change which files match.
    entries.append(MenuEntry::submenu(command::searchSizeMenu, Quillbrook::tr("Tamanho"),
        filterEntries(model,
            {
                {QT_TRANSLATE_NOOP("Quillbrook", "Vazio (0 KB)"), QStringLiteral("tamanho:vazio")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Minúsculo (0 – 16 KB)"), QStringLiteral("tamanho:minúsculo")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Pequeno (16 KB – 1 MB)"), QStringLiteral("tamanho:pequeno")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Médio (1 – 128 MB)"), QStringLiteral("tamanho:médio")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Grande (128 MB – 1 GB)"), QStringLiteral("tamanho:grande")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Enorme (1 – 4 GB)"), QStringLiteral("tamanho:enorme")},
                {QT_TRANSLATE_NOOP("Quillbrook", "Gigantesco (> 4 GB)"), QStringLiteral("tamanho:gigantesco")},
            })));
    // These entries are given only a text, with neither a command identifier nor an action.
    entries.append(MenuEntry::submenu(command::searchHelpMenu, Quillbrook::tr("Como pesquisar"),
        {
            MenuEntry::note(Quillbrook::tr("Velna — nome contém, sem diferenciar maiúsculas")),
            MenuEntry::note(Quillbrook::tr("\"Velna\" — exatamente assim")),
            MenuEntry::note(Quillbrook::tr(".pfx  ou  *.pfx — por extensão")),
            MenuEntry::note(Quillbrook::tr("rel*2026  foto?.jpg — curingas")),
            MenuEntry::note(Quillbrook::tr("contrato OR proposta — um ou outro")),
            MenuEntry::note(Quillbrook::tr("contrato -rascunho — excluir palavra")),
            MenuEntry::note(Quillbrook::tr("nome:  conteúdo:  ext:  tipo:  data:  tamanho:")),
        }));
    entries.append(MenuEntry::divider());
    // Checked while building, so the stop entry reflects the search's state when the menu opened;
    // closing the search is offered either way.
    if (model.isSearching()) {
        entries.append(
            MenuEntry::action(command::stopSearch, Quillbrook::tr("Parar pesquisa"), [tab] { tab->stopSearch(); }));
    }
    entries.append(
        MenuEntry::action(command::closeSearch, Quillbrook::tr("Fechar pesquisa"), [tab] { tab->clearSearch(); }));
    return entries;
}

bool showsSearchOptions(const ExplorerModel &model)
{
    return !model.searchText().isEmpty();
}

bool showsEmptyTrash(const ExplorerModel &model)
{
    // Only the disk usage page rules the command out here. Any other page still passes while the
    // current location is the Trash, so a caller that needs the file list must test the page
    // itself.
    return model.currentURL() == ExplorerModel::trashURL() && model.page() != ExplorerModel::Page::diskUsage;
}

bool canEmptyTrash(const ExplorerModel &model)
{
    // A listing refused for lack of permission may have no items although the Trash holds some, so
    // an empty list alone does not disable the command.
    return !model.items().isEmpty() || model.loadErrorIsPermission();
}

} // namespace qb::commandBar
