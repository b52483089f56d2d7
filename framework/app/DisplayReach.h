#pragma once

#include <optional>

// Whether a display server answers, asked of the very library each of Qt's platforms connects
// with: libxcb for the X display that DISPLAY names, libwayland-client for the compositor that
// WAYLAND_DISPLAY names (wayland-0 where it is unset). No answer (nullopt) where that library
// cannot be loaded: then the display is not what stopped the start.
std::optional<bool> X11DisplayAnswers();
std::optional<bool> WaylandDisplayAnswers();
