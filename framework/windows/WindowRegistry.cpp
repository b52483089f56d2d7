/*
 * Keeps the process-wide window state: the open windows, searched by class name, the factories
 * that build windows by class name, and the windows the framework owns. ImplicitWindow returns an
 * open window of a class or builds one, takes ownership and runs its Constructor; if that throws,
 * the window goes to ReleaseClosedWindow and the exception is rethrown. Owned windows are
 * destroyed one at a time by a zero-delay timer, or all together by DestroyOwnedWindows, which
 * becomes a Qt post routine when the first window is built.
 */
#include "windows/WindowRegistry.h"

#include "base/Exceptions.h"
#include "windows/Window.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct Registry {
    std::vector<Window*> open;
    std::map<std::string, WindowFactory, std::less<>> factories;
    std::vector<std::unique_ptr<Window>> owned;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void DestroyOwnedWindows() {
    // Moving the list out leaves registry.owned empty while the windows are destroyed; pop_back
    // destroys the newest first.
    auto owned = std::move(TheRegistry().owned);
    while (!owned.empty()) {
        owned.pop_back();
    }
}

Window* GetImplicitWindow(std::string_view className) {
    // Returns the first match in registration order, so the earliest opened wins.
    for (Window* window : TheRegistry().open) {
        if (window->ClassName() == className) {
            return window;
        }
    }
    return nullptr;
}

void RegisterWindowClass(std::string_view className, WindowFactory factory) {
    // Registering the same name again replaces its factory.
    TheRegistry().factories[std::string(className)] = std::move(factory);
}

bool IsWindowClassRegistered(std::string_view className) {
    return TheRegistry().factories.contains(className);
}

Window& ImplicitWindow(std::string_view className) {
    if (Window* open = GetImplicitWindow(className)) {
        return *open;
    }
    Registry& registry = TheRegistry();
    auto factory = registry.factories.find(className);
    if (factory == registry.factories.end()) {
        throw RuntimeException("no window class registered as " + std::string(className));
    }
    std::unique_ptr<Window> made = factory->second();
    if (made == nullptr) {
        throw NilObjectException("NilObjectException: the factory of " + std::string(className) +
                                 " made nothing");
    }
    // A static initialiser runs once, so the post routine is added only on the first build.
    static const bool cleanupAdded = (qAddPostRoutine(DestroyOwnedWindows), true);
    (void)cleanupAdded;
    Window& window = *made;
    // Owned before Constructor runs, so a window whose construction throws still has an owner
    // until the deferred release destroys it.
    registry.owned.push_back(std::move(made));
    try {
        window.Constructor();
    } catch (...) {
        ReleaseClosedWindow(window);
        throw;
    }
    return window;
}

void RegisterOpenWindow(Window& window) {
    auto& open = TheRegistry().open;
    // A window already listed is not added twice.
    if (std::find(open.begin(), open.end(), &window) == open.end()) {
        open.push_back(&window);
    }
}

void UnregisterOpenWindow(Window& window) {
    auto& open = TheRegistry().open;
    open.erase(std::remove(open.begin(), open.end(), &window), open.end());
}

void ReleaseClosedWindow(Window& window) {
    Window* target = &window;
    // Deferred: the close may come from inside one of the window's own handlers.
    QTimer::singleShot(0, QCoreApplication::instance(), [target] {
        auto& owned = TheRegistry().owned;
        auto found = std::find_if(owned.begin(), owned.end(),
                                  [target](const auto& w) { return w.get() == target; });
        if (found != owned.end()) {
            // Moved out before the erase, so the window is destroyed only after it has left the
            // owned list.
            std::unique_ptr<Window> dying = std::move(*found);
            owned.erase(found);
        }
    });
}
