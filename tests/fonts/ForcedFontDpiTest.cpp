// On a desktop that forces a font DPI of 144 (Xft.dpi) with Qt's scaling off, every text of both
// windows still shows whole: the controls keep their fixed sizes, and their texts and marks the
// sizes of a 96-dpi screen.
#include "WholeTexts.h"

#include <cstdlib>

namespace {

// Qt reads both settings when the application is made, before the tests' main makes it.
[[maybe_unused]] const bool kForcedFontDpi = [] {
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_FONT_DPI", "144", 1);
    return true;
}();

class OnADesktopWithAForcedFontDpi : public WholeTextsWithAProjection {
  protected:
    void SetUp() override {
        ASSERT_EQ(window.Widget()->logicalDpiY(), 144); // the forced DPI is in effect
        WholeTextsWithAProjection::SetUp();
    }
};

TEST_F(OnADesktopWithAForcedFontDpi, EveryCaptionFitsItsRoom) {
    expectEveryCaptionFits();
}
TEST_F(OnADesktopWithAForcedFontDpi, NoLabelIsCut) {
    expectNoLabelCut();
}
TEST_F(OnADesktopWithAForcedFontDpi, TheReadOutRowsShareOneSize) {
    expectReadOutRowsInOneSize();
}

} // namespace
