// On a desktop with a dark theme every text of both windows stays readable, and the windows keep
// the light look they were designed with. The platform's dark palette is given to the
// application as a dark GTK theme gives it (Adwaita:dark through Qt's gtk3 platform theme);
// what counts is what the grabbed windows show.
#include "../shell/ProgramHarness.h"
#include "../window/Window1InteractionFixture.h"
#include "Window2.h"
#include "windows/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {

QPalette DarkDesktopPalette() {
    struct RoleColor {
        QPalette::ColorRole role;
        QRgb color;
    };
    const RoleColor dark[] = {
        {QPalette::Window, 0xff323232},     {QPalette::WindowText, 0xfff0f0f0},
        {QPalette::Base, 0xff242424},       {QPalette::Text, 0xfff0f0f0},
        {QPalette::Button, 0xff323232},     {QPalette::ButtonText, 0xfff0f0f0},
        {QPalette::Light, 0xff4b4b4b},      {QPalette::Midlight, 0xff2a2a2a},
        {QPalette::Mid, 0xff262626},        {QPalette::Dark, 0xff212121},
        {QPalette::Shadow, 0xff191919},     {QPalette::AlternateBase, 0xff2b2b2b},
        {QPalette::Link, 0xff308cc6},       {QPalette::HighlightedText, 0xfff0f0f0},
        {QPalette::BrightText, 0xff4b4b4b},
    };
    QPalette palette;
    for (const RoleColor& c : dark) {
        palette.setColor(c.role, QColor::fromRgb(c.color));
    }
    return palette;
}

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// What a text stands on is the region's most common colour; the text's own strokes are the
// colour farthest from it.
struct RegionColors {
    QRgb background;
    QRgb text;
};

RegionColors ColorsOf(const QImage& image, const QRect& region) {
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000];
        }
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    QRgb text = background;
    for (const auto& [color, count] : counts) {
        if (Distance(color, background) > Distance(text, background)) {
            text = color;
        }
    }
    return {background, text};
}

// The part of a control where its text stands, in its window's coordinates; none for a control
// without text.
std::optional<QRect> TextRegion(const RectControl& control, const QWidget& top) {
    const QWidget& widget = *control.Widget();
    QRect local = widget.rect();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) {
            return std::nullopt; // a picture, or a read-out nothing has filled
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty()) {
            return std::nullopt;
        }
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        local = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                             box);
    } else if (qobject_cast<const QLineEdit*>(&widget) == nullptr) {
        return std::nullopt;
    }
    return QRect(widget.mapTo(&top, local.topLeft()), local.size());
}

class DarkDesktop : public Window1Interaction {
  protected:
    static void SetUpTestSuite() {
        QApplication::setPalette(DarkDesktopPalette());
        ASSERT_EQ(RunProgramWhile([] { Quit(0); }), 0);
    }
    static void TearDownTestSuite() {
        if (Window* about = GetImplicitWindow(Window2::kClassName)) {
            about->Close();
        }
        QApplication::processEvents();
    }

    // Every text of the window against what it stands on, in the grabbed window.
    static void expectReadable(const Window& shown) {
        QWidget& top = *shown.Widget();
        const QImage image = top.grab().toImage();
        int texts = 0;
        for (const RectControl* control : shown.Controls()) {
            const std::optional<QRect> region = TextRegion(*control, top);
            if (!region) {
                continue;
            }
            ++texts;
            const RegionColors colors = ColorsOf(image, *region);
            EXPECT_GE(Contrast(colors.text, colors.background), 4.5)
                << control->Name() << ": " << QColor(colors.text).name().toStdString() << " on "
                << QColor(colors.background).name().toStdString();
        }
        EXPECT_GT(texts, 0);
    }
};

TEST_F(DarkDesktop, EveryTextOfTheMainWindowIsReadableTheReadOutsIncluded) {
    press(200, 200);
    ASSERT_TRUE(Globals::inProjectingMode);
    ASSERT_FALSE(window.Label2().Text().empty());
    expectReadable(window);
    release(200, 200);
}

TEST_F(DarkDesktop, EveryTextOfTheAboutWindowIsReadable) {
    Window& about = ImplicitWindow(Window2::kClassName);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about.Widget()));
    expectReadable(about);
}

TEST_F(DarkDesktop, TextsStayReadableWhenTheDesktopTurnsDarkWhileTheProgramRuns) {
    QApplication::setPalette(DarkDesktopPalette());
    QApplication::processEvents();
    press(200, 200);
    ASSERT_TRUE(Globals::inProjectingMode);
    expectReadable(window);
    release(200, 200);
}

// No dark frame around light controls, nor light text fields in a dark window: the window is
// the light grey it was designed with, as on a light desktop.
TEST_F(DarkDesktop, TheMainWindowKeepsItsDesignedLightLook) {
    QWidget& top = *window.Widget();
    const QImage image = top.grab().toImage();
    // Right of the diagram's white box: the controls' panel.
    const QWidget& box = *window.Rectangle1().Widget();
    const int panelLeft = box.mapTo(&top, QPoint(box.width(), 0)).x();
    const RegionColors colors =
        ColorsOf(image, QRect(panelLeft, 0, image.width() - panelLeft, image.height()));
    EXPECT_EQ(QColor(colors.background).name().toStdString(), "#efefef");
}

} // namespace
