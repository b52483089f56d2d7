/*
 * Appends and finds menu children, and runs the quit item's action.
 */
#include "windows/Menu.h"

#include "app/Runtime.h"
#include "base/Exceptions.h"

#include <algorithm>

void MenuItem::SetShortcut(std::string shortcut) {
    shortcut_ = std::move(shortcut);
    shortcutWritten_ = true;
}

void MenuItem::AddMenu(std::shared_ptr<MenuItem> item) {
    // A null item is refused before it is stored, so every child is non-null, which Child relies
    // on when it calls Name.
    if (!item) {
        throw NilObjectException("AddMenu: the item is nil");
    }
    children_.push_back(std::move(item));
}

std::shared_ptr<MenuItem> MenuItem::Child(std::string_view name) const {
    // The search runs in append order, so among children with the same name the first appended is
    // answered.
    auto found = std::find_if(children_.begin(), children_.end(),
                              [name](const auto& child) { return child->Name() == name; });
    return found == children_.end() ? nullptr : *found;
}

bool QuitMenuItem::Action() {
    Quit(0);
    return true;
}
