#pragma once

#include "desk/desk_payload.h"
#include "platform/fs/file_path.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace qb {

// Makes a desk widget a drop target and, with a payload, a drag source: one helper for
// the page, its sections, their tabs and title lines.
//
// It takes what classifyDrop takes: file lists from anywhere, and payloads only from
// this process and only where a payload handler is given. Anything else (plain text
// from another program) is refused, so the drag goes on to the widget below. While an
// accepted drag hovers, `targeted` is true and, unless the border is switched off, a
// 2-pixel accent border is drawn inside the widget. The handlers run from the event
// loop after the drop, never inside it, so a handler may rebuild the widget that took
// the drop. A left-button drag that goes beyond the platform's start distance drags the
// payload (under the private type only).
class DeskDropTarget final : public QObject {
    Q_OBJECT

public:
    using FilesHandler = std::function<void(const QList<FilePath> &)>;
    using PayloadHandler = std::function<void(const DeskPayload &)>;

    // Installs itself on `widget` (which accepts drops from now on) and lives as long as
    // it. Without `onPayload` only files are taken; without either handler nothing is,
    // and the widget is a drag source only.
    DeskDropTarget(QWidget &widget, std::optional<DeskPayload> dragPayload, FilesHandler onFiles,
        PayloadHandler onPayload = {}, bool drawBorder = true);

    QWidget &widget() const { return *m_widget; }
    bool isTargeted() const { return m_targeted; }
    const std::optional<DeskPayload> &dragPayload() const { return m_dragPayload; }
    void setDragPayload(const std::optional<DeskPayload> &payload) { m_dragPayload = payload; }

    // Files are taken only while `accepts` says so (a launcher that may not start takes
    // none); without it, always. Files it does not take are refused here, not left to
    // the widgets below.
    void setFilesAccepted(std::function<bool()> accepts) { m_filesAccepted = std::move(accepts); }
    // The keys held at the latest drop, for handlers whose drop copies or moves.
    Qt::KeyboardModifiers dropModifiers() const { return m_dropModifiers; }

    // The target a drop at `widget` reaches: `widget`'s own or its nearest parent's.
    static DeskDropTarget *of(QWidget *widget);

Q_SIGNALS:
    void targetedChanged(bool targeted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The drop's kind when this target takes it, else none.
    std::optional<DeskDrop> accepted(const QMimeData *data, bool fromThisProcess) const;
    bool refusesFiles() const;
    void setTargeted(bool targeted);
    void startDrag();

    QWidget *m_widget;
    std::optional<DeskPayload> m_dragPayload;
    FilesHandler m_onFiles;
    PayloadHandler m_onPayload;
    std::function<bool()> m_filesAccepted;
    Qt::KeyboardModifiers m_dropModifiers;
    QWidget *m_border = nullptr;
    bool m_targeted = false;
    std::optional<QPoint> m_pressAt;
};

} // namespace qb
