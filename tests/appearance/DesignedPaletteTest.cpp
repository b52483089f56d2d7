// The palette the windows keep is Qt's own light palette, colour for colour, and it sets every
// role, so that a dark desktop theme fills none in. A light desktop's palette is left as it is;
// a desktop that turns dark while the program runs gets the designed palette back.
#include "app/DesignedAppearance.h"

#include <QApplication>
#include <QMetaEnum>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

std::string RoleName(int role) {
    return QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role);
}

// Under the offscreen platform nothing has set a palette yet: the application's palette is the
// one Qt answers on a light desktop.
TEST(DesignedPalette, IsQtsLightPaletteInEveryRole) {
    const QPalette light = QApplication::palette();
    const QPalette designed = DesignedPalette();
    for (const QPalette::ColorGroup group : kGroups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(designed.color(group, r).name(QColor::HexArgb).toStdString(),
                      light.color(group, r).name(QColor::HexArgb).toStdString())
                << RoleName(role) << " in group " << group;
        }
    }
}

TEST(DesignedPalette, SetsEveryRoleSoNoThemeFillsOneIn) {
    const QPalette designed = DesignedPalette();
    for (const QPalette::ColorGroup group : kGroups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // NoRole is no colour anybody draws with; Qt 6.8 does not keep a brush set for it.
            if (role == QPalette::NoRole) {
                continue;
            }
            EXPECT_TRUE(designed.isBrushSet(group, static_cast<QPalette::ColorRole>(role)))
                << RoleName(role) << " in group " << group;
        }
    }
}

// The tests below change the application's palette; the ones above read the platform's.
TEST(KeepDesignedAppearance, LeavesALightDesktopsPaletteAsItIs) {
    KeepDesignedAppearance();
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_SetPalette));
}

TEST(KeepDesignedAppearance, BringsTheDesignedPaletteBackWhenTheDesktopTurnsDark) {
    KeepDesignedAppearance();
    QApplication::setPalette(QPalette(QColor(0x32, 0x32, 0x32)));
    const QPalette palette = QApplication::palette();
    const QPalette designed = DesignedPalette();
    for (const QPalette::ColorGroup group : kGroups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(palette.color(group, r).rgba(), designed.color(group, r).rgba())
                << RoleName(role) << " in group " << group;
        }
    }
}

} // namespace
