#include "printing/Printing.h"

#include "drawing/QtGraphics.h"
#include "printing/PageChoice.h"
#include "printing/PageFit.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintQueue.h"
#include "windows/Window.h"

#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace {

// The window the dialogs and messages go over.
QWidget* DialogParent(Window* parent) {
    return parent != nullptr ? parent->Widget() : AskingWindow();
}

void ShowProblem(const QString& message, QWidget* parent) {
    CurrentPrintDialogs().ShowPrintProblem(message, parent);
}

QString PrinterName(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat
               ? QStringLiteral("the file \"%1\"").arg(printer.outputFileName())
               : QStringLiteral("the printer \"%1\"").arg(printer.printerName());
}

// "The page was not printed: the printer "PDF" <what>."
QString NotPrinted(const QPrinter& printer, const QString& what) {
    return QStringLiteral("The page was not printed: %1 %2.").arg(PrinterName(printer), what);
}

// What the print system says of a native printer's queue before a page is sent to it: whether
// the page cannot be printed there (the queue has gone or refuses jobs), and an empty note when
// it is ready, otherwise why the page would not be printed, or not yet.
struct QueueState {
    bool refused = false;
    QString note;
};

QueueState StateOfQueue(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        return {};
    }
    const QPrinterInfo queue = QPrinterInfo::printerInfo(printer.printerName());
    if (queue.isNull()) {
        return {true, NotPrinted(printer, QStringLiteral("is no longer there"))};
    }
    if (const QString refusal = QueueRefusal(printer.printerName()); !refusal.isEmpty()) {
        return {true, NotPrinted(printer, refusal)};
    }
    // CUPS reports a stopped queue so; it holds the job until it is started again.
    if (queue.state() == QPrinter::Error) {
        return {false, QStringLiteral("The page waits in the queue of %1, which is stopped or "
                                      "reports an error: it is printed once the printer is ready.")
                           .arg(PrinterName(printer))};
    }
    return {};
}

// The printer and its painter, set up before the drawing context over them is built.
class PagePainter {
  public:
    bool Opened() const { return page_.isActive(); }

  protected:
    PagePainter(QPrinter& printer, std::unique_ptr<QPrinter> ownPrinter, double areaWidth,
                double areaHeight, QString note, QWidget* parent)
        : ownedPrinter_(std::move(ownPrinter)), printer_(printer), note_(std::move(note)),
          parent_(parent) {
        if (!page_.begin(&printer)) {
            return;
        }
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
        const PageFit fit = FitOnPage(areaWidth, areaHeight, printable.width(), printable.height());
        // The painter starts at the printable area's top left in device pixels.
        const double devicePerPixel = fit.scale * printer.resolution() / 72.0;
        page_.scale(devicePerPixel, devicePerPixel);
        // A PDF page takes ink anywhere on the paper, and the drawing passes its coordinates
        // unclipped: the page shows the drawing area as the canvas does only when the painter
        // keeps to that area, which the fit keeps within the printable area. The clip is set
        // after the scale, in the drawing's pixels, so that the engine receives it with the
        // transform it is in; set under the painter's initial transform, the PDF engine maps it
        // with the transform that the printer's previous job ended with.
        page_.setClipRect(QRectF(0, 0, areaWidth, areaHeight));
    }
    // Ending the painter sends the page. The painter and the printer say when the page could not
    // be made; Qt's CUPS engine sends it on this thread and drops the print system's answer,
    // which libcups keeps for the thread.
    ~PagePainter() {
        if (!page_.isActive()) {
            return;
        }
        const bool ended = page_.end();
        const QPrinter::PrinterState state = printer_.printerState();
        QString message = note_;
        if (!ended || state == QPrinter::Error || state == QPrinter::Aborted) {
            message = NotPrinted(printer_, QStringLiteral("reported an error"));
        } else if (printer_.outputFormat() == QPrinter::NativeFormat) {
            if (const QString refusal = LastRefusal(); !refusal.isEmpty()) {
                message = NotPrinted(printer_, QStringLiteral("refused it (%1)").arg(refusal));
            }
        }
        if (!message.isEmpty()) {
            try {
                ShowProblem(message, parent_);
            } catch (...) {
                // A destructor lets nothing escape; the page is gone either way.
            }
        }
    }

    std::unique_ptr<QPrinter> ownedPrinter_;
    QPrinter& printer_;
    QString note_;
    QPointer<QWidget> parent_;
    QPainter page_;
};

// One page: ending the painter when this goes sends the page and ends the job.
class PageGraphics : private PagePainter, public QtGraphics {
  public:
    using PagePainter::Opened;
    PageGraphics(QPrinter& printer, std::unique_ptr<QPrinter> ownPrinter, double areaWidth,
                 double areaHeight, QString note, QWidget* parent)
        : PagePainter(printer, std::move(ownPrinter), areaWidth, areaHeight, std::move(note),
                      parent),
          QtGraphics(page_, areaHeight) {}
};

} // namespace

PrinterSetup::PrinterSetup() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::PageSetupDialog(Window* parent) {
    CurrentPageChoice().StartPageSetup(*printer_);
    if (!CurrentPrintDialogs().RunPageSetup(*printer_, DialogParent(parent))) {
        return false;
    }
    CurrentPageChoice().KeepPageSetup(*printer_);
    return true;
}

std::unique_ptr<Graphics> OpenPrinterDialog(PrinterSetup* setup, Window* parent, double areaWidth,
                                            double areaHeight, const std::string& docName) {
    QWidget* const dialogParent = DialogParent(parent);
    std::unique_ptr<QPrinter> ownPrinter;
    if (setup == nullptr) {
        ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    QPrinter& printer = setup != nullptr ? setup->Printer() : *ownPrinter;
    printer.setDocName(QString::fromStdString(docName));
    CurrentPageChoice().StartPrint(printer);
    if (!CurrentPrintDialogs().RunPrint(printer, dialogParent)) {
        return nullptr;
    }
    CurrentPageChoice().KeepPrint(printer);
    QueueState queue = StateOfQueue(printer);
    if (queue.refused) {
        ShowProblem(queue.note, dialogParent);
        return nullptr;
    }
    auto page = std::make_unique<PageGraphics>(printer, std::move(ownPrinter), areaWidth,
                                               areaHeight, std::move(queue.note), dialogParent);
    if (!page->Opened()) {
        ShowProblem(NotPrinted(printer, printer.outputFormat() == QPrinter::PdfFormat
                                            ? QStringLiteral("could not be written")
                                            : QStringLiteral("could not be opened")),
                    dialogParent);
        return nullptr;
    }
    return page;
}
