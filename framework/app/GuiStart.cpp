#include "app/GuiStart.h"

#include "app/StartFailure.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex startMutex;
QtMessageHandler previousHandler = nullptr;
std::string programName;
std::string platformChooser;
// The platforms Qt said it could not start, in its order.
std::vector<std::string> triedPlatforms;

void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        const std::lock_guard lock(startMutex);
        const std::string named = PlatformNamedByQt(context.category, text.toStdString());
        if (!named.empty() && std::find(triedPlatforms.begin(), triedPlatforms.end(), named) ==
                                  triedPlatforms.end()) {
            triedPlatforms.push_back(named);
        }
        // Qt ends a start in which no platform could start with a fatal message, whose advice
        // to reinstall the program's words replace. Qt aborts once this returns; so the words
        // and the exit come here. Nothing is torn down: the application object is half made.
        if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
            const std::string words =
                StartFailureWords(programName, triedPlatforms, platformChooser);
            std::fputs(words.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
    }
    previousHandler(type, context, text);
}

std::string BaseName(const char* path) {
    const std::string name = path != nullptr ? path : "";
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

std::unique_ptr<QApplication> StartGuiApplication(int& argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS") ||
        !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS")) {
        return std::make_unique<QApplication>(argc, argv);
    }
    programName = argc > 0 ? BaseName(argv[0]) : "";
    if (programName.empty()) {
        programName = "this program";
    }
    platformChooser = PlatformChooser(argc, argv);
    previousHandler = qInstallMessageHandler(WatchStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return application;
}
