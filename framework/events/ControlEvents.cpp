/*
 * Checks a delegate against the event list of a control's class before binding it. An unknown
 * event number, or a delegate whose signature text or callable type differs from the event's, is
 * refused with a RuntimeException that names the control; otherwise the control binds the
 * delegate.
 */
#include "events/ControlEvents.h"

#include "base/Exceptions.h"
#include "controls/RectControl.h"
#include "events/Delegate.h"

void AddEventHandler(RectControl& control, int eventNumber, Delegate delegate) {
    const std::string who = control.ClassName() + " '" + control.Name() + "'";
    const EventInfo* event = nullptr;
    // The whole list is scanned, and a later entry with the same number replaces an earlier one,
    // so the last match wins.
    for (const EventInfo& info : control.Events()) {
        if (info.number == eventNumber) {
            event = &info;
        }
    }
    if (event == nullptr) {
        throw RuntimeException("cannot bind a handler to " + who + ": it has no event number " +
                               std::to_string(eventNumber));
    }
    if (delegate.signature != event->signature || delegate.type != event->type) {
        // The signature text is checked first. When both differ, the message names the signature;
        // it names the callable type only when the texts match but the std::function types do not.
        const char* what = delegate.signature != event->signature
                               ? "signature"
                               : "callable type (the signature text matches)";
        throw RuntimeException("cannot bind a handler to " + who + " event " + event->name + " (" +
                               std::to_string(eventNumber) + "): its " + what +
                               " differs: the event is " + event->signature + ", the delegate is " +
                               delegate.signature);
    }
    control.Bind(eventNumber, std::move(delegate));
}
