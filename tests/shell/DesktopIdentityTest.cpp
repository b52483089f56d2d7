// The running program names the desktop entry that the build installs, by which the desktop
// matches its windows to the menu entry, and its windows carry the program's icon at every size
// the theme gets, compiled in.
#include "ProgramHarness.h"

#include "Window1.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kIconSizes[] = {TESVAN_ICON_SIZES};

TEST(DesktopIdentity, TheProgramNamesItsDesktopEntryAndItsWindowsCarryItsIcon) {
    ASSERT_EQ(RunProgramWhile([] { Quit(0); }), 0);
    // The app_id on Wayland; on X11 the class of WM_CLASS comes from the application name.
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), TESVAN_DESKTOP_ID);
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), TESVAN_DESKTOP_ID);
    const QIcon icon = Window1::Instance().Widget()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : kIconSizes) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
}

} // namespace
