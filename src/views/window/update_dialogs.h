#pragma once

#include "updates/update_feed.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>

namespace qb {

class Updater;

// Shows what the updater has to tell, one dialog at a time over the active window: a
// found update with its notes (plain text) and the offer to install it (a
// self-contained build) or to open its page (a packaged one); for a check the user
// asked for, that there is none or why the check failed; a failed install; and, once a
// new file is in place, the offer to relaunch when a relauncher was given.
class UpdateDialogs final : public QObject {
    Q_OBJECT

public:
    explicit UpdateDialogs(Updater &updater, QObject *parent = nullptr);
    ~UpdateDialogs() override;

    // Starts the installed version once this process has quit; without it the dialog
    // after an install only tells the user to restart.
    void setRelaunch(std::function<void()> relaunch) { m_relaunch = std::move(relaunch); }

    // The dialog on screen, for tests; null when none.
    QDialog *dialog() const { return m_dialog; }

private:
    void showUpdate(const UpdateInfo &update);
    void showInstalled(const UpdateInfo &update);
    void showMessage(const QString &text, const QString &informative, bool warning);
    void present(QDialog *dialog);

    Updater &m_updater;
    std::function<void()> m_relaunch;
    QPointer<QDialog> m_dialog;
};

} // namespace qb
