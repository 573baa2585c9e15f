/*
 * Builds the connect-to-server dialog and keeps it in step with a ConnectServerModel that it owns.
 * Typing and clicks on recent rows go into the model; its change signals come back to refresh the
 * field, the rows, the error text and the button. While connecting, the model's ServerMount asks
 * for a password or a choice, each shown in a window-modal dialog whose finish is passed back as
 * an answer or a decline. At most one such prompt is tracked at a time, because each new one first
 * runs closePrompts(), as do the end of an attempt and the destructor.
 */
#include "views/window/connect_server_sheet.h"

#include "items/theme_icons.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/widgets/sheet_chrome.h"
#include "views/widgets/theme.h"
#include "views/window/server_password_dialog.h"
#include "views/widgets/theme_following.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace qb {

namespace {

constexpr int stackSpacing = 14;
constexpr int rowIconSide = 16;

// Works on a copy and returns it: a 10 pt font with factor 1.3 comes back as 13 pt. The font needs
// its size in points, since pointSizeF() gives -1 for one sized in pixels.
QFont scaledFont(QFont font, qreal factor, QFont::Weight weight)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

// A recent server: its symbol and address; the whole row takes clicks.
class RecentServerRow final : public QWidget {
public:
    // On a double click Qt delivers the first press before the double-click event, so `picked` has
    // already run when `chosen` is called.
    RecentServerRow(const QString &address, std::function<void()> picked, std::function<void()> chosen, QWidget *parent)
        : QWidget(parent), m_picked(std::move(picked)), m_chosen(std::move(chosen))
    {
        setObjectName(address);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        auto *icon = new SymbolLabel(QStringLiteral("server.rack"), rowIconSide, theme::secondaryText, this);
        row->addWidget(icon);
        auto *text = new QLabel(address, this);
        // Plain text, so an address holding markup characters is shown exactly as stored.
        text->setTextFormat(Qt::PlainText);
        row->addWidget(text);
        row->addStretch(1);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_picked();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_chosen();
    }

private:
    std::function<void()> m_picked;
    std::function<void()> m_chosen;
};

} // namespace

ConnectServerSheet::ConnectServerSheet(ConnectServerModel::Open open, QWidget *parent)
    : QDialog(parent), m_model(new ConnectServerModel(UserDefaults::shared(), std::move(open), this))
{
    setWindowTitle(Quillbrook::tr("Conectar a servidor"));
    constexpr int sheetWidth = 460;
    constexpr int margin = 20;
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(stackSpacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The width is fixed and the height follows the rows and the error.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *heading = new QHBoxLayout;
    auto *title = new QLabel(Quillbrook::tr("Conectar a servidor"), this);
    title->setFont(scaledFont(title->font(), 1.3, QFont::DemiBold));
    // Measured after the title got its larger font, so the symbol is as tall as a line of the
    // heading.
    auto *titleIcon =
        new SymbolLabel(QStringLiteral("server.rack"), QFontMetrics(title->font()).height(), theme::primaryText, this);
    heading->addWidget(titleIcon);
    heading->addWidget(title, 1);
    layout->addLayout(heading);

    m_address = new QLineEdit(m_model->address(), this);
    m_address->setAccessibleName(Quillbrook::tr("Endereço"));
    m_address->setPlaceholderText(ConnectServerModel::exampleAddress());
    followHintColour(*m_address);
    // 460 less two margins of 20 leaves 420. The layout sizes the dialog to its contents, so this
    // field is what holds the sheet at its width.
    m_address->setFixedWidth(sheetWidth - 2 * margin);
    // textEdited comes only from the user's typing, not from setText(), so the handler below
    // cannot feed its own change back into the model.
    connect(m_address, &QLineEdit::textEdited, m_model, &ConnectServerModel::setAddress);
    // The comparison skips the echo of the user's own typing; setText() would move the cursor to
    // the end in the middle of an edit.
    connect(m_model, &ConnectServerModel::addressChanged, this, [this] {
        if (m_address->text() != m_model->address())
            m_address->setText(m_model->address());
    });
    layout->addWidget(m_address);

    auto *examples = new QLabel(Quillbrook::tr("Exemplos: %1")
                                    .arg(Quillbrook::tr("smb://192.168.1.20/compartilhado (Windows/NAS) · "
                                                        "afp://servidor.local · nfs://servidor/exportacao · "
                                                        "https://webdav.example.com/arquivos")),
        this);
    examples->setFont(scaledFont(examples->font(), 0.85, QFont::Normal));
    examples->setWordWrap(true);
    followPalette(*examples, QPalette::WindowText, theme::secondaryText);
    layout->addWidget(examples);

    // Title and rows share one container, so the whole section can be hidden at once. The title
    // stays at layout index 0 and the rows start at 1, which recentRows() and showRecents() rely
    // on.
    m_recents = new QWidget(this);
    m_recentRows = new QVBoxLayout(m_recents);
    m_recentRows->setContentsMargins(0, 0, 0, 0);
    m_recentRows->setSpacing(stackSpacing);
    auto *recentsTitle = new QLabel(Quillbrook::tr("Recentes"), m_recents);
    recentsTitle->setFont(scaledFont(recentsTitle->font(), 1.0, QFont::DemiBold));
    m_recentRows->addWidget(recentsTitle);
    layout->addWidget(m_recents);

    m_error = new QLabel(this);
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setFont(scaledFont(m_error->font(), 0.85, QFont::Normal));
    followPalette(*m_error, QPalette::WindowText,
        [](const QPalette &palette) { return theme::errorRed(theme::windowBackground(palette)); });
    layout->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_connect = addCancelAndAction(*this, *buttons, Quillbrook::tr("Conectar"));
    connect(m_connect, &QPushButton::clicked, m_model, &ConnectServerModel::connectToServer);
    layout->addLayout(buttons);

    connect(m_model, &ConnectServerModel::recentsChanged, this, &ConnectServerSheet::showRecents);
    connect(m_model, &ConnectServerModel::errorChanged, this, &ConnectServerSheet::showError);
    // The end of an attempt, whether it succeeded or not, takes down a prompt still open, as there
    // is no mount left to answer.
    connect(m_model, &ConnectServerModel::connectingChanged, this, [this] {
        m_connect->setEnabled(!m_model->connecting());
        if (!m_model->connecting())
            closePrompts();
    });
    connect(m_model, &ConnectServerModel::connected, this, &QDialog::accept);
    ServerMount &mount = m_model->mount();
    connect(&mount, &ServerMount::passwordRequested, this, &ConnectServerSheet::askPassword);
    connect(&mount, &ServerMount::questionAsked, this, &ConnectServerSheet::askQuestion);
    connect(&mount, &ServerMount::askWithdrawn, this, &ConnectServerSheet::closePrompts);
    // The signals report only later changes, so the first state is drawn by hand.
    showRecents();
    showError();
    m_address->setFocus();
}

ConnectServerSheet::~ConnectServerSheet()
{
    closePrompts();
}

void ConnectServerSheet::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    paintDialogFrame(*this);
}

QList<QWidget *> ConnectServerSheet::recentRows() const
{
    QList<QWidget *> rows;
    // Skips the title: a count of 4 gives the rows at 1, 2 and 3, and a count of 1 gives an empty
    // list.
    for (int index = 1; index < m_recentRows->count(); ++index)
        rows.append(m_recentRows->itemAt(index)->widget());
    return rows;
}

ServerPasswordDialog *ConnectServerSheet::passwordDialog() const
{
    return m_passwordDialog;
}

QMessageBox *ConnectServerSheet::questionDialog() const
{
    return m_questionDialog;
}

void ConnectServerSheet::showRecents()
{
    while (m_recentRows->count() > 1) {
        // takeAt() hands over the layout item but not its widget, so the two are freed separately.
        // The widget goes through deleteLater() because the refresh may come from that row's own
        // click handler, and it is hidden at once so it does not linger until then.
        std::unique_ptr<QLayoutItem> item(m_recentRows->takeAt(1));
        item->widget()->hide();
        item->widget()->deleteLater();
    }
    for (const QString &address : m_model->recents()) {
        // The callbacks capture the address by value, as they outlive the loop's reference.
        m_recentRows->addWidget(new RecentServerRow(
            address, [this, address] { m_model->setAddress(address); },
            [this, address] {
                m_model->setAddress(address);
                // A refusal is shown by the model's error, which the sheet follows.
                (void)m_model->connectToServer();
            },
            m_recents));
    }
    m_recents->setVisible(!m_model->recents().isEmpty());
}

void ConnectServerSheet::showError()
{
    m_error->setText(m_model->error().value_or(QString()));
    m_error->setVisible(m_model->error().has_value());
    // Said by the screen reader at once, wherever the focus is.
    if (m_model->error()) {
        QAccessibleEvent alert(m_error, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void ConnectServerSheet::askPassword(const PasswordRequest &request)
{
    closePrompts();
    auto *dialog = new ServerPasswordDialog(request, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    m_passwordDialog = dialog;
    // The dialog is deleted only once control returns to the event loop, so its answer can still
    // be read here. The pointer is cleared before answering: a further request raised by the
    // answer would store its own dialog, which clearing afterwards would lose.
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        m_passwordDialog = nullptr;
        if (result == QDialog::Accepted)
            m_model->mount().answerPassword(dialog->answer());
        else
            m_model->mount().decline();
    });
    dialog->open();
}

void ConnectServerSheet::askQuestion(const QString &message, const QStringList &choices)
{
    closePrompts();
    auto *box = new FramedMessageBox(QMessageBox::Question, windowTitle(), message, QMessageBox::NoButton, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QList<QAbstractButton *> buttons;
    // Buttons are kept in the order of the choices, so a button's index is the answer: clicking
    // the second of three sends 1.
    for (const QString &choice : choices)
        buttons.append(box->addButton(choice, QMessageBox::AcceptRole));
    m_questionDialog = box;
    connect(box, &QMessageBox::finished, this, [this, box, buttons] {
        m_questionDialog = nullptr;
        // Gives -1 when the box ended without one of these buttons, which counts as declining.
        const qsizetype choice = buttons.indexOf(box->clickedButton());
        if (choice >= 0)
            m_model->mount().answerQuestion(int(choice));
        else
            m_model->mount().decline();
    });
    box->open();
}

void ConnectServerSheet::closePrompts()
{
    // Closed without an answer: GIO withdrew the question, or the mount is over.
    for (QDialog *prompt :
        {static_cast<QDialog *>(m_passwordDialog.data()), static_cast<QDialog *>(m_questionDialog.data())}) {
        if (!prompt)
            continue;
        // Cuts the finished handler first, so taking the prompt down sends neither an answer nor a
        // decline. hide() does not trigger WA_DeleteOnClose, hence the explicit deleteLater().
        prompt->disconnect(this);
        prompt->hide();
        prompt->deleteLater();
    }
    // The QPointers would clear themselves only at the deferred deletion; until then the accessors
    // would still return a dismissed dialog.
    m_passwordDialog = nullptr;
    m_questionDialog = nullptr;
}

} // namespace qb
