/*
 * Shows the general preferences as a form and stores each change at once, with no button to apply
 * them. Picks and toggles write to the shared UserDefaults, whose changed signal leads back to
 * showStoredSettings, so the controls also follow changes made elsewhere. While stored values are
 * being shown the controls' signals are blocked, so that reading never turns into writing. The
 * language and the recent files have handlers of their own because they do more than store a
 * value.
 */
#include "views/pages/setup/general_settings_pane.h"

#include "desk/recent_files.h"
#include "items/start_page.h"
#include "items/view_mode.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/texts.h"
#include "views/pages/setup/caption_label.h"
#include "views/pages/setup/setup_colours.h"
#include "views/widgets/theme_following.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace qb {

namespace {

// These keys name the values already stored for the user, so renaming one makes its earlier choice
// unreadable. A new key read in showStoredSettings also belongs in the list tested by the changed
// handler in the constructor.
const QString startPageKey = QStringLiteral("startPage");
const QString viewModeKey = QStringLiteral("defaultViewMode");
const QString showHiddenKey = QStringLiteral("showHiddenByDefault");
const QString confirmTrashKey = QStringLiteral("confirmTrash");
const QString openMediaKey = QStringLiteral("openMediaInViewer");
const QString showRecentsKey = QStringLiteral("showRecents");

// A picker of stored raw values: picking one stores it at once.
QComboBox *storedPicker(const QString &key, const QList<std::pair<QString, QString>> &entries, QWidget *parent)
{
    auto *picker = new QComboBox(parent);
    for (const auto &[title, raw] : entries)
        picker->addItem(title, raw);
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so showing a
    // value does not store it.
    QObject::connect(picker, &QComboBox::activated, picker,
        [picker, key](int index) { UserDefaults::shared().setString(key, picker->itemData(index).toString()); });
    return picker;
}

QCheckBox *storedToggle(const QString &key, const QString &text, QWidget *parent)
{
    auto *toggle = new QCheckBox(text, parent);
    // Unlike activated, toggled also fires when code changes the state, so stored values have to
    // be shown through showChecked.
    QObject::connect(toggle, &QCheckBox::toggled, toggle, [key](bool on) { UserDefaults::shared().setBool(key, on); });
    return toggle;
}

// Shows the entry whose value is `value`, or none when no entry has it.
void showValue(QComboBox &picker, const QString &value)
{
    const QSignalBlocker blocker(picker);
    // findData gives -1 for an unknown value, and that index leaves the picker blank.
    picker.setCurrentIndex(picker.findData(value));
}

void showChecked(QCheckBox &toggle, bool on)
{
    // Without the blocker, showing a default would store it as if the user had chosen it, and the
    // recents toggle would run setShowRecents.
    const QSignalBlocker blocker(toggle);
    toggle.setChecked(on);
}

QLabel *sectionHeader(const QString &text, QWidget *parent)
{
    auto *header = new QLabel(text, parent);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    return header;
}

} // namespace

GeneralSettingsPane::GeneralSettingsPane(std::function<void()> relaunch, QWidget *parent) : QWidget(parent)
{
    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);

    m_language = new QComboBox(this);
    // The automatic entry carries an empty string, which selectLanguage turns into no chosen
    // language.
    m_language->addItem(Quillbrook::tr("Automático — %1").arg(languageDisplayName(systemLanguage())), QString());
    // The separator takes up index 1, so the languages begin at 2; the code therefore looks
    // entries up by their data and not by position.
    m_language->insertSeparator(1);
    for (const QString &code : offeredLanguages())
        m_language->addItem(languageDisplayName(code), code);
    // With nothing stored, the empty string selects the automatic entry.
    const QString chosen = UserDefaults::shared().string(chosenLanguageKey).value_or(QString());
    m_language->setCurrentIndex(m_language->findData(chosen));
    connect(m_language, &QComboBox::activated, this,
        [this](int index) { selectLanguage(m_language->itemData(index).toString()); });
    form->addRow(Quillbrook::tr("Idioma"), m_language);

    m_relaunchNotice = new QWidget(this);
    auto *notice = new QHBoxLayout(m_relaunchNotice);
    notice->setContentsMargins(0, 0, 0, 0);
    notice->addWidget(new CaptionLabel(Quillbrook::tr("O idioma muda depois de reabrir o Quillbrook."), this), 1);
    auto *relaunchButton = new QPushButton(Quillbrook::tr("Reabrir agora"), m_relaunchNotice);
    // The callback is moved into the handler and may be empty, in which case the click does
    // nothing.
    connect(relaunchButton, &QPushButton::clicked, this, [relaunch = std::move(relaunch)] {
        if (relaunch)
            relaunch();
    });
    notice->addWidget(relaunchButton);
    // Hidden explicitly so that it does not appear along with the pane; selectLanguage shows it.
    m_relaunchNotice->hide();
    form->addRow(m_relaunchNotice);

    QList<std::pair<QString, QString>> startPages;
    for (StartPage page : allStartPages)
        startPages.append({title(page), rawValue(page)});
    m_startPage = storedPicker(startPageKey, startPages, this);
    form->addRow(Quillbrook::tr("Abrir novas janelas em"), m_startPage);

    QList<std::pair<QString, QString>> viewModes;
    for (ViewMode mode : allViewModes)
        viewModes.append({title(mode), rawValue(mode)});
    m_viewMode = storedPicker(viewModeKey, viewModes, this);
    form->addRow(Quillbrook::tr("Exibição padrão"), m_viewMode);

    m_showHidden = storedToggle(showHiddenKey, Quillbrook::tr("Mostrar itens ocultos"), this);
    form->addRow(m_showHidden);
    m_openMedia =
        storedToggle(openMediaKey, Quillbrook::tr("Abrir fotos e vídeos no visualizador do Quillbrook"), this);
    form->addRow(m_openMedia);
    m_confirmTrash =
        storedToggle(confirmTrashKey, Quillbrook::tr("Pedir confirmação antes de mover para a Lixeira"), this);
    form->addRow(m_confirmTrash);
    form->addRow(new CaptionLabel(Quillbrook::tr("As mudanças valem para as próximas abas e janelas."), this));

    form->addItem(new QSpacerItem(0, 12));
    form->addRow(sectionHeader(Quillbrook::tr("Privacidade"), this));
    // Not a storedToggle, because switching it must also stop or start the recent files.
    m_showRecents = new QCheckBox(Quillbrook::tr("Mostrar arquivos recentes na Mesa de trabalho"), this);
    connect(m_showRecents, &QCheckBox::toggled, this, &GeneralSettingsPane::setShowRecents);
    form->addRow(m_showRecents);
    form->addRow(new CaptionLabel(
        Quillbrook::tr("Desligado, o Quillbrook não mostra nem registra os arquivos que você abre."), this));

    auto *clearRow = new QWidget(this);
    auto *clear = new QHBoxLayout(clearRow);
    clear->setContentsMargins(0, 0, 0, 0);
    m_clearRecents = new QPushButton(Quillbrook::tr("Limpar histórico de Recentes"), clearRow);
    connect(m_clearRecents, &QPushButton::clicked, this, &GeneralSettingsPane::clearRecentHistory);
    clear->addWidget(m_clearRecents);
    m_cleared = new QWidget(clearRow);
    auto *cleared = new QHBoxLayout(m_cleared);
    cleared->setContentsMargins(0, 0, 0, 0);
    cleared->setSpacing(4);
    const PaletteColour green = setupColours::green;
    cleared->addWidget(new SymbolLabel(QStringLiteral("checkmark.circle.fill"), 14, green, m_cleared));
    auto *clearedText = new CaptionLabel(Quillbrook::tr("Limpo"), m_cleared);
    clearedText->setWordWrap(false);
    followPalette(*clearedText, QPalette::WindowText, green);
    cleared->addWidget(clearedText);
    m_cleared->hide();
    clear->addWidget(m_cleared);
    clear->addStretch(1);
    form->addRow(clearRow);

    // The controls are filled here before the user sees them, and by the same method after each
    // relevant change.
    showStoredSettings();
    connect(&UserDefaults::shared(), &UserDefaults::changed, this, [this](const QString &key) {
        // The language key is not in this list: its picker is set during construction and by
        // selectLanguage.
        if (QStringList{startPageKey, viewModeKey, showHiddenKey, confirmTrashKey, openMediaKey, showRecentsKey}
                .contains(key))
            showStoredSettings();
    });
}

void GeneralSettingsPane::showStoredSettings()
{
    const UserDefaults &defaults = UserDefaults::shared();
    // The fallbacks are the values shown until the user chooses: the home page, the details view,
    // and all toggles below off except the media viewer. The recents toggle asks RecentFiles
    // instead of reading its key.
    showValue(*m_startPage, defaults.string(startPageKey).value_or(rawValue(StartPage::home)));
    showValue(*m_viewMode, defaults.string(viewModeKey).value_or(rawValue(ViewMode::details)));
    showChecked(*m_showHidden, defaults.boolean(showHiddenKey).value_or(false));
    showChecked(*m_openMedia, defaults.boolean(openMediaKey).value_or(true));
    showChecked(*m_confirmTrash, defaults.boolean(confirmTrashKey).value_or(false));
    showChecked(*m_showRecents, RecentFiles::isEnabled());
}

void GeneralSettingsPane::selectLanguage(const QString &code)
{
    // Changes nothing when the user has just picked the entry, but keeps the picker in step when
    // the method is called directly. It does not emit activated, so it cannot loop.
    m_language->setCurrentIndex(m_language->findData(code));
    setLanguage(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    // Shown after any pick, even of the language already selected, since activated fires for that
    // too.
    m_relaunchNotice->show();
}

void GeneralSettingsPane::setShowRecents(bool on)
{
    UserDefaults::shared().setBool(showRecentsKey, on);
    RecentFiles &recents = RecentFiles::shared();
    // Switching off disables the recent files; switching on rebuilds an existing query and starts
    // one only when there is none.
    if (!on)
        recents.disable();
    else if (recents.hasQuery())
        recents.rebuild();
    else
        recents.startQuery();
}

void GeneralSettingsPane::clearRecentHistory()
{
    RecentFiles::shared().clearAll();
    // Nothing hides the mark again, so it stays for as long as the pane exists.
    m_cleared->show();
}

} // namespace qb
