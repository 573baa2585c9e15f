/*
 * Keeps a hash from each picked path to the size given at its click, and emits changed only after
 * the set of held paths has changed. A click goes through select, which replaces or toggles
 * entries. For a move to the Trash, trashRequest turns the hash into a set of paths, the form that
 * the button text, the message and performTrash all take. The hash is touched again only when the
 * moves report back, and listeners hear of it before the caller's callback runs.
 */
#include "views/pages/analyser/analyser_selection.h"

#include "disk/disk_usage_model.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

#include <QLocale>
#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace qb {

AnalyserSelection::AnalyserSelection(QObject *parent) : QObject(parent)
{
}

qint64 AnalyserSelection::totalSize() const
{
    qint64 total = 0;
    for (const qint64 size : m_items)
        total += size;
    return total;
}

std::optional<FilePath> AnalyserSelection::single() const
{
    if (m_items.size() != 1)
        return std::nullopt;
    return m_items.constBegin().key();
}

void AnalyserSelection::select(const FilePath &url, qint64 size, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        // The removal doubles as the lookup: it returns false when the path was not held, and only
        // then is the path inserted with the size of this click.
        if (!m_items.remove(url))
            m_items.insert(url, size);
    } else {
        // A plain click on the sole selected item emits nothing and keeps the size recorded
        // earlier, even if `size` differs now.
        if (m_items.size() == 1 && m_items.contains(url))
            return;
        m_items = {{url, size}};
    }
    Q_EMIT changed();
}

void AnalyserSelection::clear()
{
    if (m_items.isEmpty())
        return;
    m_items.clear();
    Q_EMIT changed();
}

std::optional<QSet<FilePath>> AnalyserSelection::trashRequest(const std::optional<FilePath> &url) const
{
    // With A and B selected, a request for C gives {C} and leaves the selection alone, while a
    // request for A gives {A, B}.
    if (url && !m_items.contains(*url))
        return QSet<FilePath>{*url};
    if (m_items.isEmpty())
        return std::nullopt;
    const QList<FilePath> keys = m_items.keys();
    return QSet<FilePath>(keys.begin(), keys.end());
}

QString AnalyserSelection::trashButtonText(const QSet<FilePath> &urls)
{
    if (urls.size() == 1)
        return Quillbrook::tr("Mover para a Lixeira");
    return Quillbrook::tr("Mover %1 itens para a Lixeira").arg(QLocale().toString(qlonglong(urls.size())));
}

QString AnalyserSelection::trashMessage(const QSet<FilePath> &urls) const
{
    qint64 total = 0;
    // A path outside the selection counts as 0 bytes, so asking about an unselected item gives the
    // message without a size.
    for (const FilePath &url : urls)
        total += m_items.value(url, 0);
    const QString name = urls.size() == 1 ? Quillbrook::tr("“%1”").arg(urls.constBegin()->lastComponent())
                                          : Quillbrook::tr("%1 itens").arg(QLocale().toString(qlonglong(urls.size())));
    if (total >= 1) {
        return Quillbrook::tr("%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for "
                              "esvaziada. Dá para desfazer com Ctrl+Z.")
            .arg(name, formatFileSize(total));
    }
    return Quillbrook::tr(
        "%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer "
        "com Ctrl+Z.")
        .arg(name);
}

void AnalyserSelection::performTrash(
    const QSet<FilePath> &urls, DiskUsageModel &usage, std::function<void(std::optional<QString>)> done)
{
    // Outer items first, so that whatever lies inside one that went is known to have
    // gone with it rather than to be missing.
    QList<FilePath> ordered(urls.begin(), urls.end());
    std::sort(ordered.begin(), ordered.end());
    // The callback holds its own copy of `urls`, because the caller's set may be gone by the time
    // the moves end.
    usage.moveToTrash(ordered,
        [self = QPointer(this), urls, done = std::move(done)](const QList<DiskUsageModel::TrashOutcome> &outcomes) {
            if (!self)
                return;
            QStringList failures;
            for (const DiskUsageModel::TrashOutcome &outcome : outcomes) {
                if (outcome.failure)
                    failures.append(Quillbrook::tr("%1: %2").arg(outcome.item.lastComponent(), *outcome.failure));
            }
            bool removed = false;
            // The removal must stay on the left of ||: on the right it would be skipped for every
            // path after the first hit.
            for (const FilePath &url : urls)
                removed = self->m_items.remove(url) || removed;
            // Sent before `done`, so the callback already sees the reduced selection.
            if (removed)
                Q_EMIT self->changed();
            if (done)
                done(failures.isEmpty() ? std::nullopt : std::optional<QString>(failures.join(u'\n')));
        });
}

} // namespace qb
