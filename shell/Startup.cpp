/*
 * Runs the program's start-up steps and holds the hooks they call through. Main installs the
 * exception helper and sets the framework version. It then runs EarlyStartup, which creates the
 * App, gives it its menu bar and registers it. It passes LateStartup, which opens the default
 * view, to RunFrameworkInitialization, and then enters RuntimeRun. The view maker and both test
 * seams live in function-local statics, so they can be set before Main without depending on static
 * initialisation order.
 */
#include "Startup.h"

#include "App.h"
#include "Globals.h"
#include "MenuBar1.h"
#include "Pemo2020.h"
#include "Window1.h"
#include "Window2.h"
#include "app/Runtime.h"
#include "base/Exceptions.h"

#include <utility>

namespace {

constexpr double kFrameworkVersion = 2019.03;

std::function<void()>& DefaultViewMaker() {
    static std::function<void()> maker;
    return maker;
}

std::function<void(std::string_view)>& Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

std::function<void(const std::shared_ptr<App>&)>& NewAppInstanceFault() {
    static std::function<void(const std::shared_ptr<App>&)> fault;
    return fault;
}

void ReleaseQtObjects() {
    Globals::myPrinterSetup.reset();
    ReleasePemo2020();
}

void Note(std::string_view step) {
    if (Observer()) {
        Observer()(step);
    }
}

} // namespace

void Main() {
    // std::exception is caught ahead of the catch-all so that UnhandledException gets the error
    // object, and any other throw still ends start-up quietly.
    try {
        Note("SetExceptionHelper");
        RuntimeSetExceptionHelper(&CallFunctionWithExceptionHandling);
        Note("SetFrameworkVersion");
        SetFrameworkVersion(kFrameworkVersion);
        EarlyStartup();
        Note("RunFrameworkInitialization");
        RunFrameworkInitialization(&LateStartup);
        Note("RuntimeRun");
        RuntimeRun();
    } catch (const std::exception& error) {
        UnhandledException(error);
    } catch (...) {
        UnhandledUnknownException();
    }
}

// The steps run in this fixed order; an exception in one leaves the later ones undone.
void EarlyStartup() {
    Note("EarlyStartup");
    RuntimeInitExternalClasses();
    InitPluginEntrypoints();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void InitFileTypes() {
    Note("InitFileTypes");
}

// The fault runs after Constructor but before the version data and menu bar are set, so a throwing
// fault leaves the app unregistered and it is freed with this scope.
void NewAppInstance() {
    Note("NewAppInstance");
    auto app = std::make_shared<App>();
    app->Constructor();
    if (NewAppInstanceFault()) {
        NewAppInstanceFault()(app);
    }
    Note("SetVersionData");
    app->SetVersionData(1, 0, 0, 0, 0, "", "", "");
    Note("InstallMenuBar");
    // Instance builds the menu bar on its first call, so a failure while building the menu also
    // stops here, before registration.
    app->SetMenuBar(MenuBar1::Instance());
    Note("RegisterAppObject");
    // The app is handed over last, so the runtime receives it only with version data and menu bar
    // in place.
    RuntimeRegisterAppObject(std::move(app));
}

void ApplicationAddMenuHandlers() {
    Note("ApplicationAddMenuHandlers");
}

void LateStartup() {
    Note("LateStartup");
    MakeDefaultView();
}

// With no maker set, no window opens and start-up carries on.
void MakeDefaultView() {
    Note("MakeDefaultView");
    if (DefaultViewMaker()) {
        DefaultViewMaker()();
    }
}

void RegisterProgramInitializers() {
    RegisterInitializer(&RegisterAppClass);
    RegisterInitializer(&RegisterMenuBar1Class);
    RegisterInitializer(&Window1::RegisterClass);
    RegisterInitializer(&Window2::RegisterClass);
    RegisterFinalizer(&ReleaseQtObjects);
}

// current_exception is taken inside the handler, where the caught exception is still active.
std::exception_ptr CallFunctionWithExceptionHandling(void (*fn)(void*), void* arg) {
    try {
        fn(arg);
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

void SetDefaultViewMaker(std::function<void()> maker) {
    DefaultViewMaker() = std::move(maker);
}

void StartupTesting::SetObserver(std::function<void(std::string_view)> observer) {
    Observer() = std::move(observer);
}

void StartupTesting::SetNewAppInstanceFault(
    std::function<void(const std::shared_ptr<App>&)> fault) {
    NewAppInstanceFault() = std::move(fault);
}
