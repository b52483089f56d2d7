#pragma once

// The started program with a projection on, so that the read-outs are filled, and the checks
// that every text of both windows shows whole: each caption fits its room, no label is cut with
// an ellipsis, and the sixteen rows of the read-out groups (captions and values) are painted in
// one size. Run with only the fonts the set-up installs (tests/support/SetUpFonts.conf).
#include "../shell/ProgramHarness.h"
#include "../window/Window1InteractionFixture.h"
#include "Captions.h"
#include "PaintedTexts.h"
#include "Window2.h"
#include "windows/WindowRegistry.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

class WholeTextsWithAProjection : public Window1Interaction {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(RunProgramWhile([] { Quit(0); }), 0);
    }
    static void TearDownTestSuite() {
        if (Window* about = GetImplicitWindow(Window2::kClassName)) {
            about->Close();
        }
        QApplication::processEvents();
    }
    void SetUp() override {
        Window1Interaction::SetUp();
        press(200, 200);
        ASSERT_TRUE(Globals::inProjectingMode);
    }
    void TearDown() override { release(200, 200); }

    std::vector<const Window*> bothWindows() {
        return {&window, &ImplicitWindow(Window2::kClassName)};
    }

    void expectEveryCaptionFits() {
        std::vector<captions::Caption> all;
        for (const Window* shown : bothWindows()) {
            captions::AddCaptionsOf(*shown, all);
        }
        captions::ExpectEachFitsItsRoom(all);
    }

    void expectNoLabelCut() {
        for (const Window* shown : bothWindows()) {
            for (const RectControl* control : shown->Controls()) {
                const auto* label = dynamic_cast<const Label*>(control);
                if (label == nullptr) {
                    continue;
                }
                QString whole = QString::fromStdString(label->Text());
                whole.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                whole.replace(QLatin1Char('\r'), QLatin1Char('\n'));
                EXPECT_EQ(static_cast<const QLabel*>(label->Widget())->text().toStdString(),
                          whole.toStdString())
                    << label->Name();
            }
        }
    }

    // Read-out n stands in Label n and its caption in StaticText n + 5.
    void expectReadOutRowsInOneSize() {
        std::set<int> sizes;
        for (int n = 2; n <= 9; ++n) {
            for (const std::string& name :
                 {"Label" + std::to_string(n), "StaticText" + std::to_string(n + 5)}) {
                const std::vector<PaintedText> painted =
                    PaintedTextsOf(*window.Control<Label>(name).Widget());
                ASSERT_FALSE(painted.empty()) << name;
                for (const PaintedText& run : painted) {
                    sizes.insert(QFontInfo(run.font).pixelSize());
                }
            }
        }
        EXPECT_EQ(sizes.size(), 1u);
    }
};
