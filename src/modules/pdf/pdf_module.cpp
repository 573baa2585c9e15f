// The PDF view, built as a plug-in module of its own: Qt's PDF libraries are loaded only
// when the first document is previewed.
#include "views/files/pdf_module.h"

#include <QFile>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QVBoxLayout>
#include <QWidget>

#include <unistd.h>

namespace qb {

namespace {

// The view and its document side by side. The document must not die with the view: it
// would report its closing to that view while the view is half destroyed.
class PdfPreview final : public QWidget {
public:
    PdfPreview(QPdfDocument *document, QWidget *parent) : QWidget(parent), m_document(document)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new QPdfView(this);
        m_view->setDocument(document);
        m_view->setPageMode(QPdfView::PageMode::MultiPage);
        m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        // The list (or the Quick Look window) keeps the keys: the preview is for looking.
        m_view->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_view);
    }

    ~PdfPreview() override
    {
        m_document->disconnect();
        m_view->setDocument(nullptr);
        // The view draws pages on a thread of its own that its renderer never ends
        // when it goes (Qt 6.4); only going back to drawing on this thread ends it.
        if (auto *renderer = m_view->findChild<QPdfPageRenderer *>())
            renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
        delete m_view;
        delete m_document;
    }

private:
    QPdfDocument *m_document;
    QPdfView *m_view;
};

class PdfModulePlugin final : public QObject, public PdfModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QB_PDF_MODULE_IID)
    Q_INTERFACES(qb::PdfModule)

public:
    QWidget *createView(int fd, QWidget *parent, std::function<void()> broken) override
    {
        auto *document = new QPdfDocument;
        auto *file = new QFile(document);
        if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            delete document;
            return nullptr;
        }
        document->load(file);
        if (document->status() == QPdfDocument::Status::Error) {
            delete document;
            return nullptr;
        }
        auto *preview = new PdfPreview(document, parent);
        QObject::connect(
            document, &QPdfDocument::statusChanged, preview, [broken = std::move(broken)](QPdfDocument::Status status) {
                if (status == QPdfDocument::Status::Error)
                    broken();
            });
        return preview;
    }
};

} // namespace

} // namespace qb

#include "pdf_module.moc"
