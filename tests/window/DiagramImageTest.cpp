// The start-state diagram as a person sees it: painted into an image through the canvas's paint.
#include "MainWindowFixture.h"
#include "drawing/QtGraphics.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace {

// Paint renders one frame into a 636 by 553 image through the window's Canvas1_Paint. The
// QtGraphics is given 553, the image's height.
class DiagramImage : public MainWindowFixture {
  protected:
    QImage Paint() {
        QImage image(636, 553, QImage::Format_RGB32);
        image.fill(Qt::darkGreen); // anything the paint leaves out shows
        QPainter painter(&image);
        QtGraphics g(painter, 553.0);
        window->Canvas1_Paint(window->Canvas1(), g, {});
        // The painter is ended before the image is returned, so all drawing has been flushed into
        // it.
        painter.end();
        return image;
    }
};

// The colour classes accept ranges rather than exact values: near black, strong red, and
// equal-channel grey from 200 to 249. A probe therefore passes on any shade that falls within its
// class.
bool IsDark(QColor c) {
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}
bool IsRed(QColor c) {
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}
bool IsLightGrey(QColor c) {
    return c.red() == c.green() && c.green() == c.blue() && c.red() >= 200 && c.red() < 250;
}

TEST_F(DiagramImage, StartStateShowsAxesTicksAndCircles) {
    const QImage image = Paint();
    struct Probe {
        const char* what;
        int x, y;
        bool (*looks)(QColor);
    };
    const Probe probes[] = {
        {"black space axis, first row of its pen", 100, 400, IsDark},
        {"black space axis, second row of its pen", 100, 399, IsDark},
        {"tick at one tick right, above the axis", 372, 397, IsDark},
        {"tick at one tick right, below the axis", 372, 402, IsDark},
        {"red time axis above the origin", 300, 200, IsRed},
        {"red time axis below the origin", 300, 500, IsRed},
        {"circle of five ticks", 588, 184, IsLightGrey},
    };
    // Each probe prints its description, its position and the colour actually found, so a failure
    // shows which feature was absent.
    for (const Probe& p : probes) {
        EXPECT_TRUE(p.looks(image.pixelColor(p.x, p.y)))
            << p.what << " at " << p.x << "," << p.y << ": "
            << image.pixelColor(p.x, p.y).name().toStdString();
    }
    // These points lie away from any drawn feature and must be pure white. That shows the paint
    // covered the dark green fill with the canvas background.
    for (const QPoint& away : {QPoint(100, 500), QPoint(380, 395), QPoint(20, 540)}) {
        EXPECT_EQ(image.pixelColor(away), QColor(Qt::white)) << away.x() << "," << away.y();
    }
}

} // namespace
