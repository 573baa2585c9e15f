#pragma once

#include "platform/desktop/server_mount.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

// Asks for what a server wants before it mounts a share: the fields the request
// names (user, password, domain), the guest choice when the server offers one, and how
// long the desktop's keyring keeps the password when it can keep one. The password is
// typed hidden and lives only in the field and in the answer.
class ServerPasswordDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ServerPasswordDialog(const PasswordRequest &request, QWidget *parent = nullptr);
    ~ServerPasswordDialog() override;

    // What was typed; meaningful once the dialog was accepted.
    PasswordAnswer answer() const;

    // The fields, for tests and screenshots; null where the request leaves one out.
    QLineEdit *userField() const { return m_user; }
    QLineEdit *passwordField() const { return m_password; }
    QLineEdit *domainField() const { return m_domain; }
    QCheckBox *anonymousToggle() const { return m_anonymous; }
    QButtonGroup *memoryChoices() const { return m_memory; }
    QPushButton *connectButton() const { return m_connect; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void anonymousToggled(bool anonymous);

    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_domain = nullptr;
    QCheckBox *m_anonymous = nullptr;
    QButtonGroup *m_memory = nullptr;
    QPushButton *m_connect = nullptr;
};

} // namespace qb
