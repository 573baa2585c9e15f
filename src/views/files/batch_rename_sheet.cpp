/*
 * Lets the user edit renaming rules in a dialog with a live preview. An edit of a field makes
 * rulesEdited gather the whole form into one rules value and give it to the sheet model, which
 * also feeds the preview list. When that model signals a new evaluation or a change in its
 * checking state, showEvaluation brings the visible rows, the status line and the rename button in
 * line with it. The button leads to commit, which hands the model's renames to the tab's model and
 * closes the dialog.
 */
#include "views/files/batch_rename_sheet.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/adapters/batch_rename_previews.h"
#include "views/files/file_icon.h"
#include "views/widgets/sheet_chrome.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace qb {

namespace {

constexpr int rowHeight = 24;
constexpr int iconSide = 16;
constexpr int spacing = 8;

// One preview line: icon, current name, arrow, new name, and the problem in red.
class PreviewDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height is the same for each row, which the list's uniform item sizes rely on.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), rowHeight};
    }

    // The icon, the arrow and the problem text get their widths first; the two names share what is
    // left equally and are elided in the middle, which keeps the start and the extension readable.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        const QRect rect = option.rect.adjusted(spacing, 0, -spacing, 0);
        const QPalette &palette = option.palette;
        const bool keeps = index.data(BatchRenameSheetModel::KeepsNameRole).toBool();
        const QVariant problem = index.data(BatchRenameSheetModel::ProblemRole);
        const FileItem item = index.data(BatchRenameSheetModel::ItemRole).value<FileItem>();

        int x = rect.left();
        const int middle = rect.center().y();
        paintFileIcon(*painter, QRect(x, middle - iconSide / 2, iconSide, iconSide), item);
        x += iconSide + spacing;

        QFont captionFont = option.font;
        captionFont.setPointSizeF(captionFont.pointSizeF() * 0.85);
        const QString problemText = problem.isValid() ? problem.toString() : QString();
        // Measured in the smaller caption font it is drawn with, plus one gap; a row without a
        // problem reserves nothing, so its names get wider.
        const int problemWidth =
            problemText.isEmpty() ? 0 : QFontMetrics(captionFont).horizontalAdvance(problemText) + spacing;
        const int arrowWidth = iconSide;
        // For a row 640 wide starting at 0, rect runs from 8 to 631 and x is 32 here, so without a
        // problem each name gets (631 - 32 - 0 - 16 - 16) / 2 = 283. The lower bound of 0 keeps a
        // very narrow row from giving a negative width.
        const int nameWidth = std::max(0, (rect.right() - x - problemWidth - arrowWidth - 2 * spacing) / 2);

        QFont font = option.font;
        painter->setFont(font);
        // The stronger colour marks the name that matters: the current one is dimmed when it is
        // about to change, and the new one is then set in demi-bold below.
        painter->setPen(keeps ? theme::primaryText(palette) : theme::secondaryText(palette));
        const QRect current(x, rect.top(), nameWidth, rect.height());
        painter->drawText(current, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, nameWidth));
        x += nameWidth + spacing;

        painter->drawPixmap(x, middle - iconSide / 2,
            symbolPixmap(QStringLiteral("arrow.right"), iconSide, painter->device()->devicePixelRatioF(),
                theme::secondaryText(palette)));
        x += arrowWidth + spacing;

        if (!keeps)
            font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        const QColor red = theme::errorRed(palette.color(QPalette::Base));
        painter->setPen(problemText.isEmpty() ? theme::primaryText(palette) : red);
        const QRect next(x, rect.top(), nameWidth, rect.height());
        painter->drawText(next, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(font).elidedText(
                index.data(BatchRenameSheetModel::NewNameRole).toString(), Qt::ElideMiddle, nameWidth));
        x += nameWidth + spacing;

        if (!problemText.isEmpty()) {
            painter->setFont(captionFont);
            painter->setPen(red);
            painter->drawText(
                QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignRight | Qt::AlignVCenter, problemText);
        }
        // The view paints its rows with one painter, so the font and pen set here must not carry
        // over to the next row.
        painter->restore();
    }
};

// A stepper whose label is one translated text around its number ("Começar em %1").
void labelStepper(QSpinBox *stepper, const QString &text)
{
    // The text is split around its marker, whose two characters are skipped: “Dígitos: %1  (ex.:
    // 01)” gives the prefix “Dígitos: ” and the suffix “  (ex.: 01)”. A text without a marker
    // becomes the prefix as a whole.
    const qsizetype at = text.indexOf(QStringLiteral("%1"));
    stepper->setPrefix(at < 0 ? text : text.left(at));
    stepper->setSuffix(at < 0 ? QString() : text.mid(at + 2));
    // Named by the words before the number ("Começar em", "Dígitos").
    QString name = stepper->prefix().trimmed();
    // Drops the colon, so that “Dígitos:” is read out as “Dígitos”.
    if (name.endsWith(u':'))
        name.chop(1);
    stepper->setAccessibleName(name);
}

} // namespace

// The sheet model is a child of the dialog and goes with it. The tab's model is only held by
// reference and must outlive the dialog.
BatchRenameSheet::BatchRenameSheet(ExplorerModel &model, QList<FileItem> items, QWidget *parent)
    : QDialog(parent), m_model(model), m_sheet(new BatchRenameSheetModel(std::move(items), this))
{
    setWindowTitle(m_sheet->titleText());
    setFixedSize(680, 720);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(20, 20, 20, 20);

    auto *heading = new QWidget(this);
    auto *titleRow = new QHBoxLayout(heading);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto *titleText = new QLabel(m_sheet->titleText(), heading);
    QFont titleFont = titleText->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setWeight(QFont::DemiBold);
    titleText->setFont(titleFont);
    // The icon is sized by the enlarged title font, so it has to be made after that font is set.
    auto *titleIcon = new SymbolLabel(
        QStringLiteral("character.cursor.ibeam"), QFontMetrics(titleFont).height(), theme::primaryText, heading);
    titleRow->addWidget(titleIcon);
    titleRow->addWidget(titleText, 1);
    layout->addWidget(heading);

    layout->addWidget(makeRulesForm());

    auto *previewTitle = new QLabel(Quillbrook::tr("Prévia"), this);
    QFont headline = previewTitle->font();
    headline.setWeight(QFont::DemiBold);
    previewTitle->setFont(headline);
    layout->addWidget(previewTitle);

    m_list = new QListView(this);
    m_list->setAccessibleName(previewTitle->text());
    m_list->setModel(m_sheet);
    m_list->setItemDelegate(new PreviewDelegate(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMinimumHeight(180);
    layout->addWidget(m_list, 1);

    auto *footer = new QHBoxLayout;
    m_status = new QLabel(this);
    QFont caption = m_status->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_status->setFont(caption);
    m_status->setWordWrap(true);
    footer->addWidget(m_status, 1);
    // The label starts empty because it depends on the evaluation; showEvaluation fills it in.
    m_rename = addCancelAndAction(*this, *footer, QString());
    connect(m_rename, &QPushButton::clicked, this, &BatchRenameSheet::commit);
    layout->addLayout(footer);

    connect(m_sheet, &BatchRenameSheetModel::evaluated, this, &BatchRenameSheet::showEvaluation);
    // Previews shown before their existence tests answered can rename nothing yet.
    connect(m_sheet, &BatchRenameSheetModel::checkingChanged, this, &BatchRenameSheet::showEvaluation);
    // The first call is made by hand, since no rule has been edited yet: it hides one of the two
    // rule groups and fills in the digits label, the status and the button. It needs the form, the
    // status label and the button to exist.
    showEvaluation();
}

BatchRenameSheet::~BatchRenameSheet() = default;

// Builds both alternative groups, numbering and find/replace, and leaves it to showEvaluation to
// show one of them. The starting values are set before any signal is connected, so none of them
// triggers rulesEdited.
QWidget *BatchRenameSheet::makeRulesForm()
{
    m_form = new QWidget(this);
    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);

    auto *first = new QGroupBox(m_form);
    auto *firstLayout = new QVBoxLayout(first);
    m_numbering = new QCheckBox(Quillbrook::tr("Numerar em sequência"), first);
    firstLayout->addWidget(m_numbering);

    m_numberingRows = new QWidget(first);
    auto *numberingForm = new QFormLayout(m_numberingRows);
    numberingForm->setContentsMargins(0, 0, 0, 0);
    m_baseName = new QLineEdit(m_numberingRows);
    m_baseName->setPlaceholderText(Quillbrook::tr("ex.: Férias 2026"));
    numberingForm->addRow(Quillbrook::tr("Nome base"), m_baseName);
    m_start = new QSpinBox(m_numberingRows);
    m_start->setRange(0, 100000);
    m_start->setValue(1);
    labelStepper(m_start, Quillbrook::tr("Começar em %1"));
    numberingForm->addRow(m_start);
    m_digits = new QSpinBox(m_numberingRows);
    m_digits->setRange(1, 6);
    m_digits->setValue(2);
    // This stepper gets no label here, unlike the one above: its text holds an example that
    // changes with the rules, so showEvaluation sets it each time.
    numberingForm->addRow(m_digits);
    firstLayout->addWidget(m_numberingRows);

    m_findRows = new QWidget(first);
    auto *findForm = new QFormLayout(m_findRows);
    findForm->setContentsMargins(0, 0, 0, 0);
    m_find = new QLineEdit(m_findRows);
    findForm->addRow(Quillbrook::tr("Localizar"), m_find);
    m_replace = new QLineEdit(m_findRows);
    findForm->addRow(Quillbrook::tr("Substituir por"), m_replace);
    auto *toggles = new QHBoxLayout;
    m_regex = new QCheckBox(Quillbrook::tr("Expressão regular"), m_findRows);
    m_caseSensitive = new QCheckBox(Quillbrook::tr("Diferenciar maiúsculas"), m_findRows);
    toggles->addWidget(m_regex);
    toggles->addWidget(m_caseSensitive);
    toggles->addStretch(1);
    findForm->addRow(toggles);
    auto *targets = new QHBoxLayout;
    targets->setSpacing(0);
    // A button group is exclusive by default, so checking one target unchecks the others. Each
    // button's id is its enum value, which rulesEdited casts back.
    m_target = new QButtonGroup(m_findRows);
    for (BatchRenameRules::Target target : allBatchRenameTargets) {
        auto *button = new QPushButton(title(target), m_findRows);
        button->setCheckable(true);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text
        // field could then press a target button.
        button->setAutoDefault(false);
        button->setChecked(target == BatchRenameRules::Target::name);
        m_target->addButton(button, int(target));
        targets->addWidget(button);
    }
    targets->addStretch(1);
    findForm->addRow(Quillbrook::tr("Aplicar a"), targets);
    firstLayout->addWidget(m_findRows);
    form->addWidget(first);

    auto *second = new QGroupBox(m_form);
    auto *secondForm = new QFormLayout(second);
    auto *affixes = new QHBoxLayout;
    m_prefix = new QLineEdit(second);
    m_prefix->setPlaceholderText(Quillbrook::tr("Prefixo"));
    m_prefix->setAccessibleName(m_prefix->placeholderText());
    m_suffix = new QLineEdit(second);
    m_suffix->setPlaceholderText(Quillbrook::tr("Sufixo"));
    m_suffix->setAccessibleName(m_suffix->placeholderText());
    affixes->addWidget(m_prefix);
    affixes->addWidget(m_suffix);
    secondForm->addRow(affixes);
    m_caseMode = new QComboBox(second);
    // The mode travels as the entry's data, so rulesEdited depends neither on the order of the
    // entries nor on their translated titles.
    for (BatchRenameRules::CaseMode mode : allBatchRenameCaseModes)
        m_caseMode->addItem(title(mode), int(mode));
    secondForm->addRow(Quillbrook::tr("Maiúsculas"), m_caseMode);
    form->addWidget(second);
    form->addStretch(1);

    // Connected last because rulesEdited reads every field of the form; a signal arriving earlier
    // would reach pointers not yet set.
    for (QLineEdit *field : {m_baseName, m_find, m_replace, m_prefix, m_suffix})
        connect(field, &QLineEdit::textChanged, this, &BatchRenameSheet::rulesEdited);
    // The prefix and suffix fields have no label but their hints.
    for (QLineEdit *field : {m_baseName, m_prefix, m_suffix})
        followHintColour(*field);
    for (QCheckBox *toggle : {m_numbering, m_regex, m_caseSensitive})
        connect(toggle, &QCheckBox::toggled, this, &BatchRenameSheet::rulesEdited);
    for (QSpinBox *stepper : {m_start, m_digits})
        connect(stepper, &QSpinBox::valueChanged, this, &BatchRenameSheet::rulesEdited);
    // Sent on a click by the user, not when code checks a button.
    connect(m_target, &QButtonGroup::idClicked, this, &BatchRenameSheet::rulesEdited);
    connect(m_caseMode, &QComboBox::currentIndexChanged, this, &BatchRenameSheet::rulesEdited);
    return m_form;
}

// Rebuilds the rules from scratch on each edit, including the fields of the hidden group, so
// switching numbering on and off loses nothing typed. The display is not touched here; it follows
// the sheet model's signals.
void BatchRenameSheet::rulesEdited()
{
    BatchRenameRules rules;
    rules.numbering = m_numbering->isChecked();
    rules.baseName = m_baseName->text();
    rules.start = m_start->value();
    rules.digits = m_digits->value();
    rules.find = m_find->text();
    rules.replace = m_replace->text();
    rules.useRegex = m_regex->isChecked();
    rules.caseSensitive = m_caseSensitive->isChecked();
    rules.target = BatchRenameRules::Target(m_target->checkedId());
    rules.prefix = m_prefix->text();
    rules.suffix = m_suffix->text();
    rules.caseMode = BatchRenameRules::CaseMode(m_caseMode->currentData().toInt());
    m_sheet->setRules(rules);
}

// Reads the rules back from the sheet model rather than from the fields, so what is shown belongs
// to the state that was evaluated. It can run repeatedly without an edit, as when the checking
// state changes.
void BatchRenameSheet::showEvaluation()
{
    const BatchRenameRules &rules = m_sheet->rules();
    m_numberingRows->setVisible(rules.numbering);
    m_findRows->setVisible(!rules.numbering);
    // The dialog's own height is fixed and the preview list is the part that stretches, so the
    // list takes up the 30 pixels between the two forms.
    m_form->setFixedHeight(rules.numbering ? 250 : 280);
    // The example must go in before the split at the number's marker, so that it lands in the
    // suffix. Changing a prefix or suffix leaves the value alone, so no valueChanged leads back to
    // rulesEdited.
    labelStepper(m_digits,
        Quillbrook::tr("Dígitos: %1  (ex.: %2)")
            .replace(QStringLiteral("%2"), BatchRenameSheetModel::digitsExample(rules.start, rules.digits)));

    // The colours are derived from the dialog's palette, because the label's own already holds the
    // colour set by the previous call.
    QPalette status = m_status->palette();
    status.setColor(QPalette::WindowText,
        m_sheet->hasProblems() ? theme::errorRed(theme::windowBackground(palette())) : theme::secondaryText(palette()));
    m_status->setPalette(status);
    m_status->setText(m_sheet->statusText());
    m_rename->setText(m_sheet->renameButtonText());
    m_rename->setEnabled(m_sheet->canRename());
}

// Does nothing and leaves the dialog open while the sheet model does not allow renaming; otherwise
// the renames are handed over before the dialog closes as accepted.
void BatchRenameSheet::commit()
{
    if (!m_sheet->canRename())
        return;
    m_model.applyBatchRename(m_sheet->renames());
    accept();
}

} // namespace qb
