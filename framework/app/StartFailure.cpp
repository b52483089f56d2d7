#include "app/StartFailure.h"

#include "app/DisplayReach.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// Whether the platform failed only for want of its display: the library it connects with finds
// no server there. Other platforms need no display of ours.
bool DisplayIsMissing(const std::string& platform) {
    if (platform == "xcb") {
        return X11DisplayAnswers() == false;
    }
    if (platform.starts_with("wayland")) {
        return WaylandDisplayAnswers() == false;
    }
    return false;
}

std::string Quoted(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "\"" : ", \"") + name + "\"";
    }
    return text;
}

// "the Qt platform "xcb"", or with its chooser: "the Qt platform that QT_QPA_PLATFORM names,
// "xcb","; without names, "the Qt platform".
std::string Platforms(const std::vector<std::string>& names, const std::string& chooser) {
    const std::string noun = names.size() > 1 ? "the Qt platforms" : "the Qt platform";
    if (names.empty()) {
        return noun;
    }
    if (chooser.empty()) {
        return noun + " " + Quoted(names);
    }
    const std::string by =
        chooser.starts_with('-') ? "given with " + chooser : "that " + chooser + " names";
    return noun + " " + by + ", " + Quoted(names) + ",";
}

} // namespace

std::string PlatformChooser(int argc, char** argv) {
    // Qt 6.4 to 6.8 take "-platform name" or "--platform name" over QT_QPA_PLATFORM
    // (qguiapplication.cpp); Qt gives no way to ask which it took.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (argument != nullptr &&
            (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0)) {
            return "-platform";
        }
    }
    const char* named = std::getenv("QT_QPA_PLATFORM");
    return named != nullptr && *named != 0 ? "QT_QPA_PLATFORM" : "";
}

std::string PlatformNamedByQt(const char* category, const std::string& message) {
    if (category == nullptr || std::strcmp(category, "qt.qpa.plugin") != 0) {
        return "";
    }
    const auto open = message.find('"');
    const auto close = open == std::string::npos ? open : message.find('"', open + 1);
    return close == std::string::npos ? "" : message.substr(open + 1, close - open - 1);
}

std::string StartFailureWords(const std::string& program, const std::vector<std::string>& tried,
                              const std::string& chooser) {
    std::vector<std::string> failed;
    std::copy_if(tried.begin(), tried.end(), std::back_inserter(failed),
                 [](const std::string& name) { return !DisplayIsMissing(name); });
    if (!tried.empty() && failed.empty()) {
        std::string words =
            program +
            ": cannot open a graphical display, and it needs one.\n"
            "Run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a display "
            "that is running.\n";
        if (!chooser.empty()) {
            std::string platforms = Platforms(tried, chooser);
            platforms[0] = 'T';
            words += platforms + " did not start.\n";
        }
        return words;
    }
    const char* debugPlugins = std::getenv("QT_DEBUG_PLUGINS");
    const bool saysAll = debugPlugins != nullptr && *debugPlugins != 0;
    return program + ": " + Platforms(failed, chooser) +
           " could not start; Qt's messages above say why" +
           (saysAll ? "" : " (with QT_DEBUG_PLUGINS=1 Qt says more)") + ".\n";
}
