/*
 * Turns a recorded list of drawing calls into ready-made Qt steps once, in the constructor, so
 * that Replay issues only QPainter calls and does no conversion. The constructor first adds a pen
 * step and a font step built from the start pen state, then exactly one step per recorded call.
 * Replay walks the steps in that order, so each pen or font step governs the draws after it until
 * the next one.
 */
#include "FloorReplay.h"

#include "drawing/QtGraphics.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

using Op = RecordingGraphics::Op;

} // namespace

FloorReplay::FloorReplay(const PenState& start, const std::vector<RecordingGraphics::Call>& calls) {
    // Seeding the pen and the font means that draws made before any recorded set-call use the
    // start state, as they did when recorded.
    steps_.push_back(Step{Kind::Pen, QtGraphics::QtPen(start), {}, {}, {}, {}, {}, {}});
    steps_.push_back(Step{Kind::Font, {}, QtGraphics::QtFont(start), {}, {}, {}, {}, {}});
    for (const RecordingGraphics::Call& call : calls) {
        // The fields that a step's kind does not read stay default-constructed.
        Step step{};
        switch (call.op) {
        case Op::SetForeColor:
        case Op::SetPenWidth:
            step.kind = Kind::Pen;
            // A colour change and a width change both rebuild the whole QPen from the call's full
            // pen state, so a single step carries every pen property.
            step.pen = QtGraphics::QtPen(call.pen);
            break;
        case Op::SetTextFont:
        case Op::SetTextSize:
            step.kind = Kind::Font;
            step.font = QtGraphics::QtFont(call.pen);
            break;
        case Op::Line:
            step.kind = Kind::Line;
            // For a line, a, b, c and d are the end points x1, y1, x2 and y2; for an oval or a
            // fill they are x, y, width and height.
            step.line = QLineF(call.a, call.b, call.c, call.d);
            break;
        case Op::Oval:
            step.kind = Kind::Oval;
            step.rect = QRectF(call.a, call.b, call.c, call.d);
            break;
        case Op::Fill:
            step.kind = Kind::Fill;
            step.rect = QRectF(call.a, call.b, call.c, call.d);
            // The fill colour is taken from the pen's colour, because fillRect does not use the
            // painter's current pen.
            step.fill = QtGraphics::QtPen(call.pen).color();
            break;
        case Op::Text: {
            step.text = QString::fromStdString(call.text);
            const double wrapWidth = call.c;
            // A positive c is a wrap width; zero or a negative value means a single line drawn at
            // its baseline point.
            if (wrapWidth > 0) {
                step.kind = Kind::WrappedText;
                const double ascent = QFontMetricsF(QtGraphics::QtFont(call.pen)).ascent();
                // The rectangle form of drawText places the text's top at the rectangle's top,
                // while the point form takes a baseline, so the top is raised by the ascent. With
                // b = 100 and an ascent of 12, the rectangle starts at y = 88, and the height of
                // 1e6 leaves room for any number of wrapped lines.
                step.rect = QRectF(call.a, call.b - ascent, wrapWidth, 1e6);
            } else {
                step.kind = Kind::Text;
                step.at = QPointF(call.a, call.b);
            }
            break;
        }
        }
        steps_.push_back(std::move(step));
    }
}

void FloorReplay::Replay(QPainter& painter) const {
    // Fixing the brush and the hints first keeps the output independent of the painter's earlier
    // state: with no brush, ovals are outlined only.
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Step& step : steps_) {
        switch (step.kind) {
        case Kind::Pen:
            painter.setPen(step.pen);
            break;
        case Kind::Font:
            painter.setFont(step.font);
            break;
        case Kind::Line:
            painter.drawLine(step.line);
            break;
        case Kind::Oval:
            painter.drawEllipse(step.rect);
            break;
        case Kind::Fill:
            painter.fillRect(step.rect, step.fill);
            break;
        case Kind::Text:
            painter.drawText(step.at, step.text);
            break;
        case Kind::WrappedText:
            painter.drawText(step.rect, Qt::TextWordWrap, step.text);
            break;
        }
    }
}
