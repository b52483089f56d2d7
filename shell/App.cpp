/*
 * Answers App's event queries against the empty table that RegisterAppClass gives the runtime.
 */
#include "App.h"

#include "events/EventQuery.h"

bool App::IsEventImplemented(std::string_view eventName) const {
    return RuntimeIsEventHandled(ClassName(), eventName);
}

void RegisterAppClass() {
    RegisterHandledEvents("App", {});
}
