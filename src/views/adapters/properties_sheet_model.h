#pragma once

#include "platform/fs/content_count.h"
#include "platform/fs/file_path.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace qb {

class CancelFlag;
class ReturnPath;

// What the properties sheet shows of a lone item, read without following a symlink.
struct ItemValues {
    bool isDirectory = false;
    bool isPackage = false; // Linux has no bundles that show as one item: always false
    QString typeDescription; // "Pasta de arquivos", the type's description or "Arquivo"
    std::optional<QDateTime> created; // only where the file system records it
    std::optional<QDateTime> modified;
    std::optional<QDateTime> accessed;
    bool isHidden = false; // the name begins with "."
    std::optional<bool> isWritable;
    bool isImmutable = false; // the immutable attribute (chattr +i)

    // None when the entry cannot be read (it was deleted, for instance).
    static std::optional<ItemValues> read(const FilePath &path);
};

// One line of the sheet's detail grid: a label and its value, or a divider.
struct PropertyRow {
    QString label; // empty for a divider
    QString value;

    bool isDivider() const { return label.isEmpty(); }
    friend bool operator==(const PropertyRow &, const PropertyRow &) = default;
};

// The properties sheet of one item, or of the totals of several, without widgets: its
// texts, the lone item's values, read on a worker from the model's start, and the count
// of what the items hold, walked in the background (countContents) from start() until
// the model goes away.
//
// Neither worker shares anything with the model, and neither is waited for: a hung
// mount holds no window and no quitting. Their results come back to the main thread
// as queued calls, dropped once the model is gone; the model's end sets the walk's
// cancel flag, so a closed sheet leaves no thread reading the tree (it stops at the
// next entry).
//
// valuesChanged follows the read of the lone item's values; countsChanged follows every
// report, and `counting` becomes false with the final one.
class PropertiesSheetModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<qint64> totalSize READ totalSize NOTIFY countsChanged)
    Q_PROPERTY(qint64 files READ files NOTIFY countsChanged)
    Q_PROPERTY(qint64 folders READ folders NOTIFY countsChanged)
    Q_PROPERTY(bool counting READ counting NOTIFY countsChanged)

public:
    using Report = std::function<void(const ContentCounts &)>;
    using Walk = std::function<std::optional<ContentCounts>(
        const QList<FilePath> &, const CancelFlag &, std::chrono::milliseconds, const Report &)>;

    static constexpr std::chrono::milliseconds defaultReportInterval{200};

    // `walk` counts the contents; tests may wrap the real one to hold it mid-walk.
    explicit PropertiesSheetModel(QList<FilePath> urls, QObject *parent = nullptr, Walk walk = countContents);
    ~PropertiesSheetModel() override;

    // The pool the walks run on, apart from every other background work, and never
    // waited for at the application's end.
    static QThreadPool &walkPool();

    // Starts the walk; later calls do nothing.
    void start();
    // Stops the walk at its next entry; the model's end does the same.
    void stop();
    // How often the running counts are reported; before start().
    void setReportInterval(std::chrono::milliseconds interval) { m_interval = interval; }

    const QList<FilePath> &urls() const { return m_urls; }
    // Whether the lone item's values are still being read.
    bool readingValues() const { return m_readingValues; }
    // The lone item's values; none with several items, when they cannot be read, or
    // while they are being read.
    const std::optional<ItemValues> &itemValues() const { return m_values; }
    // Whether the lone item leads to a folder, its symlink followed (for its icon).
    bool leadsToFolder() const { return m_leadsToFolder; }

    std::optional<qint64> totalSize() const { return m_totalSize; }
    qint64 files() const { return m_files; }
    qint64 folders() const { return m_folders; }
    bool counting() const { return m_counting; }

    // The lone item's name, or "N itens selecionados".
    QString headerTitle() const;
    // "Calculando…", then "<size> (<bytes> bytes) …" while counting, then without " …".
    QString sizeText() const;
    // "Calculando…" until the final report, then the files and folders counted.
    QString contentsText() const;
    // Several items, or one whose values say it is a folder.
    bool showsContents() const;
    // The detail grid, top to bottom ("Tamanho" and "Contém" follow the counts).
    QList<PropertyRow> rows() const;
    // The lone item's default application, for what is not a plain folder.
    std::optional<QString> openWithName() const;

    // "Somente leitura", "Oculto", "Bloqueado" as they hold, joined; "Normal" for none.
    static QString attributesText(const ItemValues &values);
    // A date as the sheet writes it: weekday, day, month name, year and the time with seconds.
    static QString dateText(const QDateTime &date);

Q_SIGNALS:
    void valuesChanged();
    void countsChanged();

private:
    struct LoneItem {
        std::optional<ItemValues> values;
        std::optional<QString> openWith;
        bool leadsToFolder = false;
    };
    static LoneItem readLoneItem(const FilePath &path);
    void takeLoneItem(const LoneItem &item);
    void apply(const ContentCounts &counts);
    bool isPlainFolder() const;

    QList<FilePath> m_urls;
    Walk m_walk;
    std::optional<ItemValues> m_values;
    std::optional<QString> m_openWith;
    std::shared_ptr<CancelFlag> m_cancel;
    std::shared_ptr<ReturnPath> m_returnPath;
    bool m_readingValues = false;
    bool m_leadsToFolder = false;
    std::chrono::milliseconds m_interval = defaultReportInterval;
    bool m_started = false;
    std::optional<qint64> m_totalSize;
    qint64 m_files = 0;
    qint64 m_folders = 0;
    bool m_counting = true;
};

} // namespace qb
