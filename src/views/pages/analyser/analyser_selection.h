#pragma once

#include "platform/fs/file_path.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace qb {

class DiskUsageModel;

// What the user picked among the analysed items, each with the size the list showed
// for it when it was clicked (never read again), and the questions about moving
// picked items to the Trash. Widget-free, so the rules can be checked headless.
//
// The selection survives rescans and changes of the analysed folder; only clicks,
// clear and trashing change it.
class AnalyserSelection final : public QObject {
    Q_OBJECT

public:
    using Items = QHash<FilePath, qint64>;

    explicit AnalyserSelection(QObject *parent = nullptr);

    const Items &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    bool contains(const FilePath &url) const { return m_items.contains(url); }
    // The sum of the recorded sizes.
    qint64 totalSize() const;
    // The item when exactly one is selected.
    std::optional<FilePath> single() const;

    // A click: without Ctrl the selection becomes exactly `url`; with Ctrl `url` is
    // added or, when already selected, removed.
    void select(const FilePath &url, qint64 size, Qt::KeyboardModifiers modifiers);
    void clear();

    // The items a move to the Trash would be about. With `url` given: the whole
    // selection when `url` is part of it, else `url` alone. Without: the selection,
    // or none when it is empty (nothing to ask).
    std::optional<QSet<FilePath>> trashRequest(const std::optional<FilePath> &url) const;

    // The confirmation's destructive button, and its message: the items named (one by
    // its name in curly quotes, several by their count) and, when the selected ones
    // among them add up to at least a byte, that total.
    static QString trashButtonText(const QSet<FilePath> &urls);
    QString trashMessage(const QSet<FilePath> &urls) const;

    // Moves `urls` to the Trash through the analysis, one after the other; a failure
    // never stops the rest. An item inside another item of the set leaves with it
    // once that one went: it is neither trashed again nor reported. Once the moves
    // ended (they run on a worker), every item of the set leaves the selection, moved
    // or not, and `done` gets the failures, one line each ("name: reason"), or none.
    // Neither happens once the selection or the analysis is gone.
    void performTrash(
        const QSet<FilePath> &urls, DiskUsageModel &usage, std::function<void(std::optional<QString>)> done);

Q_SIGNALS:
    void changed();

private:
    Items m_items;
};

} // namespace qb
