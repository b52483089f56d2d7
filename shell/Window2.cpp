/*
 * Implements the about window: its registration, the creation of its controls from the fixed
 * design, lookup of controls by name, and the mouse handlers of the link label and the picture.
 * CreateControls0 builds each designed control in order, gives a canvas the about picture as
 * backdrop, applies the design's properties and binds handlers from kBindings. The label and the
 * canvas both take the mouse press so that its release reaches them, and a release opens a link
 * unless the press was cancelled. The window keeps no state, and each accessor looks its control
 * up again.
 */
#include "Window2.h"

#include "Pemo2020.h"
#include "Window2Design.h"
#include "app/ShowURL.h"
#include "events/EventQuery.h"
#include "windows/DesignedControls.h"
#include "windows/WindowRegistry.h"

namespace {

// Rows are keyed by control name and carry the event, its signature text and the member handler;
// the whole table is passed along with each control's design.
const EventBinding<Window2> kBindings[] = {
    {"StaticText2", CommonEvent::MouseEnter, "( Label )",
     &HandlerOf<&Window2::StaticText2_MouseEnter>},
    {"StaticText2", CommonEvent::MouseExit, "( Label )",
     &HandlerOf<&Window2::StaticText2_MouseExit>},
    {"StaticText2", Label::kMouseDown, "( Label, Integer, Integer ) as Boolean",
     &HandlerOf<&Window2::StaticText2_MouseDown>},
    {"StaticText2", Label::kMouseUp, "( Label, Integer, Integer )",
     &HandlerOf<&Window2::StaticText2_MouseUp>},
    {"Canvas1", CommonEvent::MouseEnter, "( Canvas )", &HandlerOf<&Window2::Canvas1_MouseEnter>},
    {"Canvas1", Canvas::kMouseDown, "( Canvas, Integer, Integer ) as Boolean",
     &HandlerOf<&Window2::Canvas1_MouseDown>},
    {"Canvas1", CommonEvent::MouseExit, "( Canvas )", &HandlerOf<&Window2::Canvas1_MouseExit>},
    {"Canvas1", Canvas::kMouseUp, "( Canvas, Integer, Integer )",
     &HandlerOf<&Window2::Canvas1_MouseUp>},
};

} // namespace

// The list names the events this class handles for IsEventImplemented, the two overrides below.
void Window2::RegisterClass() {
    RegisterProgramWindowClass<Window2>({"CreateControls", "Layout"});
}

// Registering again is harmless, so Instance works whether or not the initialisers have run yet.
Window2& Window2::Instance() {
    RegisterClass();
    return ImplicitWindow<Window2>();
}

bool Window2::IsEventImplemented(std::string_view eventName) const {
    return RuntimeIsEventHandled(kClassName, eventName);
}

// Applies the window's own design values, such as size, title and placement, to the window itself.
void Window2::Layout() {
    SetProperties(*this, Window2DesignList());
}

void Window2::CreateControls() {
    CreateControls0();
}

void Window2::CreateControls0() {
    // Controls are made in design order, so Rectangle1 exists before the two labels it contains.
    for (const ControlDesign& design : Window2ControlDesigns()) {
        RectControl& control = NewDesignedControl(*this, design);
        if (auto* canvas = dynamic_cast<Canvas*>(&control)) {
            // The picture goes in before the design values, which have no backdrop of their own.
            canvas->SetBackdrop(Pemo2020());
        }
        SetProperties(VerifiedControl(*this, design), design.properties);
        BindDesignedHandlers(*this, design, kBindings);
    }
}

// Each accessor's name must match the control's name in the design table.
Rectangle& Window2::Rectangle1() {
    return Control<Rectangle>("Rectangle1");
}
Label& Window2::StaticText1() {
    return Control<Label>("StaticText1");
}
Label& Window2::StaticText2() {
    return Control<Label>("StaticText2");
}
Canvas& Window2::Canvas1() {
    return Control<Canvas>("Canvas1");
}

// The finger cursor on enter and the standard one on exit show that the label can be clicked.
void Window2::StaticText2_MouseEnter(Label& sender) {
    sender.SetMouseCursor(MouseCursor::FingerPointer);
}

void Window2::StaticText2_MouseExit(Label& sender) {
    sender.SetMouseCursor(MouseCursor::StandardPointer);
}

bool Window2::StaticText2_MouseDown(Label& /*sender*/, Int64 /*x*/, Int64 /*y*/) {
    // Taking the press is what brings its release here, wherever the button goes up.
    return true;
}

void Window2::StaticText2_MouseUp(Label& sender, Int64 /*x*/, Int64 /*y*/) {
    // A press that a dialog, a menu or closing the window took over is no click.
    if (sender.PressCancelled()) {
        return;
    }
    ShowURL(kWebLink);
}

void Window2::Canvas1_MouseEnter(Canvas& sender) {
    sender.SetMouseCursor(MouseCursor::FingerPointer);
}

// As with the label, taking the press is what lets Canvas1_MouseUp run.
bool Window2::Canvas1_MouseDown(Canvas& /*sender*/, Int64 /*x*/, Int64 /*y*/) {
    return true;
}

void Window2::Canvas1_MouseExit(Canvas& sender) {
    sender.SetMouseCursor(MouseCursor::StandardPointer);
}

// The same cancelled-press rule applies as for the label; a real click opens kMailLink.
void Window2::Canvas1_MouseUp(Canvas& sender, Int64 /*x*/, Int64 /*y*/) {
    if (sender.PressCancelled()) {
        return;
    }
    ShowURL(kMailLink);
}
