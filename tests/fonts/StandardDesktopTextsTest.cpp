// On the standard desktop, with a projection on, no label is cut and the read-out rows share one
// size (the captions' fit is CaptionsFitTest's).
#include "WholeTexts.h"

namespace {

class OnTheStandardDesktop : public WholeTextsWithAProjection {};

TEST_F(OnTheStandardDesktop, NoLabelIsCut) {
    expectNoLabelCut();
}
TEST_F(OnTheStandardDesktop, TheReadOutRowsShareOneSize) {
    expectReadOutRowsInOneSize();
}

} // namespace
