/*
 * Implements the recording drawing context. Each setter first updates the inherited pen state; the
 * draw calls leave it alone. Both kinds then build a Call with MakeCall and hand it to Log, which
 * stamps the pen state in force and appends the call to the log. CallsOf reads that log back
 * filtered by kind, and Clear empties it.
 */
#include "drawing/RecordingGraphics.h"

RecordingGraphics::RecordingGraphics(double height, PenState start)
    : PenGraphics(std::move(start)), height_(height) {}

namespace {
// Unused slots stay 0. SetForeColor passes no arguments, so its colour appears only in the stamped
// pen state.
RecordingGraphics::Call MakeCall(RecordingGraphics::Op op, double a = 0, double b = 0, double c = 0,
                                 double d = 0) {
    RecordingGraphics::Call call{};
    call.op = op;
    call.a = a;
    call.b = b;
    call.c = c;
    call.d = d;
    return call;
}
} // namespace

void RecordingGraphics::Log(Call call) {
    // Stamped after the setter has changed pen_, so a setter's record shows the state it produced
    // rather than the one before.
    call.pen = pen_;
    calls_.push_back(std::move(call));
}

void RecordingGraphics::SetForeColor(Color color) {
    pen_.color = color;
    Log(MakeCall(Op::SetForeColor));
}

void RecordingGraphics::SetPenWidth(double width) {
    pen_.width = width;
    Log(MakeCall(Op::SetPenWidth, width));
}

void RecordingGraphics::SetTextFont(std::string_view font) {
    pen_.font = std::string(font);
    Call call = MakeCall(Op::SetTextFont);
    call.text = pen_.font;
    Log(std::move(call));
}

void RecordingGraphics::SetTextSize(float size) {
    pen_.size = size;
    // The float size widens to double in slot a, so a size of 12.5f is logged as 12.5.
    Log(MakeCall(Op::SetTextSize, size));
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    Log(MakeCall(Op::Line, x1, y1, x2, y2));
}

void RecordingGraphics::DrawOval(double x, double y, double width, double height) {
    Log(MakeCall(Op::Oval, x, y, width, height));
}

void RecordingGraphics::FillRect(double x, double y, double width, double height) {
    Log(MakeCall(Op::Fill, x, y, width, height));
}

void RecordingGraphics::DrawString(std::string_view text, double x, double y, double wrapWidth,
                                   bool condense) {
    // The wrap width goes in slot c and slot d stays 0. The condense flag is kept although no
    // drawing happens.
    Call call = MakeCall(Op::Text, x, y, wrapWidth);
    call.text = std::string(text);
    call.flag = condense;
    Log(std::move(call));
}

// Answers copies, in log order, so the result stays valid after later calls or Clear.
std::vector<RecordingGraphics::Call> RecordingGraphics::CallsOf(Op op) const {
    std::vector<Call> result;
    for (const Call& call : calls_) {
        if (call.op == op) {
            result.push_back(call);
        }
    }
    return result;
}
