// The runtime's own application object, in a process where no test made one.
#include "app/Runtime.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool qtShutDown = false;

void NoteQtShutdown() {
    qtShutDown = true;
}

// RuntimeInit makes the QApplication; the finalisers run while it exists, and then it is
// destroyed, so that Qt's own shutdown runs (on X11 it hands the clipboard to the desktop's
// clipboard manager) before the process ends.
TEST(RuntimeShutdown, DestroysTheApplicationAfterTheFinalizers) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char name[] = "runtime_shutdown_test";
    static char* argv[] = {name, nullptr};
    RuntimeInit(1, argv);
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    qAddPostRoutine(&NoteQtShutdown);
    const QPointer<QCoreApplication> application = QCoreApplication::instance();
    bool applicationInFinalizer = false;
    RegisterFinalizer(
        [&] { applicationInFinalizer = QCoreApplication::instance() == application.data(); });

    RuntimePerformFinalizers();

    EXPECT_TRUE(applicationInFinalizer);
    EXPECT_TRUE(qtShutDown);
    EXPECT_TRUE(application.isNull());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

} // namespace
