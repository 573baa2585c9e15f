#pragma once

#include <QtPlugin>

#include <functional>

class QWidget;

namespace qb {

// What the PDF module (src/modules/pdf) offers; loaded through featureModule("pdf") the
// first time a document is previewed, so that the PDF libraries do not delay the start.
class PdfModule {
public:
    virtual ~PdfModule() = default;

    // A view of the document read from `fd`, which the view takes over; null (and `fd`
    // closed) when the file is not a document the module reads. `broken` runs, from the
    // event loop, when the document turns out broken while it loads. The view owns its
    // document and lets go of it safely when it is deleted, at any moment of the load
    // (deleteLater() from within `broken` too). It takes no keyboard focus.
    virtual QWidget *createView(int fd, QWidget *parent, std::function<void()> broken) = 0;
};

} // namespace qb

#define QB_PDF_MODULE_IID "org.quillbrook.PdfModule/1"
Q_DECLARE_INTERFACE(qb::PdfModule, QB_PDF_MODULE_IID)
