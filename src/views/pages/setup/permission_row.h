#pragma once

#include "model/permission_status.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qb {

class SymbolLabel;

// One permission's card in the permissions window: its symbol, title, status badge and
// one sentence on its use, then room for the action that moves it forward and a block
// underneath. The edge turns green while the permission is held.
class PermissionRow final : public QWidget {
    Q_OBJECT

public:
    PermissionRow(const QString &symbol, const QString &title, const QString &detail, QWidget *parent = nullptr);

    void setStatus(PermissionStatus status);
    PermissionStatus status() const { return m_status; }
    // The right-hand place for the row's button; the block under the row.
    QHBoxLayout *actionArea() const { return m_action; }
    QVBoxLayout *extraArea() const { return m_extra; }
    // What the badge says.
    QString badgeText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PermissionStatus m_status = PermissionStatus::unknown;
    QWidget *m_badge;
    QList<SymbolLabel *> m_badgeSymbols; // one per status, only the current one shown
    QList<QLabel *> m_badgeTexts; // likewise
    QHBoxLayout *m_action;
    QVBoxLayout *m_extra;
};

} // namespace qb
