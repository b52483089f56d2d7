/*
 * Checks that X11DisplayAnswers and WaylandDisplayAnswers report a display only where one is named
 * and a server listens. Each table row sets its variable through a ScopedVariable, which puts back
 * the earlier value when the row ends, so no row sees another's setting. The Wayland test binds
 * its own Unix socket in a fresh temporary folder and asks again after closing it.
 */
#include "app/DisplayReach.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Sets a variable, or unsets it for a null value, for the life of the object.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string at once, because a later setenv may overwrite the
        // storage getenv points to.
        if (const char* old = std::getenv(name); old != nullptr) {
            old_ = old;
            hadOld_ = true;
        }
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // Restores the earlier value, or unsets the variable if it had none before.
    ~ScopedVariable() { hadOld_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
    // Copies are deleted: two copies would each restore the variable when destroyed.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

TEST(X11DisplayAnswers, NotWhereNoServerIsNamedOrListens) {
    const struct {
        const char* name;
        const char* display;
    } rows[] = {
        {"DISPLAY unset", nullptr},
        {"DISPLAY empty", ""},
        {"no display name", "not a display"},
        {"a local display nobody serves", "unix:65000"},
    };
    for (const auto& row : rows) {
        const ScopedVariable display("DISPLAY", row.display);
        EXPECT_EQ(X11DisplayAnswers(), false) << row.name;
    }
}

// A compositor's socket, named or given by its path, answers while a server listens on it;
// the same once the server is gone does not, nor a name with nothing behind it.
TEST(WaylandDisplayAnswers, OnlyWhereAServerListens) {
    // mkdtemp replaces the six X's to make a new, empty folder; with XDG_RUNTIME_DIR pointing
    // there, a bare name resolves inside it and no wayland-0 exists.
    char folder[] = "/tmp/display-reach-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", folder);
    const std::string path = std::string(folder) + "/compositor";

    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps its last byte zero, so the path stays terminated even if strncpy
    // truncates it.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Only a listening socket accepts connections; a bound socket alone would not answer.
    ASSERT_EQ(listen(server, 4), 0);

    const struct {
        const char* name;
        const char* display;
        bool answers;
    } rows[] = {
        {"named in the runtime folder", "compositor", true},
        {"given by its path", path.c_str(), true},
        {"a name with nothing behind it", "nothing", false},
        {"unset, where wayland-0 is not there", nullptr, false},
    };
    for (const auto& row : rows) {
        const ScopedVariable display("WAYLAND_DISPLAY", row.display);
        EXPECT_EQ(WaylandDisplayAnswers(), row.answers) << row.name;
    }

    // Closing the server leaves the socket file in place, so the next check finds a path with
    // nobody accepting on it.
    close(server);
    const ScopedVariable display("WAYLAND_DISPLAY", "compositor");
    EXPECT_EQ(WaylandDisplayAnswers(), false) << "a socket file with no server behind it";
    // The socket file is removed first, because rmdir only removes an empty folder.
    unlink(path.c_str());
    rmdir(folder);
}

} // namespace
