// The system's page set-up and print dialogs and the print message open as children of the
// window they were asked from: modal, transient for it and on its screen, also where that is
// not the main screen. Runs with a large screen and a projector's beside it; the dialogs are
// looked at while they are up and cancelled, so nothing is printed.
#include "design/DesignList.h"
#include "printing/PrintDialogs.h"
#include "printing/Printing.h"
#include "windows/Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// What a dialog was while it was up.
struct Seen {
    bool up = false;
    QWidget* parent = nullptr;
    bool modal = false;
    QWindow* transientFor = nullptr;
    QScreen* screen = nullptr;
    QPoint centre;
};

// Runs a call that brings up a modal dialog, looks at the dialog and cancels it.
Seen WhileUp(const std::function<void()>& call) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        seen = {true,
                dialog->parentWidget(),
                dialog->isModal(),
                dialog->windowHandle() != nullptr ? dialog->windowHandle()->transientParent()
                                                  : nullptr,
                dialog->screen(),
                dialog->frameGeometry().center()};
        dialog->reject();
    });
    call();
    return seen;
}

struct DialogCase {
    const char* name;
    void (*run)(Window& window);
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogOnTheProjector : public testing::TestWithParam<DialogCase> {};

TEST_P(DialogOnTheProjector, IsTheWindowsModalChildOnItsScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "run with tests/support/TwoScreens.json";
    SetPrintDialogs(nullptr);
    Window window;
    SetProperties(window, DesignListWriter("Window")
                              .Add("Width", Int64{600})
                              .Add("Height", Int64{500})
                              .Add("Resizeable", false)
                              .Bytes());
    window.Widget()->setScreen(screens[1]);
    window.Widget()->move(screens[1]->availableGeometry().topLeft() + QPoint(40, 40));
    window.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(window.Widget()->screen(), screens[1]);
    const Seen seen = WhileUp([&window] { GetParam().run(window); });
    ASSERT_TRUE(seen.up) << "no dialog came up";
    EXPECT_EQ(seen.parent, window.Widget());
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.transientFor, window.Widget()->windowHandle());
    EXPECT_EQ(seen.screen, screens[1]);
    EXPECT_TRUE(screens[1]->geometry().contains(seen.centre));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogOnTheProjector,
                         testing::Values(DialogCase{"page_setup",
                                                    [](Window& window) {
                                                        PrinterSetup setup;
                                                        setup.PageSetupDialog(&window);
                                                    }},
                                         DialogCase{"print",
                                                    [](Window& window) {
                                                        OpenPrinterDialog(nullptr, &window, 636,
                                                                          553, "page");
                                                    }},
                                         DialogCase{"message",
                                                    [](Window& window) {
                                                        CurrentPrintDialogs().ShowPrintProblem(
                                                            QStringLiteral(
                                                                "The page was not printed."),
                                                            window.Widget());
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
