#include "app/DesignedAppearance.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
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
// here; DesignedPaletteTest compares them with what Qt answers on a light desktop.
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

namespace {

// As shown on the screen, in 8 bits a channel: Qt derives some of its palette's shades with
// 16-bit precision, and QPalette's own comparison weighs which roles were set as well.
bool SameColors(const QPalette& a, const QPalette& b) {
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (a.color(group, r).rgba() != b.color(group, r).rgba()) {
                return false;
            }
        }
    }
    return true;
}

// Sets the designed palette whenever the application's palette turns out otherwise: at start on a
// dark desktop, or when the desktop's theme turns dark while the program runs. On a light desktop
// the platform's palette is the designed one and stays untouched, so that nothing there changes:
// with a palette set on the application, Qt 6.4's Fusion style (qfusionstyle.cpp) was seen under
// X11 to paint the ticks of some sliders in a darkened highlight colour on their first paint.
class DesignedPaletteKeeper : public QObject {
  public:
    using QObject::QObject;
    static void Apply() {
        const QPalette designed = DesignedPalette();
        if (!SameColors(QApplication::palette(), designed)) {
            // Every role is set, so no theme palette fills one in later.
            QApplication::setPalette(designed);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() &&
            event->type() == QEvent::ApplicationPaletteChange) {
            Apply();
        }
        return false;
    }
};

} // namespace

void KeepDesignedAppearance() {
    static DesignedPaletteKeeper* const keeper = [] {
        auto* created = new DesignedPaletteKeeper(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    (void)keeper;
    DesignedPaletteKeeper::Apply();
    // The style sizes check boxes' and radio buttons' marks, and fonts given in points, by the
    // desktop's font DPI; at 96 they keep the sizes the controls' boxes were made for.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}
