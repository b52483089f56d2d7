#pragma once

#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>

class QWidget;

// How a window's fixed content fits the room a screen leaves it. The content keeps its size;
// where it does not fit, a view onto it scrolls in that direction, and the scroll bar takes its
// room from the other direction.
struct ScreenFit {
    QSize view;      // the visible part of the content
    bool horizontal; // a horizontal scroll bar is needed
    bool vertical;   // a vertical scroll bar is needed
    QSize outer;     // the view with its scroll bars
};

// room: the space for the view and its bars; bar: a vertical bar's width and a horizontal
// bar's height.
ScreenFit FitContent(QSize content, QSize room, QSize bar);

// Where a frame goes to lie inside the area: moved no further than it must, and where it is
// larger than the area its top-left corner stays inside, so its title stays within reach.
QPoint KeepInside(const QRect& frame, const QRect& area);

// The screen a window is on and the area that screen leaves windows: a size the desktop gave the
// window holds only while both stay the same.
struct ScreenArea {
    QPointer<QScreen> screen;
    QRect area;

    bool operator==(const ScreenArea& other) const {
        return screen == other.screen && area == other.area;
    }
};

ScreenArea ScreenAreaOf(const QWidget& widget);
