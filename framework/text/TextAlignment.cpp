/*
 * Maps design alignment numbers to Qt flags, and design colours to opaque QColors.
 */
#include "text/TextAlignment.h"

#include <QColor>

Qt::Alignment HorizontalAlignment(Int64 textAlignment) {
    switch (textAlignment) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    // 0, 1 and unknown values give left.
    default:
        return Qt::AlignLeft;
    }
}

QColor ToQColor(Color color) {
    return QColor(color.red, color.green, color.blue);
}
