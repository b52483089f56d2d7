#include "Program.h"

#include "Startup.h"
#include "Window1.h"
#include "app/DesktopIdentity.h"
#include "app/Runtime.h"

int RunProgram(int argc, char** argv) {
    SetDefaultViewMaker([] { Window1::Instance(); });
    RegisterProgramInitializers();
    RuntimeInit(argc, argv);
    // The desktop entry the build installs, and the icon compiled in (shell/CMakeLists.txt).
    SetDesktopIdentity(TESVAN_DESKTOP_ID, ":/icon");
    RuntimePerformInitializers();
    Main();
    RuntimePerformFinalizers();
    return RuntimeExit();
}
