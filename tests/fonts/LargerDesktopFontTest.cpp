// On a desktop whose font is larger than the standard one every text of both windows still
// shows whole: the controls keep their fixed sizes, and their texts the size they were made for.
// A GTK font setting of 14 points reaches Qt as the application's font.
#include "WholeTexts.h"

#include <QFont>

namespace {

class LargerDesktopFont : public testing::Environment {
  public:
    void SetUp() override {
        QFont font = QApplication::font();
        font.setPointSize(14);
        QApplication::setFont(font);
    }
};

[[maybe_unused]] testing::Environment* const kLargerFont =
    testing::AddGlobalTestEnvironment(new LargerDesktopFont);

class OnADesktopWithALargerFont : public WholeTextsWithAProjection {};

TEST_F(OnADesktopWithALargerFont, EveryCaptionFitsItsRoom) {
    expectEveryCaptionFits();
}
TEST_F(OnADesktopWithALargerFont, NoLabelIsCut) {
    expectNoLabelCut();
}
TEST_F(OnADesktopWithALargerFont, TheReadOutRowsShareOneSize) {
    expectReadOutRowsInOneSize();
}

} // namespace
