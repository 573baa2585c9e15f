/*
 * Asks for the credentials of a server connection, building only the fields and choices the
 * request calls for. A part left out has no widget, and its null pointer is what the later methods
 * test before touching it. The caller runs the dialog and then reads answer(), which collects the
 * widgets' state without checking whether the dialog was accepted.
 */
#include "views/window/server_password_dialog.h"

#include "items/theme_icons.h"
#include "platform/texts/texts.h"
#include "views/widgets/sheet_chrome.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qb {

ServerPasswordDialog::ServerPasswordDialog(const PasswordRequest &request, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Quillbrook::tr("Senha do servidor"));
    setFixedWidth(420);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(20, 20, 20, 20);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(12);
    auto *icon = new QLabel(this);
    icon->setPixmap(
        symbolPixmap(QStringLiteral("server.rack"), 32, devicePixelRatioF(), palette().color(QPalette::WindowText)));
    icon->setAlignment(Qt::AlignTop);
    heading->addWidget(icon);
    auto *message = new QLabel(request.message, this);
    // The message comes from the request, and any markup in it is shown as written.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    heading->addWidget(message, 1);
    layout->addLayout(heading);

    if (request.mayBeAnonymous) {
        m_anonymous = new QCheckBox(Quillbrook::tr("Conectar como convidado"), this);
        connect(m_anonymous, &QCheckBox::toggled, this, &ServerPasswordDialog::anonymousToggled);
        layout->addWidget(m_anonymous);
    }

    auto *form = new QFormLayout;
    if (request.needsUser) {
        m_user = new QLineEdit(request.user, this);
        form->addRow(Quillbrook::tr("Usuário"), m_user);
    }
    if (request.needsDomain) {
        m_domain = new QLineEdit(request.domain, this);
        form->addRow(Quillbrook::tr("Domínio"), m_domain);
    }
    // Unlike the user and the domain, the password is never filled in from the request.
    if (request.needsPassword) {
        m_password = new QLineEdit(this);
        m_password->setEchoMode(QLineEdit::Password);
        form->addRow(Quillbrook::tr("Senha"), m_password);
    }
    layout->addLayout(form);

    if (request.mayRemember) {
        m_memory = new QButtonGroup(this);
        const std::pair<PasswordMemory, QString> choices[] = {
            {PasswordMemory::forgetAtOnce, Quillbrook::tr("Esquecer a senha imediatamente")},
            {PasswordMemory::untilLogout, Quillbrook::tr("Lembrar a senha até encerrar a sessão")},
            {PasswordMemory::always, Quillbrook::tr("Lembrar a senha para sempre")},
        };
        for (const auto &[memory, text] : choices) {
            auto *choice = new QRadioButton(text, this);
            // The button's id is the enum's value, which answer() casts back.
            m_memory->addButton(choice, int(memory));
            layout->addWidget(choice);
        }
        // One choice is checked from the start, and an exclusive group can't be emptied by
        // clicking, so checkedId() never gives -1, which is no PasswordMemory.
        m_memory->button(int(PasswordMemory::forgetAtOnce))->setChecked(true);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_connect = addCancelAndAction(*this, *buttons, Quillbrook::tr("Conectar"));
    connect(m_connect, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(buttons);

    // The first field with nothing in it is where typing starts.
    for (QLineEdit *field : {m_user, m_domain, m_password}) {
        // With the user filled in and the domain empty, typing starts in the domain. A password
        // field always starts empty, so it is the last resort when the others are filled.
        if (field && field->text().isEmpty()) {
            field->setFocus();
            break;
        }
    }
}

ServerPasswordDialog::~ServerPasswordDialog() = default;

void ServerPasswordDialog::paintEvent(QPaintEvent *event)
{
    // The frame is painted after the base class so that it lies on top of the background.
    QDialog::paintEvent(event);
    paintDialogFrame(*this);
}

// The fields are disabled, not cleared: unticking the box brings back what was typed.
void ServerPasswordDialog::anonymousToggled(bool anonymous)
{
    for (QLineEdit *field : {m_user, m_domain, m_password}) {
        if (field)
            field->setEnabled(!anonymous);
    }
}

// Parts that weren't asked for keep the defaults of PasswordAnswer. Text typed before the guest
// box was ticked is still returned, so whoever reads the answer must look at `anonymous` first.
PasswordAnswer ServerPasswordDialog::answer() const
{
    PasswordAnswer answer;
    answer.anonymous = m_anonymous && m_anonymous->isChecked();
    if (m_user)
        answer.user = m_user->text();
    if (m_domain)
        answer.domain = m_domain->text();
    if (m_password)
        answer.password = m_password->text();
    if (m_memory)
        answer.memory = PasswordMemory(m_memory->checkedId());
    return answer;
}

} // namespace qb
