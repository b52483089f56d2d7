#pragma once

#include <string>

// How the desktop knows the program's windows: by the name of its desktop entry (the entry's file
// name without ".desktop"), which a Wayland compositor gets as the app_id and an X11 window
// manager as the class of WM_CLASS, and by the icon they carry. iconFolder holds that icon drawn
// at several sizes (":/..." for a compiled-in one); the desktop shows the size it needs. Call it
// once the application exists and before the first window opens.
void SetDesktopIdentity(const std::string& desktopEntry, const std::string& iconFolder);
