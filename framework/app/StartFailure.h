#pragma once

#include <string>
#include <vector>

// Who chose the Qt platforms a start tries: "-platform" for the argument, "QT_QPA_PLATFORM" for
// the variable, or empty where Qt chose them itself. Read from the arguments before Qt takes its
// own out of them.
std::string PlatformChooser(int argc, char** argv);

// The platform that a message of Qt's plugin loader (category qt.qpa.plugin) names as one it
// could not find or load: the first quoted word of the message, as Qt 6.4 to 6.8 write it
// (qguiapplication.cpp, init_platform). Empty for a message that names none.
std::string PlatformNamedByQt(const char* category, const std::string& message);

// What the program says, after Qt's messages, when no platform started. Where each platform
// that Qt named needs a display that does not answer: that the program needs a display. Else
// which of them could not start.
std::string StartFailureWords(const std::string& program, const std::vector<std::string>& tried,
                              const std::string& chooser);
