/*
 * Builds the row of navigation buttons, path box and search box, and ties it to the model in both
 * directions: clicks and typing call the model, and the model's change signals rebuild the crumbs
 * or refresh the search box. The path box is a stack of two pages, crumbs and text field, and
 * m_editingPath says which is meant to show. Keys and focus changes of both text fields pass
 * through one eventFilter(), which handles Escape, the highlight of the boxes and the end of an
 * edit.
 */
#include "views/window/address_bar.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/adapters/address_crumbs.h"
#include "views/adapters/command_ids.h"
#include "views/widgets/theme.h"
#include "views/widgets/activity_spinner.h"
#include "views/window/address_parts.h"
#include "views/window/command_registry.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/tool_button.h"
#include "views/widgets/theme_following.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTimer>

namespace qb {

namespace {

QLabel *symbolLabel(const QString &symbol, int side, QWidget &parent)
{
    return new SymbolLabel(symbol, side, theme::secondaryText, &parent);
}

// A text field drawn inside a FramedBox: no frame or background of its own.
QLineEdit *plainField(QWidget &parent)
{
    auto *field = new QLineEdit(&parent);
    field->setFrame(false);
    // Only Base is made transparent, in a copy of the field's palette, so the background painted
    // by the box shows through while the other colours stay.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    return field;
}

// One crumb: the chevron, then the folder's button or the page's label.
QWidget *makeCrumb(const AddressCrumb &crumb, ExplorerModel &model, QWidget &parent)
{
    auto *item = new QWidget(&parent);
    // As wide as its text: room the row does not need goes to the area after it.
    item->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel *chevron = symbolLabel(QStringLiteral("chevron.right"), 10, *item);
    chevron->setContentsMargins(3, 0, 3, 0);
    layout->addWidget(chevron);
    if (crumb.folder) {
        auto *button = new LabelButton({}, crumb.title, 5, item);
        // Copied for the click handler: the crumb belongs to the list that showCrumbs() walks,
        // which is gone by the time of a click.
        const FilePath folder = *crumb.folder;
        QObject::connect(button, &QAbstractButton::clicked, &model, [&model, folder] { model.navigate(folder); });
        layout->addWidget(button);
    } else {
        auto *label = new QLabel(crumb.title, item);
        // The same 5 pixels at each side as the padding of the folder buttons, so that both kinds
        // of crumb are spaced alike.
        label->setContentsMargins(5, 0, 5, 0);
        layout->addWidget(label);
    }
    item->setObjectName(crumb.title);
    return item;
}

} // namespace

AddressBar::AddressBar(ExplorerModel &model, CommandRegistry &commands, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(4);
    m_back = commands.action(QLatin1String(command::goBack));
    m_forward = commands.action(QLatin1String(command::goForward));
    m_up = commands.action(QLatin1String(command::goUp));
    m_reload = commands.action(QLatin1String(command::reload));
    for (QAction *action : {m_back, m_forward, m_up, m_reload}) {
        // The symbol is read from the action once, here; a later change of that property does not
        // reach the button.
        auto *button = new ToolButton(action->property("symbol").toString(), false, this);
        button->setDefaultAction(action);
        row->addWidget(button);
    }
    QWidget *pathBox = makePathBox();
    row->addSpacing(4);
    row->addWidget(pathBox, 1);
    row->addWidget(makeSearchBox());

    for (auto signal :
        {&ExplorerModel::currentURLChanged, &ExplorerModel::pageChanged, &ExplorerModel::isSearchActiveChanged})
        connect(&m_model, signal, this, &AddressBar::showCrumbs);
    for (auto signal :
        {&ExplorerModel::searchTextChanged, &ExplorerModel::isSearchingChanged, &ExplorerModel::currentURLChanged})
        connect(&m_model, signal, this, &AddressBar::showSearch);
    connect(&m_model, &ExplorerModel::focusSearchRequestChanged, this, [this] {
        m_searchField->setFocus(Qt::ShortcutFocusReason);
        m_searchField->selectAll();
    });
    connect(&m_model, &ExplorerModel::focusAddressRequestChanged, this, &AddressBar::beginPathEditing);
    // The signals report only later changes, so the first state is filled in by hand. Both calls
    // use widgets made by makePathBox() and makeSearchBox() and have to come after them.
    showCrumbs();
    showSearch();
}

QWidget *AddressBar::makePathBox()
{
    m_pathBox = new FramedBox(this);
    m_pathStack = new QStackedLayout(m_pathBox);
    m_pathStack->setContentsMargins(0, 0, 0, 0);

    // Added to the stack first, so the crumbs are page 0 and the field below is page 1.
    // beginPathEditing() and endPathEditing() rely on these indexes.
    auto *crumbRow = new QWidget(m_pathBox);
    auto *crumbLayout = new QHBoxLayout(crumbRow);
    crumbLayout->setContentsMargins(0, 0, 0, 0);
    crumbLayout->setSpacing(0);
    QLabel *computer = symbolLabel(QStringLiteral("desktopcomputer"), 14, *crumbRow);
    computer->setContentsMargins(8, 0, 2, 0);
    crumbLayout->addWidget(computer);
    m_crumbs = new CrumbStrip(crumbRow);
    crumbLayout->addWidget(m_crumbs);
    m_filler = new ClickArea([this] { beginPathEditing(); }, crumbRow);
    // The stretch gives the filler the room the crumbs leave, so that a click right of them starts
    // editing.
    crumbLayout->addWidget(m_filler, 1);
    m_pathStack->addWidget(crumbRow);

    auto *fieldHolder = new QWidget(m_pathBox);
    auto *fieldLayout = new QHBoxLayout(fieldHolder);
    fieldLayout->setContentsMargins(8, 0, 8, 0);
    m_pathField = plainField(*fieldHolder);
    m_pathField->setAccessibleName(Quillbrook::tr("Endereço"));
    fieldLayout->addWidget(m_pathField);
    m_pathStack->addWidget(fieldHolder);
    m_pathField->installEventFilter(this);
    connect(m_pathField, &QLineEdit::returnPressed, this, &AddressBar::commitPath);
    return m_pathBox;
}

QWidget *AddressBar::makeSearchBox()
{
    m_searchBox = new FramedBox(this);
    m_searchBox->setFixedWidth(250);
    m_searchBox->setToolTip(Quillbrook::tr("Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. "
                                           "Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:>10MB  -excluir"));
    auto *layout = new QHBoxLayout(m_searchBox);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(6);
    m_searchField = plainField(*m_searchBox);
    m_searchField->setAccessibleName(Quillbrook::tr("Pesquisar"));
    layout->addWidget(m_searchField, 1);
    m_spinner = new ActivitySpinner(12, m_searchBox);
    layout->addWidget(m_spinner);
    m_clear = new HoverButton(QStringLiteral("xmark"), 12, QSize(16, 16), m_searchBox, true);
    m_clear->setToolTip(Quillbrook::tr("Limpar pesquisa (Esc)"));
    connect(m_clear, &QAbstractButton::clicked, &m_model, [this] { m_model.clearSearch(); });
    layout->addWidget(m_clear);
    m_magnifier = symbolLabel(QStringLiteral("magnifyingglass"), 12, *m_searchBox);
    layout->addWidget(m_magnifier);
    m_searchField->installEventFilter(this);
    // textEdited reports the user's typing but not setText(), so the text showSearch() writes into
    // the field does not come back to the model as an edit.
    connect(
        m_searchField, &QLineEdit::textEdited, &m_model, [this](const QString &text) { m_model.setSearchText(text); });
    connect(m_searchField, &QLineEdit::returnPressed, &m_model, [this] { m_model.runSearch(); });
    return m_searchBox;
}

bool AddressBar::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the two text fields only, so whatever is not the path field is
    // treated as the search field.
    const bool isPath = watched == m_pathField;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        if (isPath) {
            endPathEditing();
            Q_EMIT pathEditingFinished();
        } else
            m_model.clearSearch();
        // Escape is consumed here: neither the field nor its parents get to see it.
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The path box stays highlighted without the focus as long as the edit goes on, for
        // instance while another window is active; the search box loses its highlight at once.
        const bool focused = event->type() == QEvent::FocusIn;
        (isPath ? m_pathBox : m_searchBox)->setHighlighted(focused || (isPath && m_editingPath));
        // A click elsewhere abandons the edit; leaving the window for a moment does not.
        if (isPath && !focused && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            endPathEditing();
    }
    return QWidget::eventFilter(watched, event);
}

void AddressBar::beginPathEditing()
{
    // Filled anew at each start, so text left from an abandoned edit does not return. Starting
    // again during an edit also resets the field to the current folder.
    m_pathField->setText(m_model.currentURL().toString());
    m_editingPath = true;
    m_pathBox->setHighlighted(true);
    m_pathStack->setCurrentIndex(1);
    // Focused once the field is in place; by then the user may have left the edit.
    QTimer::singleShot(0, m_pathField, [this] {
        if (!m_editingPath)
            return;
        m_pathField->setFocus(Qt::ShortcutFocusReason);
        m_pathField->selectAll();
    });
}

void AddressBar::endPathEditing()
{
    if (!m_editingPath)
        return;
    // Cleared before the page is switched: hiding the focused field sends it a FocusOut, which
    // leads through eventFilter() back to this method, and the check above then ends that second
    // call.
    m_editingPath = false;
    m_pathBox->setHighlighted(false);
    m_pathStack->setCurrentIndex(0);
}

void AddressBar::commitPath()
{
    // The order matters: the text is taken first, then the crumbs return and the focus is offered
    // back to the page, and only then does the model navigate, so that whatever it triggers finds
    // the edit already over.
    const QString typed = m_pathField->text();
    endPathEditing();
    Q_EMIT pathEditingFinished();
    m_model.goToTypedPath(typed);
}

QList<QWidget *> AddressBar::crumbs() const
{
    return m_crumbs->items();
}

void AddressBar::showCrumbs()
{
    // The crumbs are rebuilt from scratch at every change. This may run inside the click of an old
    // crumb, which clear() allows for by deleting later.
    m_crumbs->clear();
    for (const AddressCrumb &crumb : addressCrumbs(m_model))
        m_crumbs->append(makeCrumb(crumb, m_model, *m_crumbs));
}

void AddressBar::showSearch()
{
    // Written only when it differs, because setText() moves the cursor to the end: someone typing
    // in the middle of the text would lose their place at each letter.
    if (m_searchField->text() != m_model.searchText())
        m_searchField->setText(m_model.searchText());
    m_searchField->setPlaceholderText(searchPlaceholder(m_model));
    m_spinner->setVisible(m_model.isSearching());
    // The clear button and the magnifier take turns in the same place, decided by the model's
    // text.
    const bool hasText = !m_model.searchText().isEmpty();
    m_clear->setVisible(hasText);
    m_magnifier->setVisible(!hasText);
}

} // namespace qb
