/*
 * Declares the menu bar's items as constant row tables and builds them into one shared bar,
 * created on the first call to Instance. Constructor runs the About, File and Edit tables in that
 * order. Each row becomes a framework item of its class, filled with name, caption and optional
 * shortcut, then added to the bar or to the bar's menu named by its parent. A parent row must
 * therefore come before its children. implicitInstance is set only after Constructor returns, so a
 * build that throws leaves no instance and the next call starts over.
 */
#include "MenuBar1.h"

#include "base/Exceptions.h"
#include "events/EventQuery.h"

#include <array>

namespace {

// Marks rows whose shortcut is never written, as against an empty string, which is written.
constexpr std::optional<std::string_view> kNotSet = std::nullopt;

constexpr std::array<MenuRow, 1> kAboutRows{{
    {"", MenuItemClass::Prefs, "aboutItem", "About ...", ""},
}};

// The menu's own row comes first because the rows after it look their parent up by that name.
constexpr std::array<MenuRow, 5> kFileRows{{
    {"", MenuItemClass::Item, "FileMenu", "&File", ""},
    {"FileMenu", MenuItemClass::Item, "UntitledSeparator", "-", kNotSet},
    {"FileMenu", MenuItemClass::Item, "FilePageSetup", "Page Setup ...", ""},
    {"FileMenu", MenuItemClass::Item, "FilePrint", "Print ...", "Cmd+P"},
    {"FileMenu", MenuItemClass::Quit, "FileQuit", "&Quit", "Cmd+Q"},
}};

constexpr std::array<MenuRow, 9> kEditRows{{
    {"", MenuItemClass::Item, "EditMenu", "&Edit", ""},
    {"EditMenu", MenuItemClass::Item, "EditUndo", "&Undo", "Cmd+Z"},
    {"EditMenu", MenuItemClass::Item, "UntitledMenu1", "-", kNotSet},
    {"EditMenu", MenuItemClass::Item, "EditCut", "Cu&t", "Cmd+X"},
    {"EditMenu", MenuItemClass::Item, "EditCopy", "&Copy", "Cmd+C"},
    {"EditMenu", MenuItemClass::Item, "EditPaste", "&Paste", "Cmd+V"},
    {"EditMenu", MenuItemClass::Item, "EditClear", "&Delete", ""},
    {"EditMenu", MenuItemClass::Item, "UntitledMenu0", "-", kNotSet},
    {"EditMenu", MenuItemClass::Item, "EditSelectAll", "Select &All", "Cmd+A"},
}};

// Each of the three classes has its case, so item is set before Constructor is called on it.
std::shared_ptr<MenuItem> NewItem(MenuItemClass itemClass) {
    std::shared_ptr<MenuItem> item;
    switch (itemClass) {
    case MenuItemClass::Item:
        item = std::make_shared<MenuItem>();
        break;
    case MenuItemClass::Prefs:
        item = std::make_shared<PrefsMenuItem>();
        break;
    case MenuItemClass::Quit:
        item = std::make_shared<QuitMenuItem>();
        break;
    }
    item->Constructor();
    return item;
}

// The probe runs before anything is made for the row, so a throw from it leaves the bar as the
// previous row left it.
void BuildRow(MenuItem& bar, const MenuRow& row) {
    if (MenuBar1::buildProbe) {
        MenuBar1::buildProbe(std::string(row.name));
    }
    auto item = NewItem(row.itemClass);
    item->SetName(std::string(row.name));
    item->SetAutoEnabled(true);
    item->SetValue(std::string(row.caption));
    item->SetVisible(true);
    if (row.shortcut) {
        item->SetShortcut(std::string(*row.shortcut));
    }
    if (row.parent.empty()) {
        bar.AddMenu(std::move(item));
        return;
    }
    // A parent missing from the bar throws, which stops the table at this row and keeps the rows
    // already added.
    auto menu = bar.Child(row.parent);
    if (!menu) {
        throw NilObjectException("No menu named " + std::string(row.parent));
    }
    menu->AddMenu(std::move(item));
}

} // namespace

std::shared_ptr<MenuBar1> MenuBar1::implicitInstance;
std::function<void(const std::string&)> MenuBar1::buildProbe;

// The bar is kept only after Constructor returns. If building throws, the partly built bar is
// dropped and implicitInstance stays empty.
std::shared_ptr<MenuBar1> MenuBar1::Instance() {
    if (!implicitInstance) {
        auto bar = std::make_shared<MenuBar1>();
        bar->Constructor();
        implicitInstance = std::move(bar);
    }
    return implicitInstance;
}

// Each call appends its table's rows, so the bar reads About, File, Edit.
void MenuBar1::Constructor() {
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0() {
    BuildMenuRows(*this, kAboutRows);
}

void MenuBar1::Untitled1() {
    BuildMenuRows(*this, kFileRows);
}

void MenuBar1::Untitled2() {
    BuildMenuRows(*this, kEditRows);
}

void BuildMenuRows(MenuItem& bar, std::span<const MenuRow> rows) {
    for (const auto& row : rows) {
        BuildRow(bar, row);
    }
}

void RegisterMenuBar1Class() {
    RegisterHandledEvents("MenuBar1.MenuBar1", {});
}
