// The registry of open windows and the window construction order.
#include "windows/WindowRegistry.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "windows/Window.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Hooks append their names here in the order they run; each test clears it before use.
std::vector<std::string> journal;

// A window whose construction hooks only record themselves. Open also records whether the registry
// already answers this window at that point.
class ProbeWindow : public Window {
  public:
    // One string serves as ClassName and as the key the registry is asked with.
    static constexpr const char* kClassName = "ProbeWindow.ProbeWindow";
    std::string ClassName() const override { return kClassName; }

  protected:
    void Layout() override { journal.push_back("Layout"); }
    void CreateControls() override { journal.push_back("CreateControls"); }
    void AddMenuHandlers(Window&) override { journal.push_back("AddMenuHandlers"); }
    void Open() override {
        journal.push_back(GetImplicitWindow(kClassName) == this ? "Open registered"
                                                                : "Open unregistered");
    }
};

// The first request builds the window, running Layout, CreateControls, AddMenuHandlers and then
// Open, and the window is already registered when Open runs. A second request returns the same
// window without running any hook. After Close the lookup gives null, and the next request builds
// a fresh window, which brings the journal from 4 to 8 entries.
TEST(WindowRegistryTest, AnswersAWindowFromConstructionUntilClose) {
    journal.clear();
    ProbeWindow& window = ImplicitWindow<ProbeWindow>();
    EXPECT_EQ(journal, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers",
                                                 "Open registered"}));
    EXPECT_EQ(&ImplicitWindow<ProbeWindow>(), &window);
    EXPECT_EQ(journal.size(), 4u);
    window.Close();
    EXPECT_EQ(GetImplicitWindow(ProbeWindow::kClassName), nullptr);
    QApplication::processEvents();
    ProbeWindow& again = ImplicitWindow<ProbeWindow>();
    EXPECT_EQ(journal.size(), 8u);
    again.Close();
    // A class name the registry cannot build throws.
    EXPECT_THROW(ImplicitWindow("NoSuchWindow.NoSuchWindow"), RuntimeException);
}

// Left and Top in a design list are window coordinates, even for a control placed inside a
// container.
TEST(SetPropertiesTest, PlacesControlsInTheirContainerInWindowCoordinates) {
    Window window;
    RectControl& group = window.AddControl("Group", window.New("GroupBox"));
    SetProperties(group, DesignListWriter("GroupBox")
                             .Add("Left", Int64(100))
                             .Add("Top", Int64(50))
                             .Add("Width", Int64(200))
                             .Add("Height", Int64(100))
                             .Add("Caption", std::string("frame"))
                             .Bytes());
    RectControl& label = window.AddControl("Inner", window.New("Label"));
    SetProperties(label, DesignListWriter("Label")
                             .Add("Left", Int64(120))
                             .Add("Top", Int64(80))
                             .Add("Width", Int64(60))
                             .Add("Height", Int64(20))
                             .Add("InitialParent", std::string("Group"))
                             .Bytes());
    EXPECT_EQ(label.Container(), &group);
    EXPECT_EQ(label.Widget()->parentWidget(), group.Widget());
    // The label at window (120, 80) inside the group at (100, 50) sits at (120-100, 80-50) = (20,
    // 30) within the group's widget.
    EXPECT_EQ(label.Widget()->pos(), QPoint(20, 30));
    EXPECT_EQ(label.Widget()->mapTo(window.ContentWidget(), QPoint(0, 0)), QPoint(120, 80));

    RectControl& orphan = window.AddControl("Orphan", window.New("Label"));
    // InitialParent must name an existing control that can contain others; a missing name and a
    // plain label both throw.
    for (const char* parent : {"Missing", "Inner"}) { // absent, and not a container
        EXPECT_THROW(
            SetProperties(
                orphan,
                DesignListWriter("Label").Add("InitialParent", std::string(parent)).Bytes()),
            RuntimeException)
            << parent;
    }
    // An unknown control class and a second control with a name already in use both throw.
    EXPECT_THROW(window.New("Scrollbar"), RuntimeException);
    EXPECT_THROW(window.AddControl("Inner", window.New("Label")), RuntimeException);
}

} // namespace
