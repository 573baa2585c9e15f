#pragma once

#include "items/file_item.h"
#include "platform/fs/file_path.h"
#include "views/pages/desk/desk_item_view.h"

#include <functional>
#include <memory>
#include <optional>

namespace qb {

class ReturnPath;

// A file as a desk row (favourites, recent files): a 30-pixel picture (the file's
// thumbnail once there is one, its type's icon before; the icon of its name's type
// when the file cannot be read), its name (elided in the middle) over `detail`
// (elided at the head), then `trailing`, then, with `onRemove`, a remove control
// ("Remover desta lista") that keeps its place and shows while the pointer is over
// the row. The row's tooltip is the full path. The file is read on a worker, as its
// mount may not answer: until then the row shows the icon of its name's type.
class FileRow final : public DeskItemView {
    Q_OBJECT

public:
    FileRow(const FilePath &url, const QString &detail, const QString &trailing, std::function<void()> onRemove,
        QWidget *parent = nullptr);
    ~FileRow() override;
    const FilePath &url() const { return m_url; }
    const QString &detail() const { return m_detail; }
    const QString &trailing() const { return m_trailing; }
    // Null without `onRemove`.
    RemoveButton *removeButton() const { return m_remove; }
    // Whether the worker has reported, and whether the file could be read (then its
    // thumbnail is asked for).
    bool isRead() const { return m_read; }
    bool hasRecord() const { return m_item.has_value(); }
    QSize sizeHint() const override;
    // The size of a row in `font`, before it is made.
    static QSize sizeFor(const QFont &font);

protected:
    void hoverChangedEvent(bool hover) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FilePath m_url;
    QString m_detail;
    QString m_trailing;
    std::optional<FileItem> m_item;
    bool m_read = false;
    RemoveButton *m_remove = nullptr;
    std::shared_ptr<ReturnPath> m_returnPath;
};

} // namespace qb
