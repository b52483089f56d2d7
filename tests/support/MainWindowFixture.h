/*
 * A fixture for tests that drive the real main window, built on DiagramFixture. SetUp saves the
 * object checkboxes, sliders and read-out label texts by name and clears the projecting and
 * coordinate-drag flags. TearDown puts back those flags and the mouse coordinates; if the main
 * window is still open, it also restores each control from the saved arrays before DiagramFixture
 * tears down. LineText formats a line the way Describe records it.
 */
#pragma once

#include "../model/DiagramFixture.h"
#include "Globals.h"
#include "Window1.h"
#include "windows/WindowRegistry.h"

#include <array>
#include <string>

// A recorded line as Describe writes it.
inline std::string LineText(double x1, double y1, double x2, double y2) {
    // Every coordinate goes through Num, so the text uses the same number formatting as the
    // recorded description.
    return "line " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2);
}

// The start state with the real main window open. The object controls, the light-cone box, the
// read-outs and the mouse state are put back as the test found them.
class MainWindowFixture : public DiagramFixture {
  protected:
    // These name arrays set the sizes of the saved arrays below, so adding a name grows the
    // storage and the save and restore loops together.
    static constexpr std::array boxes{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                      "CheckBox5", "CheckBox6", "CheckBox7"};
    static constexpr std::array sliders{"BlackPosSlider", "BlackLengthSlider", "RedPosSlider",
                                        "RedLengthSlider"};
    static constexpr std::array readOuts{"Label2", "Label3", "Label4", "Label5",
                                         "Label6", "Label7", "Label8", "Label9"};

    void SetUp() override {
        DiagramFixture::SetUp();
        // The instance is taken once here; a test may close it, which is why TearDown looks the
        // window up again rather than using this pointer.
        window = &Window1::Instance();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            savedBoxes[i] = window->Control<CheckBox>(boxes[i]).Value();
        }
        for (std::size_t i = 0; i < sliders.size(); ++i) {
            savedSliders[i] = window->Control<Slider>(sliders[i]).Value();
        }
        for (std::size_t i = 0; i < readOuts.size(); ++i) {
            savedTexts[i] = window->Control<Label>(readOuts[i]).Text();
        }
        // The member initialisers have already captured the flags when the fixture was
        // constructed, so clearing them here loses nothing that TearDown needs.
        Globals::inProjectingMode = false;
        Globals::inKoordDragMode = false;
    }

    void TearDown() override {
        Globals::inProjectingMode = savedProjecting;
        Globals::inKoordDragMode = savedDragging;
        Globals::Mx = savedMx;
        Globals::My = savedMy;
        // When a test has closed the main window, its controls are not restored; only the globals
        // are.
        if (Window1* open = OpenMainWindow()) {
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                open->Control<CheckBox>(boxes[i]).SetValue(savedBoxes[i]);
            }
            for (std::size_t i = 0; i < sliders.size(); ++i) {
                open->Control<Slider>(sliders[i]).SetValue(savedSliders[i]);
            }
            for (std::size_t i = 0; i < readOuts.size(); ++i) {
                open->Control<Label>(readOuts[i]).SetText(savedTexts[i]);
            }
        }
        // The base class tears down last, after the window's controls are back.
        DiagramFixture::TearDown();
    }

    // The open main window, if the test left one open (it may have closed it).
    static Window1* OpenMainWindow() {
        // dynamic_cast gives null both when no window is registered under the class name and when
        // the registered one is not a Window1.
        return dynamic_cast<Window1*>(GetImplicitWindow(Window1::kClassName));
    }

    Window1* window = nullptr;

  private:
    std::array<bool, boxes.size()> savedBoxes{};
    std::array<Int64, sliders.size()> savedSliders{};
    std::array<std::string, readOuts.size()> savedTexts{};
    // These initialisers run when the fixture object is constructed, before SetUp, so they hold
    // the globals as the test found them.
    bool savedProjecting = Globals::inProjectingMode;
    bool savedDragging = Globals::inKoordDragMode;
    Int64 savedMx = Globals::Mx;
    Int64 savedMy = Globals::My;
};
