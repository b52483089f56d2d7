#pragma once

// The family of the platform's system font, named rather than left to fontconfig: asked for
// "Sans Serif", a machine with few fonts answers whatever it has, on a bare Debian system a
// fixed-pitch one whose captions overrun their controls. The set-up installs this family.
inline constexpr const char* kSystemFontFamily = "Liberation Sans";

// The standard size of that font in the controls, in pixels: what the platform's 9-point system
// font is on a 96-dpi screen, the size every caption box and read-out was laid out for. A desktop
// with a larger font, or a font DPI of its own, does not change it: the controls keep their
// fixed places and sizes, and a larger text would be cut. Menus and dialogs lay themselves out
// and follow the desktop's font size.
inline constexpr int kSystemFontPixelSize = 12;

// Gives the application font that family at the platform's standard size, so that controls,
// menus and dialogs all use it.
void UseSystemFont();
