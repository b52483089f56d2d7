/*
 * Keeps a process-wide registry from class names to the sets of event names they handle, and
 * answers membership queries from it.
 */
#include "events/EventQuery.h"

#include <map>
#include <set>

namespace {

using EventSet = std::set<std::string, std::less<>>;

// A function-local static is built on first use, whatever the order of static initialisation.
// std::less<> lets lookups take a string_view without building a std::string.
std::map<std::string, EventSet, std::less<>>& HandledEvents() {
    static std::map<std::string, EventSet, std::less<>> registry;
    return registry;
}

} // namespace

void RegisterHandledEvents(std::string className, std::vector<std::string> events) {
    // operator[] creates an empty set for a new class, and the set drops duplicates, so
    // registering again only adds.
    auto& handled = HandledEvents()[std::move(className)];
    for (auto& event : events) {
        handled.insert(std::move(event));
    }
}

bool RuntimeIsEventHandled(std::string_view className, std::string_view eventName) {
    const auto& registry = HandledEvents();
    auto found = registry.find(className);
    return found != registry.end() && found->second.contains(eventName);
}
