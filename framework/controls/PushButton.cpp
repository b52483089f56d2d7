/*
 * Wraps a Qt push button; its clicked signal fires Action, whether the click comes from the user
 * or from Push. Caption and default come from design entries, and other keys fall to the common
 * control handling.
 */
#include "controls/PushButton.h"

#include "design/PropertyValues.h"

#include <QPushButton>

std::vector<EventInfo> PushButton::OwnEvents() {
    return {MakeEventInfo<void(PushButton&)>(Action, "Action", "( PushButton )")};
}

PushButton::PushButton() : ControlOf(MakeControlWidget<QPushButton>(kClassName)) {
    button_ = static_cast<QPushButton*>(Widget());
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [this] { Fire<void(PushButton&)>(Action, *this); });
}

std::string PushButton::Caption() const {
    return button_->text().toStdString();
}

void PushButton::Push() {
    // click() emits clicked just as a user click does, so Push fires Action the same way.
    RunRaising([this] { button_->click(); });
}

bool PushButton::ApplyClassProperty(std::string_view lowerKey, const DesignEntry& entry) {
    if (lowerKey == "caption") {
        button_->setText(QString::fromStdString(AsString(entry)));
    } else if (lowerKey == "default") {
        button_->setDefault(AsBool(entry));
    } else {
        return false;
    }
    return true;
}
