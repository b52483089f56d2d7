// Controls' events: binding checks, synchronous change events, mouse delivery and the
// dispatch boundary.
#include "PressCutOffs.h"
#include "ReleaseOver.h"
#include "RowName.h"
#include "app/ShowURL.h"
#include "base/ClassVerify.h"
#include "controls/Canvas.h"
#include "controls/CheckBox.h"
#include "controls/Label.h"
#include "controls/PushButton.h"
#include "controls/Slider.h"
#include "controls/TextField.h"
#include "windows/Window.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// A window holding one control of each kind used below.
class ControlsWindow : public Window {
  public:
    // This name is used in place of the base Window's class name.
    std::string ClassName() const override { return "ControlsWindow"; }

    // The canvas sits at 40,30, and inWindow in MouseTest adds that same offset, so logged
    // coordinates are canvas-local. The slider starts at 0, which later tests compare against.
    ControlsWindow() {
        Add<Canvas>("Canvas1", 40, 30, 200, 150);
        Add<Slider>("Slider1", 300, 30, 120, 16).SetValue(0);
        Add<TextField>("TextField1", 300, 60, 80, 22);
        Add<PushButton>("PushButton1", 300, 100, 60, 20);
        Add<Label>("Label1", 300, 140, 60, 20);
        Add<CheckBox>("CheckBox1", 300, 170, 60, 20);
        SetProperties(*this, DesignListWriter("Window")
                                 .Add("Width", Int64(500))
                                 .Add("Height", Int64(300))
                                 .Add("Resizeable", false)
                                 .Bytes());
    }

  private:
    // Creates the control by its class name, adds it under the given name, and sets its bounds
    // through a design list. ClassVerify turns the result into a T and throws if New made another
    // class.
    template <class T> T& Add(const char* name, Int64 l, Int64 t, Int64 w, Int64 h) {
        RectControl& added = AddControl(name, New(T::kClassName));
        SetProperties(added, DesignListWriter(T::kClassName)
                                 .Add("Left", l)
                                 .Add("Top", t)
                                 .Add("Width", w)
                                 .Add("Height", h)
                                 .Bytes());
        return ClassVerify<T>(&added);
    }
};

class ControlEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Constructor must run before the window can be shown; the mouse tests send events through
        // the exposed platform window.
        window.Constructor();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Widget()));
    }
    Canvas& canvas() { return window.Control<Canvas>("Canvas1"); }
    Slider& slider() { return window.Control<Slider>("Slider1"); }
    TextField& field() { return window.Control<TextField>("TextField1"); }

    ControlsWindow window;
};

// Four ways a binding can be wrong: a signature text that differs from the event's, a Boolean
// result where the event returns nothing, another class's signature, and an unknown event number.
// Each is refused with a message naming the control and the offending text.
TEST_F(ControlEventsTest, RefusesBindingsThatDoNotMatchTheEvent) {
    struct Case {
        const char* name;
        int event;
        Delegate delegate;
        const char* mentions;
    };
    const std::function<void(Slider&)> onSlider = [](Slider&) {};
    const std::function<void(Canvas&, Int64, Int64)> onPoint = [](Canvas&, Int64, Int64) {};
    const Case cases[] = {
        {"wrong-text", Slider::ValueChanged, MakeDelegate(onSlider, "( Slider, Integer )"),
         "( Slider, Integer )"},
        {"wrong-type", Canvas::kMouseDown,
         MakeDelegate(onPoint, "( Canvas, Integer, Integer ) as Boolean"), "callable type"},
        {"other-class", Canvas::kMouseUp, MakeDelegate(onSlider, "( Slider )"), "( Slider )"},
        {"no-such-event", 99, MakeDelegate(onPoint, "( Canvas, Integer, Integer )"), "99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectControl& target =
            c.event == Slider::ValueChanged ? static_cast<RectControl&>(slider()) : canvas();
        try {
            AddEventHandler(target, c.event, c.delegate);
            ADD_FAILURE() << "accepted";
        } catch (const RuntimeException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(target.Name()), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
        // A refused binding leaves no handler behind.
        EXPECT_EQ(target.Handler(c.event), nullptr);
    }
}

TEST_F(ControlEventsTest, ChangeEventsRunInsideTheSetAndOnlyOnChange) {
    std::vector<Int64> seen;
    AddEventHandler(
        slider(), Slider::ValueChanged,
        MakeDelegate(std::function<void(Slider&)>([&](Slider& s) { seen.push_back(s.Value()); }),
                     "( Slider )"));
    std::vector<std::string> texts;
    AddEventHandler(field(), TextField::TextChange,
                    MakeDelegate(std::function<void(TextField&)>(
                                     [&](TextField& f) { texts.push_back(f.Text()); }),
                                 "( TextField )"));
    // The handler runs inside SetValue, so seen is filled before the call returns. Values are
    // clamped to 0 through 99, and only a real change raises the event. The trace is 40 (event),
    // 40 (none), a huge value becoming 99 (event), 1000 becoming 99 (none), and -5 becoming 0
    // (event).
    slider().SetValue(40);
    EXPECT_EQ(seen, (std::vector<Int64>{40}));
    slider().SetValue(40);                // unchanged: no event
    slider().SetValue(1'000'000'000'000); // clamped to 99
    slider().SetValue(1000);              // clamped to 99 again: unchanged
    slider().SetValue(-5);                // clamped to 0
    EXPECT_EQ(seen, (std::vector<Int64>{40, 99, 0}));

    // The same text twice raises one event; changing to empty text raises another.
    field().SetText("0.5");
    field().SetText("0.5");
    field().SetText("");
    EXPECT_EQ(texts, (std::vector<std::string>{"0.5", ""}));

    // A user's drag raises the same event at every step.
    QTest::keyClick(slider().Widget(), Qt::Key_Right);
    // The slider stands at 0 after -5, so one Right key press moves it to 1.
    EXPECT_EQ(seen.back(), 1);
}

// Under user input, a handler's exception is caught at dispatch and reported on stderr with its
// type name and message. Raised from code, it propagates to the caller after the new value has
// been stored, as the value 7 shows.
TEST_F(ControlEventsTest, ExceptionsStopAtTheDispatchBoundary) {
    AddEventHandler(window.Control<PushButton>("PushButton1"), PushButton::Action,
                    MakeDelegate(std::function<void(PushButton&)>([](PushButton&) {
                                     throw IllegalCastException("from the click handler");
                                 }),
                                 "( PushButton )"));
    ::testing::internal::CaptureStderr();
    QTest::mouseClick(window.Control<PushButton>("PushButton1").Widget(), Qt::LeftButton);
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("IllegalCastException"), std::string::npos) << report;
    EXPECT_NE(report.find("from the click handler"), std::string::npos) << report;

    // Set from code, the handler's exception reaches the code that set the value.
    AddEventHandler(slider(), Slider::ValueChanged,
                    MakeDelegate(std::function<void(Slider&)>(
                                     [](Slider&) { throw NilObjectException("in the handler"); }),
                                 "( Slider )"));
    EXPECT_THROW(slider().SetValue(7), NilObjectException);
    EXPECT_EQ(slider().Value(), 7);
    // And the application goes on.
    field().SetText("still running");
    EXPECT_EQ(field().Text(), "still running");
}

struct MouseLog {
    std::vector<std::string> events;
    // The MouseDown handler returns this value; false declines the press.
    bool answer = true;
};

class MouseTest : public ControlEventsTest {
  protected:
    void SetUp() override {
        ControlEventsTest::SetUp();
        using Point = std::function<void(Canvas&, Int64, Int64)>;
        // record makes a handler that logs the event name followed by the canvas-local x,y.
        const auto record = [this](const char* what) {
            return Point([this, what](Canvas&, Int64 x, Int64 y) {
                log.events.push_back(std::string(what) + " " + std::to_string(x) + "," +
                                     std::to_string(y));
            });
        };
        // A press's handlers see the cancel of the press before it only during its MouseUp.
        AddEventHandler(canvas(), Canvas::kMouseDown,
                        MakeDelegate(std::function<bool(Canvas&, Int64, Int64)>(
                                         [this](Canvas& sender, Int64 x, Int64 y) {
                                             log.events.push_back(
                                                 "down " + std::to_string(x) + "," +
                                                 std::to_string(y) +
                                                 (sender.PressCancelled() ? " cancelled" : ""));
                                             // Returning true claims the press, so drags and the
                                             // MouseUp follow. The next test shows what false
                                             // does.
                                             return log.answer;
                                         }),
                                     "( Canvas, Integer, Integer ) as Boolean"));
        AddEventHandler(canvas(), Canvas::kMouseDrag,
                        MakeDelegate(record("drag"), "( Canvas, Integer, Integer )"));
        // A cancelled press's MouseUp is told apart, as handlers that act on a click see it.
        AddEventHandler(canvas(), Canvas::kMouseUp,
                        MakeDelegate(Point([this](Canvas& sender, Int64 x, Int64 y) {
                                         log.events.push_back(
                                             "up " + std::to_string(x) + "," + std::to_string(y) +
                                             (sender.PressCancelled() ? " cancelled" : ""));
                                     }),
                                     "( Canvas, Integer, Integer )"));
        AddEventHandler(canvas(), CommonEvent::MouseMove,
                        MakeDelegate(record("move"), "( Canvas, Integer, Integer )"));
    }
    // Through the platform window, as a real mouse: the press grabs the mouse.
    QWindow* platformWindow() { return window.Widget()->windowHandle(); }
    // The offset 40,30 is the canvas's position inside the content widget, so x and y are canvas
    // coordinates. The point is mapped into the top-level widget, where the platform window
    // delivers events.
    QPoint inWindow(int x, int y) {
        return window.ContentWidget()->mapTo(window.Widget(), QPoint(40 + x, 30 + y));
    }

    void activateWindow() {
        window.Widget()->activateWindow();
        // Tests that move the focus away or cut off a press need the window active first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget()));
    }
    // The log without the moves of a free mouse.
    std::vector<std::string> buttonEvents() const {
        // Keeps everything except entries starting with "move", leaving only down, drag and up.
        std::vector<std::string> kept;
        std::copy_if(log.events.begin(), log.events.end(), std::back_inserter(kept),
                     [](const std::string& e) { return e.rfind("move", 0) != 0; });
        return kept;
    }

    MouseLog log;
};

// Moves over the canvas are logged as "move" until the press. After it, points outside the canvas,
// such as x 250 beyond its width of 200, still arrive as drags in canvas coordinates. The release
// point first gives a drag there, then the up.
TEST_F(MouseTest, DragAndUpFollowAPressAnsweredTrueOutsideTheCanvas) {
    QTest::mouseMove(platformWindow(), inWindow(10, 10));
    QTest::mousePress(platformWindow(), Qt::LeftButton, {}, inWindow(20, 30));
    QTest::mouseMove(platformWindow(), inWindow(250, 30)); // right of the canvas
    QTest::mouseRelease(platformWindow(), Qt::LeftButton, {}, inWindow(260, 40));
    // QTest moves the mouse to each press and release point before it acts there.
    EXPECT_EQ(log.events, (std::vector<std::string>{"move 10,10", "move 20,30", "down 20,30",
                                                    "drag 250,30", "drag 260,40", "up 260,40"}));
}

// After a press answered false, neither the move nor the release is reported, not even as a free
// move.
TEST_F(MouseTest, NoDragOrUpAfterAPressAnsweredFalse) {
    log.answer = false;
    QTest::mousePress(platformWindow(), Qt::LeftButton, {}, inWindow(20, 30));
    QTest::mouseMove(platformWindow(), inWindow(25, 35));
    QTest::mouseRelease(platformWindow(), Qt::LeftButton, {}, inWindow(25, 35));
    EXPECT_EQ(log.events, (std::vector<std::string>{"move 20,30", "down 20,30"}));
}

// Runs once for each way in PressCutOffs of taking the mouse from a held press.
class CutOffPress : public MouseTest, public testing::WithParamInterface<PressCutOff> {};

TEST_P(CutOffPress, EndsThePressWithOneCancelledMouseUpWhereItWasLastSeen) {
    activateWindow();
    QTest::mousePress(platformWindow(), Qt::LeftButton, {}, inWindow(20, 30));
    QTest::mouseMove(platformWindow(), inWindow(25, 35));
    // The press was last seen at 25,35, so the single cancelled up carries that point.
    GetParam().takeTheMouse(*window.Widget(), *canvas().Widget());
    EXPECT_EQ(buttonEvents(),
              (std::vector<std::string>{"down 20,30", "drag 25,35", "up 25,35 cancelled"}));
    // PressCancelled is true only during that MouseUp and is cleared once it returns.
    EXPECT_FALSE(canvas().PressCancelled());

    // A release that still comes for the ended press raises nothing; the next press is whole.
    QTest::mouseRelease(platformWindow(), Qt::LeftButton, {}, inWindow(30, 40));
    QTest::mousePress(platformWindow(), Qt::LeftButton, {}, inWindow(50, 60));
    QTest::mouseRelease(platformWindow(), Qt::LeftButton, {}, inWindow(50, 60));
    EXPECT_EQ(buttonEvents(),
              (std::vector<std::string>{"down 20,30", "drag 25,35", "up 25,35 cancelled",
                                        "down 50,60", "up 50,60"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, CutOffPress, testing::ValuesIn(PressCutOffs()), RowName{});

TEST_F(MouseTest, ADragGoesOnWhileAnotherWindowHasTheFocus) {
    activateWindow();
    QTest::mousePress(platformWindow(), Qt::LeftButton, {}, inWindow(20, 30));
    QTest::mouseMove(platformWindow(), inWindow(25, 35));
    // Qt's grab keeps the moves and the release on the pressed canvas.
    WhileAnotherWindowHasTheFocus(*window.Widget(), [this] {
        QTest::mouseMove(platformWindow(), inWindow(55, 35));
        QTest::mouseRelease(platformWindow(), Qt::LeftButton, {}, inWindow(55, 35));
    });
    EXPECT_EQ(buttonEvents(),
              (std::vector<std::string>{"down 20,30", "drag 25,35", "drag 55,35", "up 55,35"}));
}

// Down and up alternate, starting with a down, and drags come only between them; open answers
// whether the last press is still held.
testing::AssertionResult PressesPair(const std::vector<std::string>& buttonEvents, bool& open) {
    open = false;
    for (const std::string& e : buttonEvents) {
        const bool down = e.rfind("down", 0) == 0;
        if (down == open || (e.rfind("drag", 0) == 0 && !open)) {
            return testing::AssertionFailure() << "out of turn: " << e;
        }
        open = e.rfind("drag", 0) == 0 ? open : down;
    }
    return testing::AssertionSuccess();
}

// Tries every ordered triple of steps, n³ runs for n steps, and checks pairing after each step.
// Then a release (steps[2]) and a full click must leave every press closed. The log is cleared per
// run, but mouse state carries over, so each run starts from the last run's end.
TEST_F(MouseTest, EveryPressEndsOnceWhateverFollowsIt) {
    activateWindow();
    std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"press",
         [&] { QTest::mousePress(platformWindow(), Qt::LeftButton, {}, inWindow(20, 30)); }},
        {"drag", [&] { QTest::mouseMove(platformWindow(), inWindow(30, 40)); }},
        {"release",
         [&] { QTest::mouseRelease(platformWindow(), Qt::LeftButton, {}, inWindow(30, 40)); }},
    };
    for (const PressCutOff& c : PressCutOffs()) {
        steps.emplace_back(c.name, [&] { c.takeTheMouse(*window.Widget(), *canvas().Widget()); });
    }
    steps.emplace_back("other-window-focused",
                       [&] { WhileAnotherWindowHasTheFocus(*window.Widget(), [] {}); });
    // Every run of three steps, then a release and one more click.
    for (const auto& first : steps) {
        for (const auto& second : steps) {
            for (const auto& third : steps) {
                SCOPED_TRACE(first.first + ", " + second.first + ", " + third.first);
                log.events.clear();
                bool open = false;
                for (const auto* step : {&first, &second, &third}) {
                    step->second();
                    ASSERT_TRUE(PressesPair(buttonEvents(), open)) << "after " << step->first;
                }
                steps[2].second();
                QTest::mouseClick(platformWindow(), Qt::LeftButton, {}, inWindow(50, 60));
                ASSERT_TRUE(PressesPair(buttonEvents(), open));
                ASSERT_FALSE(open);
            }
        }
    }
}

TEST_F(MouseTest, TheNextEventCancelsAPressWhoseReleaseWentElsewhere) {
    const struct {
        const char* name;
        std::function<void()> next;
        std::vector<std::string> expected;
    } nextEvents[] = {
        {"a move with the button up",
         [&] { QTest::mouseMove(platformWindow(), inWindow(40, 50)); },
         {"down 20,30", "up 40,50 cancelled"}},
        // Straight to the canvas, with no move before it.
        {"a press",
         [&] {
             // The press goes to the canvas widget itself, in its own coordinates, without a move
             // through the window first.
             QTest::mousePress(canvas().Widget(), Qt::LeftButton, {}, {60, 70});
         },
         {"down 20,30", "up 20,30 cancelled", "down 60,70"}},
    };
    for (const auto& c : nextEvents) {
        SCOPED_TRACE(c.name);
        log.events.clear();
        // The press is claimed by the canvas, but its release is sent to the slider's widget, so
        // the canvas never sees an up.
        QTest::mousePress(platformWindow(), Qt::LeftButton, {}, inWindow(20, 30));
        // Delivered straight to another control: the canvas never hears of it.
        QTest::mouseRelease(slider().Widget(), Qt::LeftButton, {}, QPoint(3, 3));
        // A move with the button up ends the press at the move's point, 40,50. A new press ends it
        // at the last point seen, 20,30, before its own down.
        c.next();
        EXPECT_EQ(buttonEvents(), c.expected);
        // Releases the press on the canvas widget, to end the new press in the second case.
        QTest::mouseRelease(canvas().Widget(), Qt::LeftButton, {}, {60, 70});
    }
}

// This binding replaces the MouseDown handler from SetUp, as the single down in the expected log
// shows. Showing a modal dialog inside the handler ends the press at once with a cancelled up at
// the press point, and the later move brings no drag.
TEST_F(MouseTest, APressWhoseMouseDownTakesTheMouseEndsAtOnce) {
    // The handler opens a modal window, as a handler asking a question would.
    AddEventHandler(
        canvas(), Canvas::kMouseDown,
        MakeDelegate(std::function<bool(Canvas&, Int64, Int64)>([this](Canvas&, Int64 x, Int64 y) {
                         log.events.push_back("down " + std::to_string(x) + "," +
                                              std::to_string(y));
                         ReleaseOverModalDialog(*window.Widget());
                         return true;
                     }),
                     "( Canvas, Integer, Integer ) as Boolean"));
    QTest::mousePress(platformWindow(), Qt::LeftButton, {}, inWindow(20, 30));
    QTest::mouseMove(platformWindow(), inWindow(25, 35));
    EXPECT_EQ(buttonEvents(), (std::vector<std::string>{"down 20,30", "up 20,30 cancelled"}));
}

TEST_F(MouseTest, EnterAndExitFollowThePointer) {
    const auto note = [this](const char* what) {
        return MakeDelegate(
            std::function<void(Canvas&)>([this, what](Canvas&) { log.events.push_back(what); }),
            "( Canvas )");
    };
    AddEventHandler(canvas(), CommonEvent::MouseEnter, note("enter"));
    AddEventHandler(canvas(), CommonEvent::MouseExit, note("exit"));
    // Canvas x -20 is inside the window but left of the canvas. Moves there raise nothing on the
    // canvas, while entering raises enter before the move, and leaving raises exit.
    QTest::mouseMove(platformWindow(), inWindow(-20, 5));
    QTest::mouseMove(platformWindow(), inWindow(5, 5));
    QTest::mouseMove(platformWindow(), inWindow(-20, 5));
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter", "move 5,5", "exit"}));
}

TEST_F(ControlEventsTest, CursorsAndRepaintRequests) {
    for (MouseCursor cursor :
         {MouseCursor::HandOpen, MouseCursor::FingerPointer, MouseCursor::StandardPointer}) {
        // Cursor reports each requested cursor. After the last one, StandardPointer, the widget
        // shows Qt's arrow.
        canvas().SetMouseCursor(cursor);
        EXPECT_EQ(canvas().Cursor(), cursor);
    }
    EXPECT_EQ(canvas().Widget()->cursor().shape(), Qt::ArrowCursor);
    int paints = 0;
    AddEventHandler(canvas(), Canvas::kPaint,
                    MakeDelegate(std::function<void(Canvas&, Graphics&, const std::vector<Rect>&)>(
                                     [&](Canvas&, Graphics& g, const std::vector<Rect>& areas) {
                                         ++paints;
                                         // The canvas is 150 high, so Graphics reports that height
                                         // rather than the window's.
                                         EXPECT_EQ(g.Height(), 150);
                                         EXPECT_FALSE(areas.empty());
                                     }),
                                 "( Canvas, Graphics, Rect() )"));
    const int before = canvas().RepaintRequests();
    // Refresh(true) paints synchronously. Both Refresh and Invalidate count as repaint requests,
    // so the count rises by 2.
    canvas().Refresh(true);
    EXPECT_EQ(paints, 1); // painted before Refresh returned
    canvas().Invalidate(false);
    EXPECT_EQ(canvas().RepaintRequests(), before + 2);
}

TEST(ClassVerifyTest, RaisesForNilAndForAnotherClass) {
    Label label;
    RectControl* asControl = &label;
    // The cast succeeds for the control's own class. Another class raises IllegalCastException,
    // and null raises NilObjectException.
    EXPECT_EQ(&ClassVerify<Label>(asControl), &label);
    EXPECT_THROW(ClassVerify<Slider>(asControl), IllegalCastException);
    EXPECT_THROW(ClassVerify<Label>(static_cast<RectControl*>(nullptr)), NilObjectException);
}

TEST(UiThreadTest, ControlsAndWindowsAreMadeOnTheMainThreadOnly) {
    std::vector<std::string> refused;
    std::thread worker([&] {
        // attempt records each construction that throws ThreadAccessingUIException; any other
        // exception is not caught here.
        const auto attempt = [&](const char* what, auto make) {
            try {
                make();
            } catch (const ThreadAccessingUIException&) {
                refused.push_back(what);
            }
        };
        attempt("slider", [] { Slider slider; });
        attempt("window", [] { Window window; });
    });
    // The worker is joined before refused is read, so the vector is never touched by two threads
    // at once.
    worker.join();
    EXPECT_EQ(refused, (std::vector<std::string>{"slider", "window"}));
}

TEST_F(ControlEventsTest, UserInterfaceCallsFromAnotherThreadAreRefused) {
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    int changes = 0;
    AddEventHandler(
        slider(), Slider::ValueChanged,
        MakeDelegate(std::function<void(Slider&)>([&](Slider&) { ++changes; }), "( Slider )"));
    std::vector<std::string> opened;
    // Swaps in a recorder for opening URLs and returns the previous opener, which is restored
    // after the worker ends.
    auto system = SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    const Case cases[] = {
        {"slider value", [&] { slider().SetValue(5); }},
        {"text field text", [&] { field().SetText("0.5"); }},
        {"label text", [&] { window.Control<Label>("Label1").SetText("x"); }},
        {"check box value", [&] { window.Control<CheckBox>("CheckBox1").SetValue(true); }},
        {"push", [&] { window.Control<PushButton>("PushButton1").Push(); }},
        {"refresh", [&] { canvas().Refresh(true); }},
        {"invalidate", [&] { canvas().Invalidate(false); }},
        {"cursor", [&] { canvas().SetMouseCursor(MouseCursor::FingerPointer); }},
        {"control design",
         [&] {
             SetProperties(canvas(), DesignListWriter("Canvas").Add("Left", Int64(1)).Bytes());
         }},
        {"window design",
         [&] {
             SetProperties(window,
                           DesignListWriter("Window").Add("Title", std::string("t")).Bytes());
         }},
        {"show url", [] { ShowURL("https://example.org/"); }},
    };
    std::vector<std::string> refused;
    std::thread worker([&] {
        for (const Case& c : cases) {
            try {
                c.call();
            } catch (const ThreadAccessingUIException&) {
                refused.push_back(c.name);
            }
        }
    });
    worker.join();
    SetUrlOpener(system);
    std::vector<std::string> all;
    for (const Case& c : cases) {
        all.push_back(c.name);
    }
    // Every call must be refused. The slider handler must not have run, no URL may have been
    // recorded, and the slider value and canvas position must keep their starting 0 and 40.
    EXPECT_EQ(refused, all);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(slider().Value(), 0);
    EXPECT_EQ(canvas().Left(), 40);
}

} // namespace
