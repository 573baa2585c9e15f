// Colours that must be read: each text and symbol colour the window's views pick,
// measured against what it is drawn on, under a light palette and a dark one. Text and
// small symbols need 4.5:1, selection fills 3:1 against the list around them. A switch
// of the application's palette is followed at once: text colours, symbols, icon theme.
#include "model/explorer_model.h"
#include "items/theme_icons.h"
#include "model/tabs_model.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/menu_entry.h"
#include "views/adapters/sidebar_model.h"
#include "views/files/batch_rename_sheet.h"
#include "views/files/icon_cell_delegate.h"
#include "views/files/menu_builder.h"
#include "views/pages/desk/desk_page_header.h"
#include "views/widgets/contrast.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"
#include "views/window/address_bar.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/command_bar.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/explorer_view.h"
#include "views/window/sheet_presenter.h"
#include "views/window/sidebar_delegate.h"
#include "views/window/status_bar.h"
#include "views/window/tab_strip.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidgetAction>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// Fusion with a dark palette, as dark desktop themes give it.
QPalette darkPalette()
{
    QPalette palette = lightPalette();
    for (const auto &[role, colour] :
        std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{{QPalette::Window, QColor(45, 45, 48)},
            {QPalette::WindowText, QColor(230, 230, 230)}, {QPalette::Base, QColor(30, 30, 32)},
            {QPalette::AlternateBase, QColor(40, 40, 43)}, {QPalette::Text, QColor(230, 230, 230)},
            {QPalette::Button, QColor(55, 55, 58)}, {QPalette::ButtonText, QColor(230, 230, 230)},
            {QPalette::Highlight, QColor(42, 130, 218)}, {QPalette::HighlightedText, Qt::white}})
        palette.setColor(role, colour);
    return palette;
}

// The colour of the most opaque pixel of a symbol: the colour it is drawn in.
QColor inkOf(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QRgb best = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > qAlpha(best))
                best = image.pixel(x, y);
        }
    }
    return QColor::fromRgb(best);
}

TEST(Contrast, RatiosAndShadesFollowTheLuminanceFormula)
{
    EXPECT_NEAR(theme::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(theme::contrastRatio(Qt::white, Qt::white), 1.0, 0.01);
    // Half-transparent black on white is a mid grey.
    EXPECT_NEAR(theme::contrastRatio(QColor(0, 0, 0, 128), Qt::white),
        theme::contrastRatio(QColor(127, 127, 127), Qt::white), 0.05);

    // A colour that already reads stays as it is; one that does not moves just enough,
    // darker on light, lighter on dark, and keeps its hue.
    EXPECT_EQ(theme::readableOn(Qt::black, Qt::white, 4.5), QColor(Qt::black));
    const QColor blue(42, 130, 218);
    for (const QColor &background : {QColor(45, 45, 48), QColor(239, 239, 239)}) {
        const QColor shaded = theme::readableOn(blue, background, 4.5);
        EXPECT_GE(theme::contrastRatio(shaded, background), 4.5);
        EXPECT_LT(theme::contrastRatio(shaded, background), 4.8);
        EXPECT_NEAR(shaded.hslHueF(), blue.hslHueF(), 0.02);
    }
}

class ContrastTest : public ::testing::TestWithParam<bool> {
protected:
    ContrastTest()
    {
        dir.createFile("a.txt", "a");
        dir.createFile("b.txt", "b");
        QApplication::setPalette(GetParam() ? darkPalette() : lightPalette());
        UserDefaults::shared().setBool(QStringLiteral("showPreviewPane"), true);
        window = shell.openBrowserWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        ExplorerModel *tab = window->tabs().newTab(dir.path());
        window->tabs().closeOtherTabs(tab->id());
        // A second tab on the desk page: its icon is in the accent colour.
        window->tabs().newTab(dir.path())->showHomePage();
        window->tabs().setSelectedID(tab->id());
    }
    ~ContrastTest() override
    {
        UserDefaults::shared().setBool(QStringLiteral("showPreviewPane"), false);
        QApplication::setPalette(lightPalette());
    }

    QPalette palette() const { return QApplication::palette(); }
    QColor window_() const { return palette().color(QPalette::Window); }
    QColor base() const { return palette().color(QPalette::Base); }

    TestDir dir;
    ApplicationShell shell{{}};
    BrowserWindow *window = nullptr;
};

TEST_P(ContrastTest, BarsDrawTextAndSymbolsThatCanBeRead)
{
    ExplorerView &view = *window->tabView();
    // The "Detalhes" toggle while the pane shows: accent text on the bar.
    LabelButton *details = view.commandBar()->previewButton();
    ASSERT_TRUE(details->isAccent());
    EXPECT_GE(theme::contrastRatio(details->labelColour(), window_()), theme::textContrast);
    // An enabled command's symbol (a disabled one is drawn faint on purpose).
    window->tabs().selected()->setSelection({dir / "a.txt"});
    ASSERT_TRUE(waitUntil([&] { return view.commandBar()->cutButton()->isEnabled(); }));
    EXPECT_GE(theme::contrastRatio(view.commandBar()->cutButton()->glyphColour(), window_()), theme::textContrast);

    // The status bar's view buttons, the chosen one on its accent fill, and its text.
    for (ViewMode mode : {ViewMode::details, ViewMode::largeIcons}) {
        ToolButton *button = view.statusBar()->modeButton(mode);
        ASSERT_TRUE(button);
        const QColor behind = theme::composited(button->fillColour(), window_());
        EXPECT_GE(theme::contrastRatio(button->glyphColour(), behind), theme::textContrast) << int(mode);
    }
    EXPECT_GE(theme::contrastRatio(view.statusBar()->countLabel()->palette().color(QPalette::WindowText), window_()),
        theme::textContrast);

    // Tab icons, on the selected tab and on the strip behind the others; the folders'
    // yellow is a fixed colour of its own, the same in every palette.
    for (TabItem *item : window->tabStrip().items()) {
        if (item->badgeColour() != theme::folderYellow()) {
            EXPECT_GE(theme::contrastRatio(item->badgeColour(), item->background()), theme::textContrast)
                << item->title().toStdString();
        }
        EXPECT_GE(theme::contrastRatio(theme::primaryText(item->palette()), item->background()), theme::textContrast);
    }
}

TEST_P(ContrastTest, ListsSelectionFillsStandOutAndCarryReadableText)
{
    const QPalette colours = palette();
    // Icon grid: the selected cell against the grid, its name on it, names elsewhere.
    const QColor cell = IconCellDelegate::selectedFill(colours);
    EXPECT_GE(theme::contrastRatio(cell, base()), theme::glyphContrast);
    EXPECT_GE(theme::contrastRatio(IconCellDelegate::nameColour(colours, true), cell), theme::textContrast);
    EXPECT_GE(theme::contrastRatio(IconCellDelegate::nameColour(colours, false), base()), theme::textContrast);

    // Details table: selected rows, and the secondary columns.
    const QColor row = theme::selectionFill(colours);
    EXPECT_GE(theme::contrastRatio(row, base()), theme::glyphContrast);
    EXPECT_GE(theme::contrastRatio(colours.color(QPalette::HighlightedText), row), theme::textContrast);
    EXPECT_GE(theme::contrastRatio(theme::secondaryText(colours), base()), theme::textContrast);

    // Sidebar: every tone but the folders' fixed yellow, plain and selected.
    const QColor selectedRow = SidebarDelegate::rowFill(colours, true);
    EXPECT_GE(theme::contrastRatio(selectedRow, base()), theme::glyphContrast);
    for (SidebarModel::Tone tone : {SidebarModel::Tone::accent, SidebarModel::Tone::secondary}) {
        EXPECT_GE(theme::contrastRatio(SidebarDelegate::iconColour(tone, colours, false), base()), theme::textContrast)
            << int(tone);
        EXPECT_GE(
            theme::contrastRatio(SidebarDelegate::iconColour(tone, colours, true), selectedRow), theme::textContrast)
            << int(tone);
    }
}

TEST_P(ContrastTest, TheDeskLayoutSwitchShowsItsChosenSegmentApartFromTheFocus)
{
    ExplorerModel *desk = window->tabs().tabs().last();
    window->tabs().setSelectedID(desk->id());
    DeskPageHeader *header = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        header = window->findChild<DeskPageHeader *>();
        return header && header->isVisible();
    }));
    for (bool tabs : {false, true}) {
        SCOPED_TRACE(tabs);
        header->setTabsMode(tabs);
        LabelButton &chosen = tabs ? header->tabsButton() : header->scrollButton();
        LabelButton &other = tabs ? header->scrollButton() : header->tabsButton();
        ASSERT_TRUE(chosen.isSelected());
        ASSERT_FALSE(other.isSelected());
        // The page's background behind the header.
        const QColor page = theme::windowBackground(chosen.palette());
        EXPECT_GE(theme::contrastRatio(chosen.fillColour(), page), theme::glyphContrast);
        EXPECT_GE(theme::contrastRatio(chosen.labelColour(), chosen.fillColour()), theme::textContrast);
        // The other segment, even with the keyboard on it, has no fill that could
        // read as the choice.
        other.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(other.fillColour().alpha(), 0);
        EXPECT_GE(theme::contrastRatio(other.labelColour(), page), theme::textContrast);
    }
}

TEST_P(ContrastTest, ErrorsAndMenuNotesAreReadable)
{
    EXPECT_GE(theme::contrastRatio(theme::errorRed(window_()), window_()), theme::textContrast);
    EXPECT_GE(theme::contrastRatio(theme::errorRed(base()), base()), theme::textContrast);

    ExplorerView &view = *window->tabView();
    window->tabs().selected()->setShowConnectServer(true);
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<ConnectServerSheet>() != nullptr; }));
    QLabel *error = view.sheets().shown<ConnectServerSheet>()->errorLabel();
    EXPECT_GE(
        theme::contrastRatio(error->palette().color(QPalette::WindowText), error->palette().color(QPalette::Window)),
        theme::textContrast);

    // The search help's lines are text to read, not greyed-out commands.
    const std::unique_ptr<QMenu> menu(buildMenu({MenuEntry::note(QStringLiteral("contrato OR proposta"))}));
    ASSERT_EQ(menu->actions().size(), 1);
    auto *line = qobject_cast<QWidgetAction *>(menu->actions().first());
    ASSERT_TRUE(line);
    auto *label = qobject_cast<QLabel *>(line->defaultWidget());
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isEnabled());
    EXPECT_EQ(label->text(), "contrato OR proposta");
    EXPECT_GE(
        theme::contrastRatio(label->palette().color(QPalette::WindowText), label->palette().color(QPalette::Window)),
        theme::textContrast);
}

TEST_P(ContrastTest, HintsInEmptyFieldsCanBeRead)
{
    // A field's hint on the field itself: the prefix and suffix fields have no other label.
    const auto expectReadableHint = [](const QLineEdit *field) {
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->text().isEmpty());
        const QPalette &colours = field->palette();
        const QColor hint = theme::composited(colours.color(QPalette::PlaceholderText), colours.color(QPalette::Base));
        EXPECT_GE(theme::contrastRatio(hint, colours.color(QPalette::Base)), theme::textContrast)
            << field->placeholderText().toStdString();
    };
    ExplorerView &view = *window->tabView();
    ExplorerModel &tab = *window->tabs().selected();
    tab.setSelection({dir / "a.txt", dir / "b.txt"});
    tab.renameSelection();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<BatchRenameSheet>() != nullptr; }));
    BatchRenameSheet *rename = view.sheets().shown<BatchRenameSheet>();
    expectReadableHint(rename->prefixField());
    expectReadableHint(rename->suffixField());
    expectReadableHint(rename->baseNameField());
    rename->reject();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<BatchRenameSheet>() == nullptr; }));

    tab.setShowConnectServer(true);
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<ConnectServerSheet>() != nullptr; }));
    QLineEdit *address = view.sheets().shown<ConnectServerSheet>()->addressField();
    address->clear();
    expectReadableHint(address);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &palette) { return palette.param ? "dark" : "light"; });

TEST(LiveThemeSwitch, ALightToDarkSwitchRecoloursSymbolsTextAndTheFallbackTheme)
{
    TestDir dir;
    QApplication::setPalette(lightPalette());
    // As start-up does: from here on the icon themes follow the palette.
    installIconThemes(false);
    ApplicationShell shell({});
    BrowserWindow *window = shell.openBrowserWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    AddressBar *bar = window->tabView()->addressBar();
    const auto symbolLabel = [bar](const QString &symbol) -> SymbolLabel * {
        for (SymbolLabel *label : bar->findChildren<SymbolLabel *>()) {
            if (label->symbol() == symbol)
                return label;
        }
        return nullptr;
    };
    for (const char *symbol : {"desktopcomputer", "magnifyingglass"})
        ASSERT_TRUE(symbolLabel(QLatin1String(symbol))) << symbol;
    EXPECT_EQ(QIcon::fallbackThemeName(), "breeze");
    EXPECT_LT(inkOf(symbolLabel(QStringLiteral("desktopcomputer"))->pixmap()).lightness(), 128);

    QApplication::setPalette(darkPalette());
    const QColor dark = darkPalette().color(QPalette::Window);
    // Qt hands the new palette to the widgets from the event loop.
    ASSERT_TRUE(waitUntil([&] { return window->palette().color(QPalette::Window) == dark; }));
    EXPECT_EQ(QIcon::fallbackThemeName(), "breeze-dark");
    for (const char *symbol : {"desktopcomputer", "magnifyingglass"}) {
        EXPECT_GE(theme::contrastRatio(inkOf(symbolLabel(QLatin1String(symbol))->pixmap()), dark), theme::textContrast)
            << symbol;
    }
    QLabel *count = window->tabView()->statusBar()->countLabel();
    EXPECT_GE(theme::contrastRatio(count->palette().color(QPalette::WindowText), dark), theme::textContrast);

    QApplication::setPalette(lightPalette());
    EXPECT_EQ(QIcon::fallbackThemeName(), "breeze");
}

} // namespace
