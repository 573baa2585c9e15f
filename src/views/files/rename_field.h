#pragma once

#include <QLineEdit>

namespace qb {

// The one-line field that edits an item's name in place. Return commits, Escape
// cancels, and losing the focus commits: whichever comes first wins, and at most one of
// committed or cancelled is ever emitted. Later keys and focus changes do nothing more
// (a second Return is swallowed). One event-loop turn after it is made, a field that is
// shown takes the focus and selects the name without its last extension
// ("archive.tar.gz" selects "archive.tar"; a name without a dot, or one that only
// starts with one, is selected whole), or the whole name when asked to.
class RenameField final : public QLineEdit {
    Q_OBJECT

public:
    RenameField(const QString &text, bool selectWholeName, Qt::Alignment alignment, QWidget *parent = nullptr);

    bool isFinished() const { return m_finished; }
    // The part of `name` selected when the field takes the focus, in UTF-16 units.
    static int selectionLength(const QString &name, bool selectWholeName);

Q_SIGNALS:
    void committed();
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void focusAndSelect();
    void finish(bool commit);

    bool m_selectWholeName;
    bool m_finished = false;
};

} // namespace qb
