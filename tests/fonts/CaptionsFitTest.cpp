// Every caption of both windows, as the started program shows them, fits its control in a
// proportional font. Run with only the fonts the set-up installs (tests/support/SetUpFonts.conf).
#include "../shell/ProgramHarness.h"
#include "Captions.h"
#include "Window1.h"
#include "Window2.h"
#include "text/SystemFont.h"
#include "windows/WindowRegistry.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace captions;

class StartedProgramCaptions : public testing::Test {
  protected:
    // The program runs once for the whole suite, quitting with code 0 from its loop. Captions of
    // Window1 and the implicit Window2 are gathered into the shared list afterwards, so every test
    // reads the same list.
    static void SetUpTestSuite() {
        ASSERT_EQ(RunProgramWhile([] { Quit(0); }), 0);
        for (const Window* window :
             {static_cast<Window*>(&Window1::Instance()), &ImplicitWindow(Window2::kClassName)}) {
            AddCaptionsOf(*window, captions);
        }
    }
    static void TearDownTestSuite() {
        // Window2 is closed only if it exists; processEvents then handles the events the close
        // posts before the next suite starts.
        if (Window* about = GetImplicitWindow(Window2::kClassName)) {
            about->Close();
        }
        QApplication::processEvents();
    }

    // Filled once by SetUpTestSuite; if nothing is gathered, the tests' empty checks fail rather
    // than pass with nothing checked.
    static std::vector<Caption> captions;
};

std::vector<Caption> StartedProgramCaptions::captions;

TEST_F(StartedProgramCaptions, TheSystemFontIsTheNamedFamilyAndInstalled) {
    // QFontInfo reports the family Qt actually resolved, so a font that is not installed and gets
    // replaced by another fails here.
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), kSystemFontFamily);
}

TEST_F(StartedProgramCaptions, AreDrawnInAProportionalFont) {
    ASSERT_FALSE(captions.empty());
    for (const Caption& caption : captions) {
        const QFontInfo info(caption.font);
        EXPECT_FALSE(info.fixedPitch()) << caption.control << " in " << info.family().toStdString();
    }
}

TEST_F(StartedProgramCaptions, FitTheRoomTheirControlGivesThem) {
    ExpectEachFitsItsRoom(captions);
}

} // namespace
