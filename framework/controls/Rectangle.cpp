/*
 * Draws the design's flat box with a two-tone frame and takes its appearance values from the
 * design list. The widget keeps a reference to the Rectangle's own look_ and reads it on each
 * paint, so a property change only needs update() to show.
 */
#include "controls/Rectangle.h"

#include "design/PropertyValues.h"
#include "text/TextAlignment.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

class RectangleWidget : public QWidget {
  public:
    explicit RectangleWidget(const Rectangle::Look& look) : look_(look) {}

  protected:
    // Fills the whole area first, then paints four border strips over it. The bottom and right
    // strips go last, so the top-right and bottom-left corners take the bottom-right colour.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(look_.fill));
        // Rounded to whole pixels: 1.4 gives 1, and 0.4 gives 0, which draws no frame.
        const int border = static_cast<int>(std::lround(look_.borderThickness));
        if (border <= 0) {
            return;
        }
        const int w = width();
        const int h = height();
        painter.fillRect(0, 0, w, border, ToQColor(look_.topLeft));
        painter.fillRect(0, 0, border, h, ToQColor(look_.topLeft));
        painter.fillRect(0, h - border, w, border, ToQColor(look_.bottomRight));
        painter.fillRect(w - border, 0, border, h, ToQColor(look_.bottomRight));
    }

  private:
    const Rectangle::Look& look_;
};

} // namespace

Rectangle::Rectangle() : ControlOf(MakeControlWidget<RectangleWidget>(kClassName, look_)) {}

bool Rectangle::ApplyClassProperty(std::string_view lowerKey, const DesignEntry& entry) {
    if (lowerKey == "fillcolor") {
        look_.fill = AsColor(entry);
    } else if (lowerKey == "topleftcolor") {
        look_.topLeft = AsColor(entry);
    } else if (lowerKey == "bottomrightcolor") {
        look_.bottomRight = AsColor(entry);
    } else if (lowerKey == "borderthickness") {
        look_.borderThickness = AsReal(entry);
    } else {
        return false;
    }
    // Schedules a repaint so paintEvent picks up the new look. Unknown keys return false above
    // without repainting.
    Widget()->update();
    return true;
}
