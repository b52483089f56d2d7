#pragma once

// Every caption of a window with the room its control gives it, and the check that each fits.
#include "windows/Window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace captions {

// A control's caption, its lines, and the room the control gives them.
struct Caption {
    std::string control;
    QStringList lines;
    QRect room;
    QFont font;
};

// The room left beside a check box's or radio button's indicator, or inside a button's frame.
inline QRect ButtonRoom(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button);
}

// A group box's title stands indented from the box's left edge; it has the box's width less
// that indent on both sides.
inline QRect TitleRoom(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return {label.left(), label.top(), box.width() - 2 * label.left(), label.height()};
}

inline std::optional<Caption> CaptionOf(const RectControl& control) {
    const QWidget* widget = control.Widget();
    Caption caption{control.Name(), {}, {}, widget->font()};
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        caption.lines = label->text().split(QLatin1Char('\n'));
        caption.room = label->contentsRect();
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        caption.lines = {box->text()};
        caption.room = ButtonRoom(*box, QStyle::SE_CheckBoxContents);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        caption.lines = {radio->text()};
        caption.room = ButtonRoom(*radio, QStyle::SE_RadioButtonContents);
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        caption.lines = {button->text()};
        caption.room = ButtonRoom(*button, QStyle::SE_PushButtonContents);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        caption.lines = {group->title()};
        caption.room = TitleRoom(*group);
    } else {
        return std::nullopt;
    }
    if (caption.lines.join(QString()).isEmpty()) {
        return std::nullopt; // a read-out that nothing has filled yet
    }
    return caption;
}

inline void AddCaptionsOf(const Window& window, std::vector<Caption>& captions) {
    for (const RectControl* control : window.Controls()) {
        if (std::optional<Caption> caption = CaptionOf(*control)) {
            captions.push_back(*caption);
        }
    }
}

inline void ExpectEachFitsItsRoom(const std::vector<Caption>& captions) {
    ASSERT_FALSE(captions.empty());
    for (const Caption& caption : captions) {
        const QFontMetrics metrics(caption.font);
        for (const QString& line : caption.lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), caption.room.width())
                << caption.control << " \"" << line.toStdString() << "\" in "
                << QFontInfo(caption.font).family().toStdString();
        }
        const int height = metrics.height() + (caption.lines.size() - 1) * metrics.lineSpacing();
        EXPECT_LE(height, caption.room.height()) << caption.control;
    }
}

} // namespace captions
