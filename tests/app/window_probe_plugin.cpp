// A plug-in that the end-to-end test loads into the real program (Qt loads the
// generic plug-ins named by QT_QPA_GENERIC_PLUGINS), so that the program itself
// carries no test code. It answers the test's questions about what the windows show:
// the test gives its input through the X server like a person would, and reads here
// where things are and whether they appeared. It only reads; it never acts.
//
// It connects to the local socket named by QUILLBROOK_WINDOW_PROBE and answers every
// line "snapshot" with one line of JSON: the visible top-level windows with every
// visible widget inside them (class, global rectangle, text, whether it is enabled),
// the items each item view shows (a tree's under its expanded rows too), the items of
// an open menu, the focused widget and the files the program put on the clipboard.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocalSocket>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

namespace {

QJsonArray rectangle(const QRect &local, const QWidget &widget)
{
    const QPoint origin = widget.mapToGlobal(local.topLeft());
    return {origin.x(), origin.y(), local.width(), local.height()};
}

QString textOf(const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text().isEmpty() ? button->toolTip() : button->text();
    return widget.toolTip();
}

// The rows an item view shows now, first column, with where they are on screen; a
// tree's rows under its expanded rows too (the sidebar's rows sit under their sections).
void appendItems(const QAbstractItemView &view, const QModelIndex &parent, QJsonArray &items)
{
    const QAbstractItemModel *model = view.model();
    const auto *tree = qobject_cast<const QTreeView *>(&view);
    const QRect visible = view.viewport()->rect();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QRect area = view.visualRect(index).intersected(visible);
        if (!area.isEmpty()) {
            items.append(QJsonObject{{"text", index.data(Qt::DisplayRole).toString()},
                {"rect", rectangle(area, *view.viewport())},
                {"selected", view.selectionModel() && view.selectionModel()->isSelected(index)}});
        }
        if (tree && tree->isExpanded(index))
            appendItems(view, index, items);
    }
}

QJsonArray itemsOf(const QAbstractItemView &view)
{
    QJsonArray items;
    if (view.model())
        appendItems(view, view.rootIndex(), items);
    return items;
}

// The entries of an open menu, by their text, with where they are on screen.
QJsonArray itemsOf(const QMenu &menu)
{
    QJsonArray items;
    for (QAction *action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator()) {
            items.append(QJsonObject{{"text", action->text()}, {"rect", rectangle(menu.actionGeometry(action), menu)},
                {"selected", menu.activeAction() == action}});
        }
    }
    return items;
}

QJsonObject widgetEntry(const QWidget &widget)
{
    QJsonObject entry{{"class", QString::fromLatin1(widget.metaObject()->className())}, {"name", widget.objectName()},
        {"rect", rectangle(widget.rect(), widget)}, {"text", textOf(widget)}, {"enabled", widget.isEnabled()}};
    if (const auto *view = qobject_cast<const QAbstractItemView *>(&widget))
        entry.insert("items", itemsOf(*view));
    if (const auto *menu = qobject_cast<const QMenu *>(&widget))
        entry.insert("items", itemsOf(*menu));
    return entry;
}

QByteArray snapshot()
{
    QJsonArray windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->windowType() == Qt::ToolTip)
            continue;
        QJsonArray widgets;
        for (QWidget *child : top->findChildren<QWidget *>()) {
            if (child->isVisible() && !child->isWindow())
                widgets.append(widgetEntry(*child));
        }
        QJsonObject window = widgetEntry(*top);
        window.insert("title", top->windowTitle());
        window.insert("active", top->isActiveWindow());
        window.insert("id", QString::number(top->winId()));
        window.insert("widgets", widgets);
        windows.append(window);
    }
    // Only the program's own files: asking another program would load Qt's image-format
    // plug-ins into the program and wait on that program's answer.
    QJsonArray clipboard;
    const QClipboard *board = QGuiApplication::clipboard();
    if (const QMimeData *data = board->ownsClipboard() ? board->mimeData() : nullptr) {
        for (const QUrl &url : data->urls())
            clipboard.append(url.toLocalFile());
    }
    const QWidget *focus = QApplication::focusWidget();
    const QJsonObject answer{{"windows", windows}, {"clipboard", clipboard},
        {"focus", focus ? QString::fromLatin1(focus->metaObject()->className()) : QString()}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n';
}

class WindowProbe final : public QObject {
public:
    WindowProbe()
    {
        connect(&m_socket, &QLocalSocket::readyRead, this, [this] {
            while (m_socket.canReadLine()) {
                if (m_socket.readLine().trimmed() == "snapshot")
                    m_socket.write(snapshot());
            }
        });
        // Connected once the application is running, so that its windows exist to be asked about.
        QTimer::singleShot(
            0, this, [this] { m_socket.connectToServer(qEnvironmentVariable("QUILLBROOK_WINDOW_PROBE")); });
    }

private:
    QLocalSocket m_socket;
};

} // namespace

class WindowProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_probe.json")

public:
    QObject *create(const QString &, const QString &) override { return new WindowProbe; }
};

#include "window_probe_plugin.moc"
