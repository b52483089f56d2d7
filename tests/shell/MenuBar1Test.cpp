/*
 * Checks the menu bar that MenuBar1::Instance builds. It compares the whole tree of classes,
 * captions and shortcuts with kExpectedBar, and checks that a second request answers the cached
 * bar without building anything. It also checks that a build failing at any item leaves
 * MenuBar1::implicitInstance empty, so the next request builds a whole bar. Tests set
 * MenuBar1::buildProbe, which the build calls with each item's name, to count or fail builds. The
 * fixture clears both the probe and the cache, so each test starts from an unbuilt bar.
 */
#include "MenuBar1.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One node of the expected tree. ExpectItem walks it in step with the real items, matching
// children by position.
struct ExpectedItem {
    std::string name;
    std::string className;
    std::string caption;
    // nullopt means ShortcutWritten must be false and Shortcut empty. An empty string means a
    // shortcut was written but is empty, as on Page Setup and Delete.
    std::optional<std::string> shortcut; // nothing: never written
    std::vector<ExpectedItem> children;
};

// Stands for the bar itself; its empty name is never compared, since ExpectItem checks names only
// on children.
const ExpectedItem kExpectedBar{"",
                                "MenuBar1.MenuBar1",
                                "",
                                std::nullopt,
                                {
                                    {"aboutItem", "PrefsMenuItem", "About ...", "", {}},
                                    {"FileMenu",
                                     "MenuItem",
                                     "&File",
                                     "",
                                     {
                                         {"UntitledSeparator", "MenuItem", "-", std::nullopt, {}},
                                         {"FilePageSetup", "MenuItem", "Page Setup ...", "", {}},
                                         {"FilePrint", "MenuItem", "Print ...", "Cmd+P", {}},
                                         {"FileQuit", "QuitMenuItem", "&Quit", "Cmd+Q", {}},
                                     }},
                                    {"EditMenu",
                                     "MenuItem",
                                     "&Edit",
                                     "",
                                     {
                                         {"EditUndo", "MenuItem", "&Undo", "Cmd+Z", {}},
                                         {"UntitledMenu1", "MenuItem", "-", std::nullopt, {}},
                                         {"EditCut", "MenuItem", "Cu&t", "Cmd+X", {}},
                                         {"EditCopy", "MenuItem", "&Copy", "Cmd+C", {}},
                                         {"EditPaste", "MenuItem", "&Paste", "Cmd+V", {}},
                                         {"EditClear", "MenuItem", "&Delete", "", {}},
                                         {"UntitledMenu0", "MenuItem", "-", std::nullopt, {}},
                                         {"EditSelectAll", "MenuItem", "Select &All", "Cmd+A", {}},
                                     }},
                                }};

// Compares an item, then recurses into its children by index. Names, AutoEnabled and Visible are
// checked only on children, so the root passed in is exempt. The ASSERT on Count returns from this
// call before Children could be indexed past its end.
void ExpectItem(const MenuItem& item, const ExpectedItem& expected) {
    // Traces nest through the recursion, so a failure deep in the tree shows the chain of names
    // down to it.
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(item.ClassName(), expected.className);
    EXPECT_EQ(item.Value(), expected.caption);
    EXPECT_EQ(item.ShortcutWritten(), expected.shortcut.has_value());
    // value_or("") makes an unwritten shortcut expect an empty string.
    EXPECT_EQ(item.Shortcut(), expected.shortcut.value_or(""));
    ASSERT_EQ(item.Count(), expected.children.size());
    for (std::size_t i = 0; i < expected.children.size(); ++i) {
        const auto& child = *item.Children()[i];
        EXPECT_EQ(child.Name(), expected.children[i].name);
        EXPECT_TRUE(child.AutoEnabled());
        EXPECT_TRUE(child.Visible());
        ExpectItem(child, expected.children[i]);
    }
}

class MenuBar1Test : public ::testing::Test {
  protected:
    // Instance caches the bar here; clearing it makes each test build afresh.
    void SetUp() override { MenuBar1::implicitInstance.reset(); }
    void TearDown() override {
        // The probe lambdas capture test locals by reference, so they must not outlive the test.
        MenuBar1::buildProbe = nullptr;
        MenuBar1::implicitInstance.reset();
    }
};

TEST_F(MenuBar1Test, BuildsTheWholeTreeInOrder) {
    auto bar = MenuBar1::Instance();
    ASSERT_NE(bar, nullptr);
    ExpectItem(*bar, kExpectedBar);
    // Lookup by name answers the same pointer as lookup by position; an unknown name answers
    // nullptr rather than throwing.
    EXPECT_EQ(bar->Child("FileMenu"), bar->Children()[1]);
    EXPECT_EQ(bar->Child("EditMenu"), bar->Children()[2]);
    EXPECT_EQ(bar->Child("NoSuchMenu"), nullptr);
}

TEST_F(MenuBar1Test, SecondRequestAnswersTheSameBarAndBuildsNothing) {
    auto first = MenuBar1::Instance();
    int itemsBuilt = 0;
    // Installed only after the first build, so it counts what the second request builds and
    // nothing else.
    MenuBar1::buildProbe = [&](const std::string&) { ++itemsBuilt; };
    auto second = MenuBar1::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(itemsBuilt, 0);
    EXPECT_EQ(second->Count(), 3u);
}

TEST_F(MenuBar1Test, FailurePartWayKeepsTheSlotEmptyAndTheNextRequestBuildsAWholeBar) {
    // Each item with the number of items built before it.
    const std::vector<std::pair<std::string, std::size_t>> faults{
        {"aboutItem", 0}, {"FilePrint", 4}, {"EditMenu", 6}, {"EditSelectAll", 14}};
    // The counts follow a depth-first build with each menu before its items, the bar itself
    // unreported. For example, FilePrint has 4 (aboutItem, FileMenu, UntitledSeparator,
    // FilePageSetup), and EditSelectAll has 14 (6, then EditMenu, then seven Edit items).
    for (const auto& [failingItem, builtBefore] : faults) {
        SCOPED_TRACE(failingItem);
        std::vector<std::string> built;
        // The probe throws before the name is recorded, so the failing item itself is never
        // counted.
        MenuBar1::buildProbe = [&](const std::string& name) {
            if (name == failingItem) {
                throw std::runtime_error("build fault");
            }
            built.push_back(name);
        };
        EXPECT_THROW(MenuBar1::Instance(), std::runtime_error);
        // The half-built bar must not be cached.
        EXPECT_EQ(MenuBar1::implicitInstance, nullptr);
        EXPECT_EQ(built.size(), builtBefore);

        MenuBar1::buildProbe = nullptr;
        // With the probe cleared this build cannot fail, and it must be cached and match the whole
        // tree.
        auto bar = MenuBar1::Instance();
        EXPECT_EQ(MenuBar1::implicitInstance, bar);
        ExpectItem(*bar, kExpectedBar);
        MenuBar1::implicitInstance.reset();
    }
}

// The first row, with an empty first field, lands on the bar. The second row names EditMenu, which
// no earlier row built.
TEST(BuildMenuRows, ARowWhoseMenuIsMissingRaisesNilObject) {
    constexpr std::array<MenuRow, 2> rows{{
        {"", MenuItemClass::Item, "FileMenu", "&File", ""},
        {"EditMenu", MenuItemClass::Item, "EditUndo", "&Undo", "Cmd+Z"},
    }};
    MenuBar bar;
    EXPECT_THROW(BuildMenuRows(bar, rows), NilObjectException);
    // What was built before the failing row stays: FileMenu is on the bar, with nothing added
    // under it.
    ASSERT_EQ(bar.Count(), 1u);
    EXPECT_EQ(bar.Children()[0]->Count(), 0u);
}

} // namespace
