#pragma once

#include "views/adapters/connect_server_model.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

namespace qb {

class ServerPasswordDialog;

// The connect-to-server sheet: the address field with its examples, the recent servers
// (a click takes an address, a double click connects to it), the error of the last
// attempt and the buttons. While a mount runs, the server's password requests and
// questions come up in dialogs of their own over the sheet; closing one of them ends
// the mount quietly. A mount that succeeds opens its folder in the tab and closes the
// sheet; one that fails leaves the sheet open with GIO's reason.
class ConnectServerSheet final : public QDialog {
    Q_OBJECT

public:
    ConnectServerSheet(ConnectServerModel::Open open, QWidget *parent = nullptr);
    ~ConnectServerSheet() override;

    ConnectServerModel &sheetModel() const { return *m_model; }
    // The parts, for tests and screenshots.
    QLineEdit *addressField() const { return m_address; }
    QLabel *errorLabel() const { return m_error; }
    QPushButton *connectButton() const { return m_connect; }
    // One per recent server, in list order.
    QList<QWidget *> recentRows() const;
    ServerPasswordDialog *passwordDialog() const;
    QMessageBox *questionDialog() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showRecents();
    void showError();
    void askPassword(const PasswordRequest &request);
    void askQuestion(const QString &message, const QStringList &choices);
    void closePrompts();

    ConnectServerModel *m_model = nullptr;
    QLineEdit *m_address = nullptr;
    QWidget *m_recents = nullptr;
    QVBoxLayout *m_recentRows = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_connect = nullptr;
    QPointer<ServerPasswordDialog> m_passwordDialog;
    QPointer<QMessageBox> m_questionDialog;
};

} // namespace qb
