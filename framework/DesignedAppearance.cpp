#include "DesignedAppearance.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {

struct RoleColors {
    QPalette::ColorRole role;
    QRgb normal; // active and inactive
    QRgb disabled;
};

// The light palette that Qt 6.4 gives the Fusion style without a desktop theme
// (qt_fusionPalette in qtbase/src/gui/kernel/qplatformtheme.cpp, light branch). A platform theme
// that reports a dark appearance makes Qt answer the dark branch instead, so the colours are held
// here; DesignedAppearanceTest compares them with what Qt answers on a light desktop.
constexpr RoleColors kLightFusion[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

} // namespace

QPalette DesignedPalette() {
    QPalette palette;
    for (const RoleColors& colors : kLightFusion) {
        const QColor normal = QColor::fromRgba(colors.normal);
        palette.setColor(QPalette::Active, colors.role, normal);
        palette.setColor(QPalette::Inactive, colors.role, normal);
        palette.setColor(QPalette::Disabled, colors.role, QColor::fromRgba(colors.disabled));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Later Qt versions add an accent role; light Fusion draws it in the highlight's colour.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Accent, palette.color(group, QPalette::Highlight));
    }
#endif
    return palette;
}

void KeepDesignedAppearance() {
    // A palette set on the application outlasts theme changes: Qt only fills in the roles it
    // leaves unset, and this one sets them all.
    QApplication::setPalette(DesignedPalette());
    // The style sizes check boxes' and radio buttons' marks, and fonts given in points, by the
    // desktop's font DPI; at 96 they keep the sizes the controls' boxes were made for.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}
