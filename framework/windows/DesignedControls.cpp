/*
 * Finds or creates a window's control by design name and checks its class, raising
 * NilObjectException or IllegalCastException.
 */
#include "windows/DesignedControls.h"

#include "base/Exceptions.h"

RectControl& VerifiedControl(Window& window, const ControlDesign& design) {
    RectControl* control = window.ControlByName(design.name);
    if (control == nullptr) {
        throw NilObjectException("NilObjectException: no control named " + design.name);
    }
    // The class names are compared as exact, case-sensitive strings.
    if (control->ClassName() != design.className) {
        throw IllegalCastException("IllegalCastException: " + control->ClassName() + " '" +
                                   design.name + "' is not a " + design.className);
    }
    return *control;
}

RectControl& NewDesignedControl(Window& window, const ControlDesign& design) {
    window.AddControl(design.name, window.New(design.className));
    // Reading the control back by name checks that it was registered under the design's name and
    // class.
    return VerifiedControl(window, design);
}
