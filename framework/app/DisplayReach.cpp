/*
 * Answers whether an X11 or Wayland display server accepts a connection. It loads the client
 * library at run time, finds its connect, check and disconnect functions by name, opens one
 * connection and closes it at once. Library ties the handle to the function's scope, so the
 * library is let go on every return. Where dlfcn.h is absent, or the library or a symbol cannot be
 * found, the answer is nullopt.
 */
#include "app/DisplayReach.h"

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
// Defined only where dlfcn.h exists; each use of dlopen below sits under this macro.
#define TESVAN_HAS_DLOPEN 1
#endif

namespace {

#ifdef TESVAN_HAS_DLOPEN
// A library loaded for one question and let go after it.
class Library {
  public:
    // RTLD_LOCAL keeps the loaded symbols out of the global scope, and a failed load leaves
    // handle_ null.
    explicit Library(const char* soname) : handle_(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {}
    ~Library() {
        if (handle_ != nullptr) {
            dlclose(handle_);
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // With a null handle every lookup answers null, so callers need only check the function
    // pointers.
    template <class Function> Function* Find(const char* name) const {
        return handle_ != nullptr ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    }

  private:
    void* handle_;
};
#endif

} // namespace

std::optional<bool> X11DisplayAnswers() {
#ifdef TESVAN_HAS_DLOPEN
    // Declared and never defined: the pointer only goes back into the library, so no layout is
    // needed.
    struct Connection;
    const Library xcb("libxcb.so.1");
    auto* connect = xcb.Find<Connection*(const char*, int*)>("xcb_connect");
    auto* hasError = xcb.Find<int(Connection*)>("xcb_connection_has_error");
    auto* disconnect = xcb.Find<void(Connection*)>("xcb_disconnect");
    if (connect == nullptr || hasError == nullptr || disconnect == nullptr) {
        return std::nullopt;
    }
    // A failed connection is an error object of libxcb's, which disconnect accepts too.
    Connection* connection = connect(nullptr, nullptr);
    // A result of zero from the error check means the connection works.
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
#else
    return std::nullopt;
#endif
}

std::optional<bool> WaylandDisplayAnswers() {
#ifdef TESVAN_HAS_DLOPEN
    struct Display;
    const Library wayland("libwayland-client.so.0");
    auto* connect = wayland.Find<Display*(const char*)>("wl_display_connect");
    auto* disconnect = wayland.Find<void(Display*)>("wl_display_disconnect");
    if (connect == nullptr || disconnect == nullptr) {
        return std::nullopt;
    }
    Display* display = connect(nullptr);
    // A failed Wayland connect returns null, unlike xcb, so there is nothing to disconnect.
    if (display == nullptr) {
        return false;
    }
    disconnect(display);
    return true;
#else
    return std::nullopt;
#endif
}
