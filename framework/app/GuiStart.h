#pragma once

#include <memory>

class QApplication;

// Makes the process's QApplication. Qt's messages pass on as they come to the message handler
// installed before. When no platform can start, Qt would abort with advice that does not
// apply; instead, after Qt's messages on each platform, the program says in its own words what
// failed (a display that is missing or does not answer, or the platform that could not start)
// and ends the process with exit status 1. Where QT_FATAL_WARNINGS or QT_FATAL_CRITICALS is set,
// Qt's abort is what was asked for, and Qt makes the application alone.
std::unique_ptr<QApplication> StartGuiApplication(int& argc, char** argv);
