/*
 * Canvas owns a private widget whose paint events come back to the Canvas. PaintOn draws the
 * backdrop picture, then fires Paint with a Graphics over the painter and the region's rectangles.
 * OwnEvents lists the events a canvas raises, each with its number, name and signature text.
 */
#include "controls/Canvas.h"

#include "drawing/Picture.h"
#include "drawing/QtGraphics.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class CanvasWidget : public QWidget {
  public:
    void SetOwner(Canvas* owner) { owner_ = owner; }

  protected:
    // Without an owner the widget paints nothing; the Canvas constructor sets the owner right
    // after the widget is made.
    void paintEvent(QPaintEvent* event) override {
        if (owner_ != nullptr) {
            QPainter painter(this);
            owner_->PaintOn(painter, event->region());
        }
    }

  private:
    Canvas* owner_ = nullptr;
};

} // namespace

std::vector<EventInfo> Canvas::OwnEvents() {
    using Point = void(Canvas&, Int64, Int64);
    using Paint = void(Canvas&, Graphics&, const std::vector<Rect>&);
    return {
        MakeEventInfo<void(Canvas&)>(15, "DoubleClick", "( Canvas )"),
        MakeEventInfo<bool(Canvas&, Int64)>(16, "KeyDown", "( Canvas, Integer ) as Boolean"),
        MakeEventInfo<void(Canvas&, Int64)>(17, "KeyUp", "( Canvas, Integer )"),
        MakeEventInfo<void(Canvas&)>(18, "Activated", "( Canvas )"),
        MakeEventInfo<void(Canvas&)>(19, "Deactivated", "( Canvas )"),
        MakeEventInfo<void(Canvas&)>(20, "ScaleFactorChanged", "( Canvas )"),
        MakeEventInfo<bool(Canvas&, Int64, Int64)>(kMouseDown, "MouseDown",
                                                   "( Canvas, Integer, Integer ) as Boolean"),
        MakeEventInfo<Point>(kMouseDrag, "MouseDrag", "( Canvas, Integer, Integer )"),
        MakeEventInfo<Point>(kMouseUp, "MouseUp", "( Canvas, Integer, Integer )"),
        MakeEventInfo<Paint>(kPaint, "Paint", "( Canvas, Graphics, Rect() )"),
    };
}

// The widget was made as a CanvasWidget, which is what lets this static_cast hold.
Canvas::Canvas() : ControlOf(MakeControlWidget<CanvasWidget>(kClassName)) {
    static_cast<CanvasWidget*>(Widget())->SetOwner(this);
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
    backdrop_ = std::move(picture);
    // update only schedules a repaint, so the new backdrop appears at the next paint rather than
    // during this call.
    Widget()->update();
}

void Canvas::PaintOn(QPainter& painter, const QRegion& dirty) {
    // The backdrop stands at the top left at its own size, so a picture made for the canvas
    // shows pixel for pixel; a larger one is cut at the canvas's edges.
    if (backdrop_ != nullptr) {
        painter.drawPixmap(0, 0, backdrop_->Pixmap());
    }
    std::vector<Rect> rects;
    // Each rectangle of the dirty region becomes one Rect in widget coordinates. For example, a
    // region of two separate rectangles gives a vector of two.
    for (const QRect& r : dirty) {
        rects.push_back(Rect{r.x(), r.y(), r.width(), r.height()});
    }
    // The Graphics is a local over this painter, so it exists only while this Paint event runs.
    QtGraphics graphics(painter, static_cast<double>(Height()));
    Fire<void(Canvas&, Graphics&, const std::vector<Rect>&)>(kPaint, *this, graphics, rects);
}
