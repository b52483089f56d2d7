#pragma once

class QPalette;

// The windows were designed light: black captions and read-outs on a light grey window, a white
// text field, the diagram on white. A dark desktop theme hands Qt a dark palette, which the
// controls would take only in part (a design colour such as a label's black stays), leaving
// black text on dark grey. So the application keeps the light palette it was designed for,
// whatever the desktop's theme, as a program that does not declare dark support is shown. Its
// controls keep their fixed places and sizes, so their marks and texts keep the sizes of a
// 96-dpi screen as well, whatever font DPI the desktop forces (SystemFont.h).
void KeepDesignedAppearance();

// Qt's own light palette for its Fusion style, every role of every colour group set, so that no
// palette of a platform theme fills a role in.
QPalette DesignedPalette();
