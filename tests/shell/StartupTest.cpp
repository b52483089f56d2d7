/*
 * Tests the start-up sequence that Main runs. The fixture resets the runtime and the implicit menu
 * bar, records each step name through the startup observer, and replaces the default view maker
 * with one that notes the menu bar and posts a quit, so Main returns once the event loop is up.
 * The tests check the recorded step order, the registered App and its version data, which steps
 * are skipped and the exit code of 1 when creating the App throws, the order of initialisers, the
 * App's unhandled events, how the exception helper returns or rethrows, and the compiled-in about
 * picture.
 */
#include "Startup.h"
#include "App.h"
#include "MenuBar1.h"
#include "app/Runtime.h"
#include "base/Exceptions.h"

#include <QPixmap>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes first so that a runtime or app object left by an earlier test in the
        // same process cannot show up in this test's steps.
        RuntimeResetForTesting();
        MenuBar1::implicitInstance.reset();
        // Each step name is appended in the order Startup reports it; both the order test and Ran
        // read this vector.
        StartupTesting::SetObserver([this](std::string_view step) { steps.emplace_back(step); });
        // The main window stands in as a step that ends the loop as soon as it runs.
        SetDefaultViewMaker([this] {
            // The default view is made after InstallMenuBar and RegisterAppObject, so the bar seen
            // here should be the registered app's bar; it stays null when no app object exists.
            barAtDefaultView = RuntimeAppObject() ? RuntimeAppObject()->MenuBar() : nullptr;
            // The quit is posted with zero delay, so it runs from inside the loop that RuntimeRun
            // starts and ends it with code 0.
            QTimer::singleShot(0, [] { Quit(0); });
        });
    }
    void TearDown() override {
        // Every hook that SetUp or a test installs is cleared here, so an observer or a creation
        // fault cannot carry over into later tests.
        StartupTesting::SetObserver(nullptr);
        StartupTesting::SetNewAppInstanceFault(nullptr);
        SetDefaultViewMaker(nullptr);
        MenuBar1::implicitInstance.reset();
        RuntimeResetForTesting();
    }

    // True when the step was reported at least once; order is not considered.
    bool Ran(const std::string& step) const {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }

    std::vector<std::string> steps;
    std::shared_ptr<MenuBar> barAtDefaultView;
};

TEST_F(StartupTest, RunsEveryStepInOrderAndEndsWithTheQuitCode) {
    Main();
    const std::vector<std::string> expected{
        "SetExceptionHelper",
        "SetFrameworkVersion",
        "EarlyStartup",
        "InitFileTypes",
        "NewAppInstance",
        "SetVersionData",
        "InstallMenuBar",
        "RegisterAppObject",
        "ApplicationAddMenuHandlers",
        "RunFrameworkInitialization",
        "LateStartup",
        "MakeDefaultView",
        "RuntimeRun",
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_EQ(RuntimeExceptionHelper(), &CallFunctionWithExceptionHandling);
    // The SetFrameworkVersion step sets this value; it is compared within double rounding.
    EXPECT_DOUBLE_EQ(FrameworkVersion(), 2019.03);
}

TEST_F(StartupTest, RegistersAnAppWithItsVersionDataAndMenuBar) {
    Main();
    auto app = std::dynamic_pointer_cast<App>(RuntimeAppObject());
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->ClassName(), "App");
    EXPECT_EQ(app->MajorVersion(), 1);
    EXPECT_EQ(app->MinorVersion(), 0);
    EXPECT_EQ(app->BugVersion(), 0);
    EXPECT_EQ(app->NonReleaseVersion(), 0);
    EXPECT_EQ(app->StageCode(), 0);
    EXPECT_EQ(app->LongVersion(), "");
    EXPECT_EQ(app->ShortVersion(), "");
    EXPECT_EQ(app->PackageInfo(), "");
    ASSERT_NE(app->MenuBar(), nullptr);
    EXPECT_EQ(app->MenuBar(), MenuBar1::implicitInstance);
    EXPECT_EQ(barAtDefaultView, app->MenuBar());
}

TEST_F(StartupTest, AFailureWhileCreatingTheAppStopsStartUpAndMakesTheExitCodeOne) {
    std::shared_ptr<App> failedApp;
    // The hook receives the partly built App and then throws. Keeping a pointer to it lets the
    // test show that the App never got a menu bar.
    StartupTesting::SetNewAppInstanceFault([&](const std::shared_ptr<App>& app) {
        failedApp = app;
        throw std::runtime_error("no memory for the application");
    });
    // EXPECT_NO_THROW and the captured stderr together require Main to report the failure as text
    // rather than let it escape.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Main());
    const std::string report = testing::internal::GetCapturedStderr();

    EXPECT_NE(report.find("no memory for the application"), std::string::npos);
    ASSERT_NE(failedApp, nullptr);
    EXPECT_EQ(failedApp->MenuBar(), nullptr);
    EXPECT_EQ(RuntimeAppObject(), nullptr);
    EXPECT_EQ(MenuBar1::implicitInstance, nullptr);
    // These are the steps expected to be absent. RunFrameworkInitialization is not in the list, so
    // the test makes no claim about it.
    for (const char* skipped :
         {"SetVersionData", "InstallMenuBar", "RegisterAppObject", "ApplicationAddMenuHandlers",
          "LateStartup", "MakeDefaultView", "RuntimeRun"}) {
        EXPECT_FALSE(Ran(skipped)) << skipped;
    }
    // The exit code is read only after the finalizers have run.
    RuntimePerformFinalizers();
    EXPECT_EQ(RuntimeExit(), 1);
}

TEST(InitializersTest, RunTheFrameworksFirstThenTheProgramsInRegistrationOrder) {
    // Shared, as the registry keeps the initialisers for the whole process.
    auto order = std::make_shared<std::vector<std::string>>();
    RegisterInitializer([order] { order->push_back("program 1"); });
    RegisterFrameworkInitializer([order] { order->push_back("framework"); });
    RegisterInitializer([order] { order->push_back("program 2"); });
    RuntimePerformInitializers();
    // The framework initialiser runs first even though it was registered second; the two program
    // initialisers keep their registration order.
    EXPECT_EQ(*order, (std::vector<std::string>{"framework", "program 1", "program 2"}));
}

TEST(AppTest, HandlesNoneOfTheApplicationEvents) {
    // The App class is registered before an App is built; each listed event must then report that
    // it is not implemented.
    RegisterAppClass();
    App app;
    for (const char* event :
         {"Activate", "AppearanceChanged", "CancelClose", "Close", "Deactivate", "EnableMenuItems",
          "HandleAppleEvent", "NewDocument", "Open", "OpenDocument", "UnhandledException"}) {
        EXPECT_FALSE(app.IsEventImplemented(event)) << event;
    }
}

TEST(ExceptionHelperTest, ReturnsRuntimeFailuresAndRethrowsOthers) {
    auto fine = [](void* arg) { *static_cast<int*>(arg) = 42; };
    auto nilObject = [](void*) { throw NilObjectException(); };
    auto logicError = [](void*) { throw std::logic_error("not a runtime failure"); };
    int value = 0;
    // A call that completes returns a null exception_ptr and its side effect stays visible: 0
    // becomes 42.
    EXPECT_EQ(CallFunctionWithExceptionHandling(fine, &value), nullptr);
    EXPECT_EQ(value, 42);
    // A NilObjectException is caught and handed back as a value. A std::logic_error is not caught
    // this way; it propagates out of the call.
    std::exception_ptr caught = CallFunctionWithExceptionHandling(nilObject, nullptr);
    ASSERT_NE(caught, nullptr);
    EXPECT_THROW(std::rethrow_exception(caught), NilObjectException);
    EXPECT_THROW(CallFunctionWithExceptionHandling(logicError, nullptr), std::logic_error);
}

TEST(ResourcesTest, TheAboutPictureIsCompiledIn) {
    // The ":/" prefix reads from Qt's compiled-in resources, so a picture that fails to decode to
    // 194 by 251 means the resource was not built in.
    QPixmap picture(":/Pemo2020.jpg");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(194, 251));
}

} // namespace
