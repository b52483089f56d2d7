// A window taken to a smaller screen fits that one, and back on the large one it is as
// designed; where a person or the window manager puts it, it stays. Runs with a large screen and
// a projector's beside it.
#include "ProgramHarness.h"

#include "Window1.h"
#include "design/DesignList.h"
#include "windows/Window.h"
#include "windows/WindowRegistry.h"

#include <QAction>
#include <QMenuBar>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(TwoScreens, TakenToTheSmallerScreenTheWindowFitsItAndBackItIsAsDesigned) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "run with tests/support/TwoScreens.json";
    ASSERT_EQ(RunProgramWhile([] { Quit(0); }), 0);
    Window1& main = Window1::Instance();
    QWindow* platform = main.Widget()->windowHandle();
    const QSize designed = main.Widget()->size();
    EXPECT_FALSE(main.ContentView()->verticalScrollBar()->isVisible());
    platform->setScreen(screens[1]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screens[1]->availableGeometry().contains(main.Widget()->frameGeometry()));
    EXPECT_TRUE(main.ContentView()->verticalScrollBar()->isVisible());
    platform->setScreen(screens[0]);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.Widget()->size(), designed);
    EXPECT_FALSE(main.ContentView()->verticalScrollBar()->isVisible());
}

TEST(TwoScreens, APlacePartlyOffTheScreenStaysAndFullScreenIsRefused) {
    ASSERT_EQ(RunProgramWhile([] { Quit(0); }), 0);
    Window1& main = Window1::Instance();
    QWidget& window = *main.Widget();
    const QSize designed = window.size();
    // The platform sends no move of its own after the show: the person's first move is kept.
    window.move(-100, 100);
    QCoreApplication::processEvents();
    // (The offscreen platform itself shifts a moved window by its frame's 2 pixels.)
    EXPECT_NEAR(window.pos().x(), -100, 2);
    EXPECT_NEAR(window.pos().y(), 100, 2);
    window.move(200, 100);
    QCoreApplication::processEvents();
    for (const Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
        window.setWindowState(state);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowState(), Qt::WindowNoState) << state;
        EXPECT_EQ(window.size(), designed) << state;
        EXPECT_EQ(window.pos(), QPoint(200, 100)) << state;
    }
}

// About, chosen from the main window on the projector, opens over the main window there.
TEST(TwoScreens, TheAboutWindowOpensOverTheWindowItWasAskedFrom) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(RunProgramWhile([] { Quit(0); }), 0);
    Window1& main = Window1::Instance();
    if (Window* open = GetImplicitWindow("Window2.Window2")) {
        open->Close();
        QCoreApplication::processEvents();
    }
    main.Widget()->windowHandle()->setScreen(screens[1]);
    main.Widget()->move(screens[1]->availableGeometry().topLeft() + QPoint(10, 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(main.Widget()->screen(), screens[1]);
    main.AppMenuBar()->findChild<QAction*>("aboutItem")->trigger();
    QCoreApplication::processEvents();
    Window* about = GetImplicitWindow("Window2.Window2");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Widget()->screen(), screens[1]);
    const QPoint offCentre =
        about->Widget()->frameGeometry().center() - main.Widget()->frameGeometry().center();
    // (The offscreen platform shifts a window it places by its frame's 2 pixels.)
    EXPECT_LE(std::abs(offCentre.x()), 2) << offCentre.x();
    EXPECT_LE(std::abs(offCentre.y()), 2) << offCentre.y();
    about->Close();
    QCoreApplication::processEvents();
}

// Until what each step posts has run: a state and a size arrive apart.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

std::string Design(Int64 width, Int64 height, bool resizeable) {
    return DesignListWriter("Window")
        .Add("Width", width)
        .Add("Height", height)
        .Add("Resizeable", resizeable)
        .Add("DefaultLocation", Int64{2})
        .Bytes();
}

// The area a maximised window was given bounds it made normal again on that screen only: on a
// larger screen the person makes it as large as they like.
TEST(TwoScreens, TheSizeAWindowHadMaximisedBoundsItOnlyOnThatScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    Window window;
    SetProperties(window, Design(300, 200, true));
    window.Show();
    QWidget& widget = *window.Widget();
    widget.windowHandle()->setScreen(screens[1]);
    Settle();
    widget.showMaximized();
    Settle();
    ASSERT_LT(widget.height(), 800);
    widget.showNormal();
    Settle();
    widget.windowHandle()->setScreen(screens[0]);
    Settle();
    widget.resize(1200, 900);
    Settle();
    EXPECT_EQ(widget.size(), QSize(1200, 900));
}

// Where the platform knows no screen's free area (Wayland), a fixed window too large for its
// screen is left to the compositor, which maximises it: its content stands in the middle of the
// room left beside it, and on a screen that holds it the window is as designed again.
TEST(TwoScreens, AWindowTheCompositorSizedIsAsDesignedOnAScreenThatHoldsIt) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    struct AreasUnknown {
        AreasUnknown() { TreatScreenAreasAsUnknownForTesting(true); }
        ~AreasUnknown() { TreatScreenAreasAsUnknownForTesting(false); }
    } areasUnknown;
    Window window;
    SetProperties(window, Design(900, 900, false));
    window.Show();
    Settle();
    QWidget& widget = *window.Widget();
    const QSize designed = widget.size();
    ASSERT_EQ(window.ContentView()->size(), QSize(900, 900));
    widget.windowHandle()->setScreen(screens[1]);
    Settle();
    EXPECT_TRUE(widget.isMaximized());
    const QWidget* viewport = window.ContentView()->viewport();
    ASSERT_GT(viewport->width(), 900);
    const QPoint content = window.ContentWidget()->mapTo(viewport, QPoint(0, 0));
    EXPECT_NEAR(content.x(), (viewport->width() - 900) / 2, 1);
    widget.windowHandle()->setScreen(screens[0]);
    Settle();
    EXPECT_FALSE(widget.isMaximized());
    EXPECT_EQ(widget.size(), designed);
    EXPECT_FALSE(window.ContentView()->verticalScrollBar()->isVisible());
}

TEST(TwoScreens, AResizeableWindowKeepsThePersonsSizeOnAnotherScreenThatHoldsIt) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    Window window;
    SetProperties(window, DesignListWriter("Window")
                              .Add("Width", Int64{300})
                              .Add("Height", Int64{200})
                              .Add("Resizeable", true)
                              .Add("DefaultLocation", Int64{2})
                              .Bytes());
    window.Show();
    window.Widget()->resize(500, 400);
    QCoreApplication::processEvents();
    window.Widget()->windowHandle()->setScreen(screens[1]);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Widget()->size(), QSize(500, 400));
}

} // namespace
