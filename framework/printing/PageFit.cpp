/*
 * Computes the uniform scale that puts a drawing area onto a printable area without ever enlarging
 * it.
 */
#include "printing/PageFit.h"

#include <algorithm>
#include <cmath>

namespace {
bool IsSize(double value) {
    return std::isfinite(value) && value > 0.0;
}
} // namespace

PageFit FitOnPage(double areaWidth, double areaHeight, double printableWidth,
                  double printableHeight) {
    PageFit fit;
    if (IsSize(areaWidth) && IsSize(areaHeight) && IsSize(printableWidth) &&
        IsSize(printableHeight)) {
        // The tighter ratio governs, capped at 1. A 1000×500 area on a 500×700 page gives min(1,
        // 0.5, 1.4) = 0.5.
        fit.scale = std::min({1.0, printableWidth / areaWidth, printableHeight / areaHeight});
    }
    return fit;
}
