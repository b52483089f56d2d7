/*
 * Tests menu items. They cover children kept in the order they were added, lookup by name among
 * direct children only, refusal of a null child, whether a shortcut was ever set, separators and
 * items with their own action. They also check how shortcut text turns into a Qt key sequence.
 */
#include "windows/Menu.h"
#include "base/Exceptions.h"
#include "windows/QtMenuBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(MenuItemTest, AppendsInOrderAndFindsDirectChildrenByName) {
    MenuBar bar;
    auto file = std::make_shared<MenuItem>();
    file->SetName("FileMenu");
    auto print = std::make_shared<MenuItem>();
    print->SetName("FilePrint");
    auto edit = std::make_shared<MenuItem>();
    edit->SetName("EditMenu");
    bar.AddMenu(file);
    file->AddMenu(print);
    bar.AddMenu(edit);

    ASSERT_EQ(bar.Count(), 2u);
    EXPECT_EQ(bar.Children()[0], file);
    EXPECT_EQ(bar.Children()[1], edit);
    EXPECT_EQ(bar.Child("EditMenu"), edit);
    EXPECT_EQ(bar.Child("FilePrint"), nullptr) << "only the bar's own entries are children";
    EXPECT_EQ(file->Child("FilePrint"), print);
    // A refused null leaves the count unchanged, so a failed add inserts nothing.
    EXPECT_THROW(bar.AddMenu(nullptr), NilObjectException);
    EXPECT_EQ(bar.Count(), 2u);
}

TEST(MenuItemTest, RemembersWhetherTheShortcutWasWritten) {
    MenuItem item;
    EXPECT_FALSE(item.ShortcutWritten());
    // Setting an empty shortcut still counts as written, so an item explicitly given no shortcut
    // differs from one never given any.
    item.SetShortcut("");
    EXPECT_TRUE(item.ShortcutWritten());
    EXPECT_EQ(item.Shortcut(), "");
    item.SetShortcut("Cmd+P");
    EXPECT_EQ(item.Shortcut(), "Cmd+P");
}

TEST(MenuItemTest, SeparatorsAndOwnActions) {
    MenuItem separator;
    // Only the exact value "-" makes a separator; "--" is an ordinary item.
    separator.SetValue("-");
    MenuItem dash;
    dash.SetValue("--");
    QuitMenuItem quit;
    EXPECT_TRUE(separator.IsSeparator());
    EXPECT_FALSE(dash.IsSeparator());
    EXPECT_FALSE(separator.HasOwnAction());
    EXPECT_FALSE(separator.Action());
    EXPECT_TRUE(quit.HasOwnAction());
}

// "Cmd" maps to Qt::CTRL whatever its case, and "Option" maps to Qt::ALT. Empty text gives an
// empty sequence.
TEST(ShortcutToKeySequenceTest, CommandBecomesQtsControl) {
    const std::vector<std::pair<std::string, QKeySequence>> cases{
        {"Cmd+P", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Cmd+Q", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"cmd+a", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Cmd+Shift+Z", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"Option+X", QKeySequence(Qt::ALT | Qt::Key_X)},
        {"", QKeySequence()},
    };
    for (const auto& [text, keys] : cases) {
        EXPECT_EQ(ShortcutToKeySequence(text), keys) << text;
    }
}

} // namespace
