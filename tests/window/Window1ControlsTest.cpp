// The frame, speed, unit, time and object controls beside the diagram, and the repaints each
// of them asks for.
#include "Window1InteractionFixture.h"
#include "app/Runtime.h"
#include "text/Numbers.h"

#include <QApplication>
#include <QTimer>

#include <string>

namespace {

// Helpers over Window1Interaction. clickWidget sends a real left click through QTest to a
// control's widget. expectSpeed checks the four places a speed appears: Globals::sinPhi, the
// slider position, the field text, and a cleared speedEditFlag.
class Window1ControlsTest : public Window1Interaction {
  protected:
    void clickWidget(RectControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }
    void expectSpeed(double speed, Int64 slider, const std::string& text) {
        EXPECT_EQ(Globals::sinPhi, speed);
        EXPECT_EQ(window.SpeedSlider().Value(), slider);
        EXPECT_EQ(fieldText(), text);
        EXPECT_FALSE(Globals::speedEditFlag);
    }
};

TEST_F(Window1ControlsTest, SwitchingFramesNegatesTheSpeedAndMirrorsTheSlider) {
    struct Case {
        const char* name;
        const char* typed; // nullptr: the design state
        double speed;
        Int64 slider;
        const char* redText;
        Int64 redSlider;
        const char* blackText;
    };
    // A speed whose 15-digit text would read as -1 or 1 is written in full, so that the field
    // shows a speed it would take.
    const Case cases[] = {
        {"design", nullptr, 0.6, 32, "-0.6", 8, "0.6"},
        {"typed", "0.60", 0.6, 31, "-0.6", 9, "0.6"},
        {"fifteenNines", "0.999999999999999", 0.999999999999999, 39, "-0.999999999999999", 1,
         "0.999999999999999"},
        {"justBelowOne", "0.9999999999999999", 0.9999999999999999, 39, "-0.9999999999999999", 1,
         "0.9999999999999999"},
        {"justAboveMinusOne", "-0.9999999999999999", -0.9999999999999999, 1, "0.9999999999999999",
         39, "-0.9999999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetToDesignState();
        if (c.typed != nullptr) {
            window.TextField1().SetText(c.typed);
        }
        // In the design state the field reads "0.6"; otherwise it keeps the text exactly as typed.
        expectSpeed(c.speed, c.slider, c.typed != nullptr ? c.typed : "0.6");

        const int canvasBefore = canvasRepaints();
        const int redBefore = window.RadioButton2().RepaintRequests();
        clickWidget(window.RadioButton2());
        EXPECT_EQ(Globals::ourSystem, 1);
        expectSpeed(-c.speed, c.redSlider, c.redText);
        // The red-frame text must read back as exactly the negated speed, so no digits are lost in
        // writing it.
        EXPECT_EQ(Val(fieldText()), -c.speed);
        EXPECT_EQ(canvasRepaints() - canvasBefore, 1);
        EXPECT_EQ(window.RadioButton2().RepaintRequests() - redBefore, 1);

        clickWidget(window.RadioButton1());
        EXPECT_EQ(Globals::ourSystem, 0);
        expectSpeed(c.speed, c.slider, c.blackText);
        // The canvas count is taken against the same starting point, so two means one repaint for
        // each switch.
        EXPECT_EQ(canvasRepaints() - canvasBefore, 2);
    }
}

TEST_F(Window1ControlsTest, TheFrameInUseChangesNothingNotEvenARepaint) {
    const int canvasBefore = canvasRepaints();
    const int blackBefore = window.RadioButton1().RepaintRequests();
    // Black is the frame in use at the start, so neither the click nor the direct action call may
    // change anything or repaint it.
    clickWidget(window.RadioButton1());
    window.RadioButton1_Action(window.RadioButton1());
    window.RadioButton2().SetValue(true);
    // Of the two red calls, only one switch may show: the canvas counts a single repaint in all.
    window.RadioButton2_Action(window.RadioButton2());
    EXPECT_EQ(Globals::ourSystem, 1);
    expectSpeed(-0.6, 8, "-0.6");
    EXPECT_EQ(canvasRepaints() - canvasBefore, 1);
    EXPECT_EQ(window.RadioButton1().RepaintRequests(), blackBefore);
}

TEST_F(Window1ControlsTest, TheSpeedSliderSetsTheSpeedAndWritesTheField) {
    struct Case {
        Int64 position;
        double speed;
        const char* text;
    };
    // The positions step the speed by 0.05 per notch around 20, so 39 gives 0.95. At 32 the
    // arithmetic gives 0.6000000000000001, yet the field must read the short "0.6".
    const Case cases[] = {{39, 0.95, "0.95"},
                          {1, -0.95, "-0.95"},
                          {20, 0.0, "0"},
                          {32, 0.6000000000000001, "0.6"},
                          {33, 0.6499999999999999, "0.65"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const int canvasBefore = canvasRepaints();
        const int sliderBefore = window.SpeedSlider().RepaintRequests();
        window.SpeedSlider().SetValue(c.position);
        // The field's own handler is kept out: the slider stays where it was put.
        expectSpeed(c.speed, c.position, c.text);
        EXPECT_EQ(canvasRepaints() - canvasBefore, 1);
        EXPECT_EQ(window.SpeedSlider().RepaintRequests() - sliderBefore, 1);
    }
}

TEST_F(Window1ControlsTest, TheSpeedSliderAnswersTheKeyboard) {
    struct Case {
        Qt::Key key;
        Int64 position;
        double speed;
        const char* text;
    };
    // The cases run in sequence without a reset, starting from the design position 32. Right gives
    // 33, Left gives 32, End gives 39 and Home gives 1; Left at the minimum stays at 1.
    const Case cases[] = {{Qt::Key_Right, 33, 0.6499999999999999, "0.65"},
                          {Qt::Key_Left, 32, 0.6000000000000001, "0.6"},
                          {Qt::Key_End, 39, 0.95, "0.95"},
                          {Qt::Key_Home, 1, -0.95, "-0.95"},
                          {Qt::Key_Left, 1, -0.95, "-0.95"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        QTest::keyClick(speedSlider(), c.key);
        expectSpeed(c.speed, c.position, c.text);
    }
}

TEST_F(Window1ControlsTest, AnAcceptedTextSetsTheSpeedAndPlacesTheSliderOnce) {
    struct Case {
        const char* text;
        double speed;
        Int64 slider;
    };
    // These are the slider positions that an accepted text must place. For example, "0.65" places
    // 32, whereas the slider at 32 writes "0.6".
    const Case cases[] = {{"0.6", 0.6, 31},   {"0.99", 0.99, 39}, {"-0.99", -0.99, 1},
                          {"0.95", 0.95, 38}, {"0", 0.0, 20},     {"0.5", 0.5, 30},
                          {"-0.5", -0.5, 11}, {"0.65", 0.65, 32}};
    for (const bool typed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << (typed ? " typed" : " pasted"));
            ResetToDesignState();
            window.TextField1().SetText("0.1"); // so that "0.6" too is a change
            const int fieldBefore = window.TextField1().RepaintRequests();
            const int canvasBefore = canvasRepaints();
            // Typing sends keystrokes through typeIntoField; the other path sets the whole text in
            // one call.
            if (typed) {
                typeIntoField(c.text);
            } else {
                window.TextField1().SetText(c.text);
            }
            // The typed text stays as it is; the slider does not come back to round it.
            expectSpeed(c.speed, c.slider, c.text);
            // Repaints are counted only for the one-call path; typing repaints once per keystroke,
            // as the next test shows.
            if (!typed) {
                EXPECT_EQ(window.TextField1().RepaintRequests() - fieldBefore, 1);
                EXPECT_EQ(canvasRepaints() - canvasBefore, 1);
            }
        }
    }
}

TEST_F(Window1ControlsTest, EveryKeystrokeOfAnEntryIsApplied) {
    // Starting from an empty field means the four keystrokes below make up the whole entry "-0.5".
    typeIntoField("");
    const int before = canvasRepaints();
    QTest::keyClicks(speedField(), "-0.5");
    // "-", "-0" and "-0." read as 0 and repaint too; "-0.5" decides (10.5 rounds away from 0).
    expectSpeed(-0.5, 11, "-0.5");
    // One canvas repaint is expected for each of the four keystrokes.
    EXPECT_EQ(canvasRepaints() - before, 4);
}

// The first text makes "0.6" a change from the design text. Typed "0.6" places the slider at 31,
// so the switch gives 40 minus 31, which is 9, not the 8 that the design slider of 32 would give.
TEST_F(Window1ControlsTest, AFrameSwitchMirrorsTheSliderATypedSpeedPlaced) {
    window.TextField1().SetText("0.65");
    window.TextField1().SetText("0.6");
    clickWidget(window.RadioButton2());
    expectSpeed(-0.6, 9, "-0.6");
}

TEST_F(Window1ControlsTest, ARejectedTextPutsBackTheSpeedInEffect) {
    // Each text is refused: values of magnitude 1 or more, and "-7e3".
    for (const char* text : {"1", "2", "-1", "1.0", "-7e3"}) {
        SCOPED_TRACE(text);
        ResetToDesignState();
        const int fieldBefore = window.TextField1().RepaintRequests();
        const int canvasBefore = canvasRepaints();
        window.TextField1().SetText(text);
        // The nested run on the restored text places the slider by the text's formula.
        expectSpeed(0.6, 31, "0.6");
        EXPECT_EQ(window.TextField1().RepaintRequests() - fieldBefore, 1);
        // The field repaints once, but the canvas repaints twice across the refusal and the run on
        // the restored text.
        EXPECT_EQ(canvasRepaints() - canvasBefore, 2);
    }
}

TEST_F(Window1ControlsTest, TheUnitSliderRescalesTheTimeReadout) {
    struct Case {
        Int64 step;
        const char* readout;
        Int64 yVal;
    };
    // The steps are out of order, so each one is a real change. Step 3 reads "10.00 ns", 4 reads
    // "100.00 ns", 5 reads "1.00 us", 0 reads "10.00 ps" and 9 reads "10.00 ms", and y_val is the
    // leading number of the read-out.
    const Case cases[] = {{0, "10.00 ps", 10},
                          {4, "100.00 ns", 100},
                          {9, "10.00 ms", 10},
                          {5, "1.00 us", 1},
                          {3, "10.00 ns", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const int canvasBefore = canvasRepaints();
        const int sliderBefore = window.UnitSlider().RepaintRequests();
        window.UnitSlider().SetValue(c.step);
        EXPECT_EQ(Globals::stUnits, c.step);
        EXPECT_EQ(Globals::y_val, c.yVal);
        EXPECT_EQ(window.Label1().Text(), c.readout);
        EXPECT_EQ(canvasRepaints() - canvasBefore, 1);
        EXPECT_EQ(window.UnitSlider().RepaintRequests() - sliderBefore, 1);
    }
}

TEST_F(Window1ControlsTest, TheTimeSliderSetsTheTimeAndItsReadout) {
    struct Case {
        Int64 position, time;
        const char* readout;
    };
    // The time is the position minus 500. These read-outs scale 72 time steps to 10.00 ns, so 500
    // steps read 69.44 ns and -1 reads -0.14 ns.
    const Case cases[] = {{0, -500, "-69.44 ns"},
                          {1000, 500, "69.44 ns"},
                          {500, 0, "0.00 ns"},
                          {572, 72, "10.00 ns"},
                          {499, -1, "-0.14 ns"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const int canvasBefore = canvasRepaints();
        const int sliderBefore = window.TimeSlider().RepaintRequests();
        window.TimeSlider().SetValue(c.position);
        EXPECT_EQ(Globals::theTime, c.time);
        EXPECT_EQ(window.Label1().Text(), c.readout);
        EXPECT_EQ(canvasRepaints() - canvasBefore, 1);
        EXPECT_EQ(window.TimeSlider().RepaintRequests() - sliderBefore, 1);
    }
}

TEST_F(Window1ControlsTest, BackAndAheadStepTheTimeSliderWithinItsRange) {
    struct Case {
        Int64 from;
        bool ahead;
        Int64 to;
        const char* readout;
    };
    // Each click moves the slider by one notch. At 0 going back or at 1000 going ahead, the slider
    // stays put, and a null read-out means the text must not change.
    const Case cases[] = {{572, true, 573, "10.14 ns"},
                          {572, false, 571, "9.86 ns"},
                          {0, false, 0, nullptr},
                          {1000, true, 1000, nullptr},
                          {999, true, 1000, "69.44 ns"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.ahead ? " ahead" : " back"));
        window.TimeSlider().SetValue(c.from);
        const std::string readoutBefore = window.Label1().Text();
        PushButton& button = c.ahead ? window.PushButton2() : window.PushButton1();
        const int buttonBefore = button.RepaintRequests();
        clickWidget(button);
        EXPECT_EQ(window.TimeSlider().Value(), c.to);
        EXPECT_EQ(Globals::theTime, c.to - 500);
        EXPECT_EQ(window.Label1().Text(), c.readout ? c.readout : readoutBefore);
        // The button's own repaint count must stay where it was.
        EXPECT_EQ(button.RepaintRequests(), buttonBefore);
    }
}

TEST_F(Window1ControlsTest, ObjectControlsAndTheLightConeOnlyRepaint) {
    const char* const boxes[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                 "CheckBox5", "CheckBox6", "CheckBox7"};
    const char* const sliders[] = {"BlackPosSlider", "BlackLengthSlider", "RedPosSlider",
                                   "RedLengthSlider"};
    // For each change, the canvas and the changed control must repaint exactly once, and the speed
    // and the time must stay as they were.
    const auto expectRepaintOnly = [&](RectControl& control, auto&& change) {
        SCOPED_TRACE(control.Name());
        const double speed = Globals::sinPhi;
        const Int64 time = Globals::theTime;
        const int canvasBefore = canvasRepaints();
        const int ownBefore = control.RepaintRequests();
        change();
        EXPECT_EQ(canvasRepaints() - canvasBefore, 1);
        EXPECT_EQ(control.RepaintRequests() - ownBefore, 1);
        EXPECT_EQ(Globals::sinPhi, speed);
        EXPECT_EQ(Globals::theTime, time);
    };
    for (const char* name : boxes) {
        CheckBox& box = window.Control<CheckBox>(name);
        // Two clicks toggle the box and then toggle it back, so the design state returns.
        for (int click = 0; click < 2; ++click) {
            expectRepaintOnly(box, [&] { clickWidget(box); });
        }
    }
    for (const char* name : sliders) {
        Slider& slider = window.Control<Slider>(name);
        // Moving to whichever end the slider is not already at makes the first SetValue a real
        // change; setting the design value back is then a second change.
        const Int64 other =
            slider.Value() == slider.MinimumValue() ? slider.MaximumValue() : slider.MinimumValue();
        const Int64 design = slider.Value();
        expectRepaintOnly(slider, [&] { slider.SetValue(other); });
        expectRepaintOnly(slider, [&] { slider.SetValue(design); });
    }
}

TEST_F(Window1ControlsTest, QuitEndsTheRunningEventLoopWithExitCodeZero) {
    RuntimeResetForTesting();
    // Should the click not quit, the loop still ends, with a code that tells.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the click does not quit within 5 seconds, the watchdog ends the loop with code 7, so the
    // test cannot hang.
    QObject::connect(&watchdog, &QTimer::timeout, [] { Quit(7); });
    watchdog.start(5000);
    // The click is posted so that it happens inside the loop that RuntimeRun starts.
    QTimer::singleShot(0, [this] { clickWidget(window.PushButton3()); });
    RuntimeRun();
    // A watchdog that is still running shows the loop ended because of the click, not because of
    // the timeout.
    EXPECT_TRUE(watchdog.isActive());
    EXPECT_EQ(RuntimeExit(), 0);
    // The runtime is reset again so this exit code does not carry into later tests.
    RuntimeResetForTesting();
}

} // namespace
