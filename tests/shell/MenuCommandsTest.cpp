// Page Setup and Print from the main window: the page set-up state, the setup handed to the
// print dialog, and the printed page.
#include "PdfPages.h"
#include "ProgramHarness.h"
#include "ScriptedPrintDialogs.h"

#include "Globals.h"
#include "Window1.h"
#include "printing/PageFit.h"
#include "printing/Printing.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMarginsF>
#include <QMenuBar>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Starts and ends a whole program run so Window1 and the globals exist, then drives menu commands
// directly. ScriptedPrintDialogs answers the dialogs, counts them and records what they were
// given; prints are read back from pdfPath.
class MenuCommands : public testing::Test {
  protected:
    void SetUp() override {
        // The run quits at once with status 0, and the window and globals it set up are used
        // afterwards.
        ASSERT_EQ(RunProgramWhile([] { Quit(0); }), 0);
        main = &Window1::Instance();
        script->pdfPath = dir.filePath("page.pdf");
        Globals::printerSetupDone = false;
    }
    // Puts back every global the tests change. Nx and Ny come from the copies taken when the
    // fixture was constructed.
    void TearDown() override {
        Globals::printerSetupDone = false;
        Globals::inProjectingMode = false;
        Globals::Nx = nx;
        Globals::Ny = ny;
    }

    void Choose(const char* itemName) {
        // Triggering the QAction runs the command the same way choosing it from the menu would.
        main->AppMenuBar()->findChild<QAction*>(itemName)->trigger();
    }

    // Prints through the menu and renders the page at 72 pixels to the inch.
    QImage PrintedPage(const char* pngName) {
        // Removing the previous file first means the page count below reflects only this print.
        QFile::remove(script->pdfPath);
        script->printAnswer = true;
        Choose("FilePrint");
        EXPECT_EQ(PdfPages(script->pdfPath), 1);
        const QString prefix = dir.filePath(pngName);
        // With -singlefile, pdftoppm writes prefix plus ".png". If that file is not made, the
        // QImage returned is null.
        QProcess::execute("pdftoppm", {"-r", "72", "-png", "-singlefile", script->pdfPath, prefix});
        return QImage(prefix + ".png");
    }

    Window1* main = nullptr;
    ScriptedPrintDialogsInUse dialogs;
    ScriptedPrintDialogs* script = &dialogs.Script();
    QTemporaryDir dir;
    // Taken at construction, before any test moves the origin, so TearDown can restore it.
    const Int64 nx = Globals::Nx;
    const Int64 ny = Globals::Ny;
};

struct SetupCase {
    const char* name;
    // Each answer is given to one Page Setup dialog, in order.
    std::vector<bool> pageSetupAnswers;
    bool setupDone; // and so Print hands the dialog the page set-up
};

// Gives gtest the case's name in place of a byte dump in failure messages.
void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.name;
}

class PageSetupState : public MenuCommands, public testing::WithParamInterface<SetupCase> {};

// Runs one Page Setup per answer, then a cancelled Print. Page Setup is handed the shared printer
// every time. Print gets it only if some Page Setup was confirmed: confirmed_then_cancelled stays
// true, because a later cancel does not undo an earlier confirmation.
TEST_P(PageSetupState, RemembersAConfirmationAndPrintUsesTheSetupFromThen) {
    const SetupCase& c = GetParam();
    for (const bool answer : c.pageSetupAnswers) {
        script->pageSetupAnswer = answer;
        // The action answers false whichever way the dialog was answered.
        EXPECT_FALSE(main->FilePageSetup_Action());
        EXPECT_EQ(script->lastPrinter, &Globals::myPrinterSetup->Printer());
    }
    EXPECT_EQ(script->pageSetups, static_cast<int>(c.pageSetupAnswers.size()));
    EXPECT_EQ(Globals::printerSetupDone, c.setupDone);

    script->printAnswer = false;
    EXPECT_FALSE(main->FilePrint_Action());
    EXPECT_EQ(script->prints, 1);
    // Without a confirmed set-up, Print hands the dialog a printer other than the shared one.
    EXPECT_EQ(script->lastPrinter == &Globals::myPrinterSetup->Printer(), c.setupDone);
    EXPECT_EQ(Globals::printerSetupDone, c.setupDone) << "a print changes no set-up state";
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PageSetupState,
    testing::Values(SetupCase{"none", {}, false}, SetupCase{"confirmed", {true}, true},
                    SetupCase{"cancelled", {false}, false},
                    SetupCase{"confirmed_then_cancelled", {true, false}, true},
                    SetupCase{"cancelled_then_confirmed", {false, true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuCommands, PageSetupWithoutASetupObjectRaises) {
    // The shared set-up is put back right after the call, before the checks, so later tests find
    // it. The throw comes before any dialog opens, so none is counted.
    std::shared_ptr<PrinterSetup> kept = std::exchange(Globals::myPrinterSetup, nullptr);
    EXPECT_THROW(main->FilePageSetup_Action(), NilObjectException);
    Globals::myPrinterSetup = std::move(kept);
    EXPECT_EQ(script->pageSetups, 0);
}

TEST_F(MenuCommands, APrintedDocumentIsNamedAfterTheMainWindow) {
    PrintedPage("named");
    // The PDF's Title field carries the main window's title.
    EXPECT_EQ(PdfInfo(script->pdfPath, "Title"), "Tesvan Diagram");
}

// The dialog is shown and counted, but cancelling it writes no file.
TEST_F(MenuCommands, ACancelledPrintDrawsNothing) {
    script->printAnswer = false;
    Choose("FilePrint");
    EXPECT_EQ(script->prints, 1);
    EXPECT_FALSE(QFile::exists(script->pdfPath));
}

// Page Setup, Print and the message that a page was not printed go over the main window, the
// window the commands were chosen from.
TEST_F(MenuCommands, TheDialogsAndTheirMessagesAreChildrenOfTheMainWindow) {
    Choose("FilePageSetup");
    EXPECT_EQ(script->lastParent, main->Widget());
    script->lastParent = nullptr;
    script->printAnswer = true;
    // The folder does not exist under the temporary directory, so the print fails and a problem
    // message appears whose parent can be checked.
    script->pdfPath = dir.filePath("missing/folder/page.pdf");
    Choose("FilePrint");
    EXPECT_EQ(script->lastParent, main->Widget());
    ASSERT_EQ(script->problems.size(), 1);
    EXPECT_EQ(script->problemParent, main->Widget());
}

// Each channel may differ by up to 24, so anti-aliased pixels close to a colour still count.
bool Near(QColor c, QColor want) {
    return std::abs(c.red() - want.red()) <= 24 && std::abs(c.green() - want.green()) <= 24 &&
           std::abs(c.blue() - want.blue()) <= 24;
}

int CountNear(const QImage& image, QColor want) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += Near(image.pixelColor(x, y), want) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(MenuCommands, APrintedPageShowsTheDiagramAndNoProjection) {
    // Ticks the same three boxes that the bare page below unticks.
    for (const char* box : {"CheckBox1", "CheckBox4", "CheckBox7"}) {
        main->Control<CheckBox>(box).SetValue(true);
    }
    const QImage page = PrintedPage("plain");
    ASSERT_FALSE(page.isNull());
    struct Colour {
        const char* what;
        QColor color;
    };
    for (const Colour& c :
         {Colour{"calibration circles", QColor(220, 220, 220)},
          Colour{"light cone", QColor(80, 80, 222)}, Colour{"black axes", QColor(0, 0, 0)},
          Colour{"red axes", QColor(255, 0, 0)}, Colour{"black object", QColor(100, 100, 100)},
          Colour{"red object", QColor(200, 0, 0)}}) {
        // Over 40 near pixels of a colour shows that part was drawn.
        EXPECT_GT(CountNear(page, c.color), 40) << c.what;
    }

    // An event held under the mouse changes nothing on paper.
    Globals::inProjectingMode = true;
    // Holds the point 150 right and 120 above the origin; the printed page must match the first
    // one pixel for pixel.
    Globals::Mx = Globals::Nx + 150;
    Globals::My = Globals::Ny - 120;
    const QImage projecting = PrintedPage("projecting");
    EXPECT_EQ(projecting, page);

    for (const char* box : {"CheckBox1", "CheckBox4", "CheckBox7"}) {
        main->Control<CheckBox>(box).SetValue(false);
    }
    const QImage bare = PrintedPage("bare");
    EXPECT_LT(CountNear(bare, QColor(80, 80, 222)), 5) << "no light cone unless ticked";
    // Grey is compared with the ticked page rather than with zero.
    EXPECT_LT(CountNear(bare, QColor(100, 100, 100)), CountNear(page, QColor(100, 100, 100)));
}

// The page shows what the canvas shows, scaled: the calibration circles reach every edge of
// the drawing area and nothing goes past it, whatever the page's shape and the origin.
TEST_F(MenuCommands, APrintedPageShowsTheCanvasDrawingAreaAndNothingElse) {
    if (!CanRenderPdf()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    struct Origin {
        Int64 x, y;
    };
    for (const QPageLayout::Orientation orientation :
         {QPageLayout::Portrait, QPageLayout::Landscape}) {
        for (const Origin o : {Origin{300, 400}, Origin{615, 532}}) {
            SCOPED_TRACE(testing::Message()
                         << (orientation == QPageLayout::Portrait ? "portrait" : "landscape")
                         << ", origin " << o.x << ", " << o.y);
            script->orientation = orientation;
            Globals::Nx = o.x;
            Globals::Ny = o.y;
            const QImage page = PrintedPage("area");
            ASSERT_FALSE(page.isNull());
            // At 72 dpi one point is one pixel, so rectangles in points map straight onto the
            // image.
            const QRectF printable = script->lastPrintLayout.paintRect(QPageLayout::Point);
            // FitOnPage scales the gw by gh canvas into the printable rectangle. The drawing area
            // is expected at the printable rectangle's top-left, at that scale.
            const double scale =
                FitOnPage(static_cast<double>(Globals::gw), static_cast<double>(Globals::gh),
                          printable.width(), printable.height())
                    .scale;
            const QRectF area(
                printable.topLeft(),
                QSizeF(static_cast<double>(Globals::gw), static_cast<double>(Globals::gh)) * scale);
            EXPECT_TRUE(InkFillsExactly(page, area));
        }
    }
}

TEST_F(MenuCommands, APrintedPageKeepsToTheMarginsOfThePageSetup) {
    if (!CanRenderPdf()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    // 20 mm margins on every side. 20 / 25.4 * 72 is about 56.7 points, which the left edge must
    // match to within half a point.
    script->marginsMm = QMarginsF(20, 20, 20, 20);
    script->pageSetupAnswer = true;
    Choose("FilePageSetup");
    script->marginsMm.reset(); // the print dialog keeps what the page set-up left
    const QRectF printable =
        Globals::myPrinterSetup->Printer().pageLayout().paintRect(QPageLayout::Point);
    ASSERT_NEAR(printable.left(), 20 / 25.4 * 72, 0.5);

    for (const char* box : {"CheckBox1", "CheckBox4", "CheckBox7"}) {
        main->Control<CheckBox>(box).SetValue(true);
    }
    // The axes, circles and traces reach past the drawing area, the more so with the origin
    // dragged near a corner.
    struct Origin {
        Int64 x, y;
    };
    // An origin of 21, 21 sits near the top-left corner, where axes and circles reach farthest
    // past the area.
    for (const Origin o : {Origin{300, 400}, Origin{21, 21}, Origin{615, 532}}) {
        SCOPED_TRACE(testing::Message() << "origin " << o.x << ", " << o.y);
        Globals::Nx = o.x;
        Globals::Ny = o.y;
        const QImage page = PrintedPage("margins");
        ASSERT_FALSE(page.isNull());
        const PageInk ink = InkAround(page, printable);
        // No ink may fall in the margins, and more than 2000 inked pixels must lie inside the
        // printable rectangle.
        EXPECT_EQ(ink.margins, 0);
        EXPECT_GT(ink.printable, 2000);
    }
}

} // namespace
