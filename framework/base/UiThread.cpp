/*
 * Guards user-interface calls by comparing the current thread with the application object's
 * thread. RequireMainThread throws on a mismatch, while OnMainThread only answers.
 */
#include "base/UiThread.h"

#include "base/Exceptions.h"

#include <QCoreApplication>
#include <QThread>

#include <string>

void RequireMainThread(std::string_view what) {
    QCoreApplication* app = QCoreApplication::instance();
    // Checked first, so that a missing application is reported as such and not as a call from the
    // wrong thread.
    if (app == nullptr) {
        throw RuntimeException(std::string(what) + ": no application object exists yet");
    }
    if (QThread::currentThread() != app->thread()) {
        throw ThreadAccessingUIException(std::string(what) +
                                         ": user-interface call from a thread other than the "
                                         "main thread");
    }
}

bool OnMainThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}
