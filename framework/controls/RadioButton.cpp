/*
 * Wraps a Qt radio button whose caption and value come from design entries, firing Action through
 * the toggled signal.
 */
#include "controls/RadioButton.h"

#include "design/PropertyValues.h"

#include <QRadioButton>

std::vector<EventInfo> RadioButton::OwnEvents() {
    return {MakeEventInfo<void(RadioButton&)>(Action, "Action", "( RadioButton )")};
}

RadioButton::RadioButton() : ControlOf(MakeControlWidget<QRadioButton>(kClassName)) {
    button_ = static_cast<QRadioButton*>(Widget());
    QObject::connect(button_, &QRadioButton::toggled, button_, [this](bool selected) {
        // toggled also arrives, with false, on the button losing the selection when another is
        // chosen. Only the selected button fires, so a change of choice fires Action once.
        if (selected) {
            Fire<void(RadioButton&)>(Action, *this);
        }
    });
}

bool RadioButton::Value() const {
    return button_->isChecked();
}

void RadioButton::SetValue(bool selected) {
    RunRaising([&] { button_->setChecked(selected); });
}

std::string RadioButton::Caption() const {
    return button_->text().toStdString();
}

bool RadioButton::ApplyClassProperty(std::string_view lowerKey, const DesignEntry& entry) {
    if (lowerKey == "caption") {
        button_->setText(QString::fromStdString(AsString(entry)));
    } else if (lowerKey == "value") {
        // A design value that selects the button fires Action too, through the same signal.
        button_->setChecked(AsBool(entry));
    } else {
        return false;
    }
    return true;
}
