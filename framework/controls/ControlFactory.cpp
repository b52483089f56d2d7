/*
 * Maps a class name to a function that makes a control of that class, searching a fixed table in
 * order. The name must match a kClassName exactly, case included.
 */
#include "controls/ControlFactory.h"

#include "controls/Canvas.h"
#include "controls/CheckBox.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "controls/PushButton.h"
#include "controls/RadioButton.h"
#include "controls/Rectangle.h"
#include "controls/Slider.h"
#include "controls/TextField.h"

namespace {

// One instantiation per class gives a plain function pointer that the constexpr table can hold.
template <class T> std::unique_ptr<RectControl> Make() {
    return std::make_unique<T>();
}

struct ControlClass {
    std::string_view name;
    std::unique_ptr<RectControl> (*make)();
};

constexpr ControlClass kClasses[] = {
    {Canvas::kClassName, &Make<Canvas>},         {CheckBox::kClassName, &Make<CheckBox>},
    {GroupBox::kClassName, &Make<GroupBox>},     {Label::kClassName, &Make<Label>},
    {PushButton::kClassName, &Make<PushButton>}, {RadioButton::kClassName, &Make<RadioButton>},
    {Rectangle::kClassName, &Make<Rectangle>},   {Slider::kClassName, &Make<Slider>},
    {TextField::kClassName, &Make<TextField>},
};

} // namespace

std::unique_ptr<RectControl> NewControl(std::string_view className) {
    for (const ControlClass& cls : kClasses) {
        if (cls.name == className) {
            return cls.make();
        }
    }
    // An unknown name, the empty one included, ends here and never yields a null control.
    throw RuntimeException("no control class named " + std::string(className));
}
