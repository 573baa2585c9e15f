/*
 * Gathers what a properties sheet shows for one or more paths and turns it into rows of text. Two
 * background jobs feed it: the constructor reads the values of a lone item, and start() runs a
 * walk that counts sizes and contents. Both send results back through the shared return path to
 * takeLoneItem and apply, which store them and emit a signal. The row texts are computed from the
 * stored state at each call, so they can be asked for before either job has answered.
 */
#include "views/adapters/properties_sheet_model.h"

#include "items/file_item.h"
#include "platform/desktop/applications.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

#include <QLocale>
#include <QPointer>
#include <QThreadPool>

namespace qb {

std::optional<ItemValues> ItemValues::read(const FilePath &path)
{
    // Links are not followed, so a symbolic link is described by its own type and dates, not those
    // of its target.
    const std::optional<FileStatus> status = statPath(path, FollowLinks::no);
    if (!status)
        return std::nullopt;
    ItemValues values;
    values.isDirectory = status->isDirectory();
    values.typeDescription = FileItem::kindText(path.lastComponentBytes(), values.isDirectory);
    values.created = status->createdDate();
    values.modified = status->modifiedDate();
    values.accessed = FileStatus::toDateTime(status->accessed);
    values.isHidden = path.lastComponentBytes().startsWith('.');
    // Qualified because the plain name would find the struct's own member here instead of the
    // function.
    values.isWritable = qb::isWritable(path);
    // When the status cannot tell, the item counts as not immutable.
    values.isImmutable = status->immutable.value_or(false);
    return values;
}

QThreadPool &PropertiesSheetModel::walkPool()
{
    // Not the application's, nor its child: the application's end waits for its own
    // pools, and a walk blocked in a hung mount would hold the quitting process.
    static QThreadPool *const pool = [] {
        auto *walks = new QThreadPool;
        walks->setObjectName(QStringLiteral("properties walks"));
        // Up to four walks run at once; a further one waits in the queue until a thread is free.
        walks->setMaxThreadCount(4);
        return walks;
    }();
    return *pool;
}

PropertiesSheetModel::PropertiesSheetModel(QList<FilePath> urls, QObject *parent, Walk walk)
    : QObject(parent), m_urls(std::move(urls)), m_walk(std::move(walk)), m_cancel(std::make_shared<CancelFlag>()),
      m_returnPath(std::make_shared<ReturnPath>(this))
{
    // Values are read for a single item; a selection of several gets its counts from the walk
    // alone.
    if (m_urls.size() != 1)
        return;
    m_readingValues = true;
    runDetached(
        m_returnPath, [path = m_urls.first()] { return readLoneItem(path); },
        [model = QPointer<PropertiesSheetModel>(this)](const LoneItem &item) {
            if (model)
                model->takeLoneItem(item);
        });
}

PropertiesSheetModel::~PropertiesSheetModel()
{
    // The walk may outlive this object. It shares ownership of the flag, so it can still read the
    // cancellation after the model is gone.
    m_cancel->cancel();
    m_returnPath->close();
}

PropertiesSheetModel::LoneItem PropertiesSheetModel::readLoneItem(const FilePath &path)
{
    LoneItem item;
    item.values = ItemValues::read(path);
    if (!item.values)
        return item;
    // A second look, this time through links: a link to a folder has isDirectory false in its
    // values but sets leadsToFolder.
    const std::optional<FileStatus> followed = statPath(path, FollowLinks::yes);
    item.leadsToFolder = followed && followed->isDirectory();
    // A plain folder is not asked for a default application, so its "Abre com" row is left out.
    if (!(item.values->isDirectory && !item.values->isPackage)) {
        if (const std::optional<ApplicationInfo> application = defaultApplicationFor(path))
            item.openWith = application->name;
    }
    return item;
}

void PropertiesSheetModel::takeLoneItem(const LoneItem &item)
{
    m_values = item.values;
    m_openWith = item.openWith;
    m_leadsToFolder = item.leadsToFolder;
    // Cleared before the signal, so that slots see the reading as over, including when it failed
    // and the values are empty.
    m_readingValues = false;
    Q_EMIT valuesChanged();
}

void PropertiesSheetModel::start()
{
    // Repeated calls are harmless: one model queues one walk.
    if (m_started)
        return;
    m_started = true;
    // The task takes copies and shared pointers instead of `this`, because it runs on another
    // thread and may still be going when the model is destroyed. The counts are posted back, and
    // the guarded pointer is checked on delivery.
    walkPool().start([walk = m_walk, urls = m_urls, cancel = m_cancel, interval = m_interval, path = m_returnPath,
                         model = QPointer<PropertiesSheetModel>(this)] {
        walk(urls, *cancel, interval, [&](const ContentCounts &counts) {
            path->post([model, counts] {
                if (model)
                    model->apply(counts);
            });
        });
    });
}

void PropertiesSheetModel::stop()
{
    m_cancel->cancel();
}

void PropertiesSheetModel::apply(const ContentCounts &counts)
{
    // Once the finished counts have been taken, later ones are dropped, so the final totals stay.
    if (!m_counting)
        return;
    m_totalSize = counts.bytes;
    m_files = counts.files;
    m_folders = counts.folders;
    m_counting = !counts.finished;
    Q_EMIT countsChanged();
}

bool PropertiesSheetModel::isPlainFolder() const
{
    return m_values && m_values->isDirectory && !m_values->isPackage;
}

QString PropertiesSheetModel::headerTitle() const
{
    if (m_urls.size() == 1)
        return m_urls.first().lastComponent();
    return Quillbrook::tr("%1 itens selecionados").arg(QLocale().toString(m_urls.size()));
}

QString PropertiesSheetModel::sizeText() const
{
    // No total exists until the first counts arrive; after that the running total is shown, with a
    // trailing "…" until the walk finishes.
    if (!m_totalSize)
        return Quillbrook::tr("Calculando…");
    const QString size = formatFileSize(*m_totalSize);
    const QString bytes = QLocale().toString(*m_totalSize);
    return m_counting ? Quillbrook::tr("%1 (%2 bytes) …").arg(size, bytes)
                      : Quillbrook::tr("%1 (%2 bytes)").arg(size, bytes);
}

QString PropertiesSheetModel::contentsText() const
{
    if (m_counting)
        return Quillbrook::tr("Calculando…");
    return Quillbrook::tr("%1 arquivo(s), %2 pasta(s)").arg(QLocale().toString(m_files), QLocale().toString(m_folders));
}

bool PropertiesSheetModel::showsContents() const
{
    if (m_urls.size() >= 2)
        return true;
    // Packages count here too, unlike in isPlainFolder: they are directories and have contents to
    // show.
    return m_urls.size() == 1 && m_values && m_values->isDirectory;
}

std::optional<QString> PropertiesSheetModel::openWithName() const
{
    return m_openWith;
}

QList<PropertyRow> PropertiesSheetModel::rows() const
{
    QList<PropertyRow> rows;
    // False for several items, and also while a single item's values are still being read or could
    // not be read; the sheet then has no type, location, date or attribute rows.
    const bool lone = m_urls.size() == 1 && m_values;
    if (lone) {
        const QString type = isPlainFolder()      ? Quillbrook::tr("Pasta de arquivos")
            : m_values->typeDescription.isEmpty() ? Quillbrook::tr("Arquivo")
                                                  : m_values->typeDescription;
        rows.append({Quillbrook::tr("Tipo"), type});
        if (m_openWith)
            rows.append({Quillbrook::tr("Abre com"), *m_openWith});
        rows.append({Quillbrook::tr("Local"), m_urls.first().parent().toString()});
    }
    rows.append({Quillbrook::tr("Tamanho"), sizeText()});
    if (showsContents())
        rows.append({Quillbrook::tr("Contém"), contentsText()});
    if (lone) {
        // An empty row sets the dates apart from the rows above; another one does the same for the
        // attributes.
        rows.append(PropertyRow{});
        const std::pair<QString, std::optional<QDateTime>> dates[] = {
            {Quillbrook::tr("Criado em"), m_values->created},
            {Quillbrook::tr("Modificado em"), m_values->modified},
            {Quillbrook::tr("Acessado em"), m_values->accessed},
        };
        for (const auto &[label, date] : dates) {
            if (date)
                rows.append({label, dateText(*date)});
        }
        rows.append(PropertyRow{});
        rows.append({Quillbrook::tr("Atributos"), attributesText(*m_values)});
    }
    return rows;
}

QString PropertiesSheetModel::attributesText(const ItemValues &values)
{
    QStringList attributes;
    if (values.isWritable == false)
        attributes.append(Quillbrook::tr("Somente leitura"));
    if (values.isHidden)
        attributes.append(Quillbrook::tr("Oculto"));
    if (values.isImmutable)
        attributes.append(Quillbrook::tr("Bloqueado"));
    // A read-only hidden item gives "Somente leitura, Oculto"; "Normal" appears when no attribute
    // applies.
    return attributes.isEmpty() ? Quillbrook::tr("Normal") : attributes.join(QStringLiteral(", "));
}

QString PropertiesSheetModel::dateText(const QDateTime &date)
{
    return QLocale().toString(date.toLocalTime(), QLocale::LongFormat);
}

} // namespace qb
