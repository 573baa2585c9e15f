/*
 * Keeps a small preview window in step with the model's quickLookURL. The model holds the state:
 * paging and closing write the URL there, and its change signal leads to follow(), which shows the
 * item, hides the window or has an unlisted item read on a worker. That answer comes back through
 * takeReadItem(), and both ways of finding an item end in showItem().
 */
#include "views/files/quick_look_window.h"

#include "items/file_item.h"
#include "model/explorer_model.h"
#include "platform/fs/detached_work.h"
#include "views/files/file_preview.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace qb {

QuickLookWindow::QuickLookWindow(ExplorerModel &model, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), m_model(model),
      m_returnPath(std::make_shared<ReturnPath>(this))
{
    resize(560, 480);
    // Nothing in it takes the keys: the window itself does, for paging and closing.
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    m_preview = new FilePreview(this);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_name = new QLabel(this);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setWordWrap(true);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont nameFont = m_name->font();
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    m_kind = new QLabel(this);
    m_kind->setAlignment(Qt::AlignCenter);
    followPalette(*m_kind, QPalette::WindowText, theme::secondaryText);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_name);
    layout->addWidget(m_kind);
    connect(&m_model, &ExplorerModel::quickLookURLChanged, this, &QuickLookWindow::follow);
    // Takes up a URL that was set before the window existed.
    follow();
}

QuickLookWindow::~QuickLookWindow()
{
    m_returnPath->close();
}

void QuickLookWindow::follow()
{
    const quint64 question = ++m_question;
    const std::optional<FilePath> &shown = m_model.quickLookURL();
    if (!shown) {
        // Asked before hide(), since a hidden window is no longer the active one.
        const bool wasActive = isActiveWindow();
        m_preview->close();
        hide();
        // The keys go back to the window it was opened from, on the control they left.
        if (wasActive && parentWidget())
            parentWidget()->window()->activateWindow();
        return;
    }
    for (const FileItem &candidate : m_model.currentItems()) {
        if (candidate.url == *shown) {
            showItem(candidate);
            return;
        }
    }
    // The URL is copied into both functions, because `shown` refers to the model's own value,
    // which may change before they run.
    runDetached(
        m_returnPath, [url = *shown] { return FileItem::fromPath(url); },
        [window = QPointer(this), question, url = *shown](const std::optional<FileItem> &item) {
            if (window)
                window->takeReadItem(question, url, item);
        });
}

void QuickLookWindow::takeReadItem(quint64 question, const FilePath &url, const std::optional<FileItem> &item)
{
    // follow() raises m_question each time, even when it hides the window. If A was asked as 5 and
    // the tab then moved to B as 6, the answer for 5 is dropped here.
    if (question != m_question || m_model.quickLookURL() != url)
        return;
    if (!item) {
        m_model.setQuickLookURL(std::nullopt);
        return;
    }
    showItem(*item);
}

void QuickLookWindow::showItem(const FileItem &item)
{
    m_preview->showItem(item);
    m_name->setText(item.name);
    m_kind->setText(item.kind());
    setWindowTitle(item.name);
    // Only a hidden window is raised and activated; while paging, just the contents change.
    if (!isVisible()) {
        show();
        raise();
        // The window's own keys (paging, closing) need the focus once it is active.
        setFocus(Qt::OtherFocusReason);
        activateWindow();
    }
}

void QuickLookWindow::page(int step)
{
    const QList<FilePath> urls = m_model.quickLookURLs();
    if (urls.isEmpty() || !m_model.quickLookURL())
        return;
    const qsizetype at = urls.indexOf(*m_model.quickLookURL());
    // The ends hold: the last of five, at 4, steps to 5 and is clamped back to 4, so nothing is
    // written. An item not in the list gives -1, and either direction leads to the first. The
    // empty list was turned away above, as its upper bound would be -1.
    const qsizetype next = at < 0 ? 0 : std::clamp<qsizetype>(at + step, 0, urls.size() - 1);
    if (next != at)
        m_model.setQuickLookURL(urls.at(next));
}

void QuickLookWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        page(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        page(1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Escape:
        // Goes through closeEvent(), which clears the model's URL.
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void QuickLookWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    m_preview->close();
    // Without this the model would still name an item while the window is closed.
    if (m_model.quickLookURL())
        m_model.setQuickLookURL(std::nullopt);
}

} // namespace qb
