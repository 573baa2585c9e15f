#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace qb {

// Above the breakdown when the scan was refused folders: how many were not read (the
// system's or other users'), that they are not in the totals, and a disclosure
// listing the first of them.
class UnreadNotice final : public QWidget {
    Q_OBJECT

public:
    UnreadNotice(qint64 unreadable, const QList<FilePath> &paths, QWidget *parent = nullptr);

    QLabel *text() const { return m_text; }
    // Null when no path was recorded.
    QToolButton *disclosure() const { return m_disclosure; }
    QLabel *pathList() const { return m_paths; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_text;
    QToolButton *m_disclosure = nullptr;
    QLabel *m_paths = nullptr;
};

} // namespace qb
