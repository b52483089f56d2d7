/*
 * Builds design lists by layering value tables. For each key of a class's list, in DesignListKeys
 * order, the first layer holding that key supplies the value, and DesignListWriter encodes it. A
 * control's layers run from its row's further values, through the values taken from its row's own
 * columns, to its class's shared values followed by those every control shares. A window has only
 * its own values over the shared window values. A missing key, a further key the list lacks, or
 * text on a class with no text key throws DesignListError.
 */
#include "design/DesignTable.h"

#include <algorithm>

namespace {

using namespace std::string_literals;

// RGB's alpha defaults to 0, which Color treats as fully opaque.
const ::Color kWhite = RGB(255, 255, 255);
const ::Color kBlack = RGB(0, 0, 0);

// SharedDesignValues gives these to "Window" alone, without the every-control values below.
const DesignValues kWindowValues = {
    {"MinimumWidth", Int64{64}},
    {"MinimumHeight", Int64{64}},
    {"MaximumWidth", Int64{32000}},
    {"MaximumHeight", Int64{32000}},
    {"Type", Int64{0}},
    {"HasCloseButton", true},
    {"HasMaximizeButton", false},
    {"HasFullScreenButton", false},
    {"Resizeable", false},
    {"Composite", false},
    {"MacProcID", Int64{0}},
    {"FullScreen", false},
    {"Visible", true},
    {"HasBackgroundColor", false},
    {"BackgroundColor", kWhite},
    {"MenuBarVisible", true},
    {"LiveResize", true},
};

// The lowest 32-bit value: the control is not part of a control array.
constexpr Int64 kNoControlArray = -2147483648LL;

// These are appended after a class's own shared values, so a key in both takes the class's value:
// Label's Transparent false is found before the true here.
const DesignValues kEveryControlValues = {
    {"Index", kNoControlArray},
    {"LockLeft", false},
    {"LockTop", false},
    {"LockRight", false},
    {"LockBottom", false},
    {"TabPanelIndex", Int64{0}},
    {"TabStop", true},
    {"AllowAutoDeactivate", true},
    {"Enabled", true},
    {"Visible", true},
    {"Tooltip", ""s},
    {"Transparent", true},
    // The platform's system font at its standard size.
    {"FontName", "System"s},
    {"FontSize", 0.0f},
    {"FontUnit", std::uint8_t{0}},
    {"Bold", false},
    {"Italic", false},
    {"Underline", false},
};

struct ClassValues {
    std::string_view className;
    DesignValues values;
};

// The table is built on the first call and kept from then on. An empty entry, as for GroupBox,
// gives a class nothing beyond what every control shares.
const std::vector<ClassValues>& ClassValueTable() {
    static const std::vector<ClassValues> table = {
        {"Window", kWindowValues},
        {"Rectangle",
         {{"BorderThickness", 1.0},
          {"BottomRightColor", kBlack},
          {"FillColor", kWhite},
          {"TopLeftColor", kBlack}}},
        {"Canvas",
         {{"AllowFocusRing", true},
          {"AllowFocus", false},
          {"AllowTabs", false},
          {"DoubleBuffer", false}}},
        {"GroupBox", {}},
        {"RadioButton", {}},
        {"Label",
         {{"Multiline", false},
          {"Selectable", false},
          {"TextColor", kBlack},
          {"Transparent", false},
          {"DataSource", ""s},
          {"DataField", ""s}}},
        {"Slider", {{"LineStep", Int64{1}}, {"AllowLiveScrolling", true}}},
        {"TextField",
         {{"BackgroundColor", kWhite},
          {"HasBorder", true},
          {"Format", ""s},
          {"Password", false},
          {"TextColor", kBlack},
          {"AllowFocusRing", true},
          {"Hint", ""s},
          {"AllowTabs", false},
          {"TextAlignment", Int64{0}},
          {"AllowSpellChecking", false},
          {"MaximumCharactersAllowed", Int64{0}},
          {"ValidationMask", ""s},
          {"ReadOnly", false},
          {"DataSource", ""s},
          {"DataField", ""s}}},
        {"CheckBox",
         {{"VisualState", Int64{0}}, {"Value", false}, {"DataField", ""s}, {"DataSource", ""s}}},
        {"PushButton", {{"MacButtonStyle", Int64{0}}, {"Cancel", false}, {"Default", false}}},
    };
    return table;
}

// The search is linear with exact, case-sensitive comparison, and the first match wins, so within
// one layer an earlier duplicate hides a later one. nullptr means this layer has no value for the
// key.
const PropertyValue* Find(const DesignValues& values, std::string_view key) {
    for (const DesignValue& value : values) {
        if (value.key == key) {
            return &value.value;
        }
    }
    return nullptr;
}

// The key that carries a control's text: its Caption, or a Value that is text.
std::string_view TextKey(std::string_view className) {
    // Caption is preferred whatever its type. Value counts only when the class types it as String,
    // so a class whose Value is of another type gets no text key.
    if (KeyType(className, "Caption")) {
        return "Caption";
    }
    if (KeyType(className, "Value") == ValueType::String) {
        return "Value";
    }
    return {};
}

// The values a row states in its own columns form the middle layer, above the shared values and
// below the row's further ones.
DesignValues RowValues(const ControlRow& row) {
    DesignValues values = {
        {"Name", std::string(row.name)},
        {"Left", row.left},
        {"Top", row.top},
        {"Width", row.width},
        {"Height", row.height},
        {"TabIndex", row.tabIndex},
        {"InitialParent", std::string(row.container)},
    };
    // With no text key the row's text must be empty. The error carries no key and offset 0 because
    // no list bytes exist yet.
    if (const std::string_view key = TextKey(row.className); !key.empty()) {
        values.push_back({key, std::string(row.text)});
    } else if (!row.text.empty()) {
        throw DesignListError("design of " + std::string(row.name) + ": a " +
                                  std::string(row.className) + " shows no text",
                              "", 0);
    }
    return values;
}

} // namespace

// The class's table entry is copied (nothing for an unknown class); then, for anything but
// "Window", the every-control values are appended. An unknown control class thus yields just
// those.
DesignValues SharedDesignValues(std::string_view className) {
    DesignValues values;
    for (const ClassValues& entry : ClassValueTable()) {
        if (entry.className == className) {
            values = entry.values;
        }
    }
    if (className != "Window") {
        values.insert(values.end(), kEveryControlValues.begin(), kEveryControlValues.end());
    }
    return values;
}

std::string BuildDesignList(std::string_view className,
                            std::initializer_list<const DesignValues*> layers) {
    DesignListWriter writer{std::string(className)};
    // Keys come in list order, so the bytes follow that order whatever order the layers hold their
    // values in. An empty key list gives an empty string.
    for (std::string_view key : DesignListKeys(className)) {
        const PropertyValue* value = nullptr;
        // Layers are searched in the order given. Every pointer must be non-null, since each is
        // dereferenced.
        for (const DesignValues* layer : layers) {
            if ((value = Find(*layer, key)) != nullptr) {
                break;
            }
        }
        if (value == nullptr) {
            // The offset is the byte count written so far, where this entry would have started.
            throw DesignListError("design list for " + std::string(className) +
                                      ": no value for key \"" + std::string(key) + "\"",
                                  std::string(key), writer.Bytes().size());
        }
        // Add encodes the value and throws DesignListError when its type differs from the one
        // KeyType gives.
        writer.Add(key, *value);
    }
    return writer.Bytes();
}

ControlDesign BuildControlDesign(const ControlRow& row) {
    const std::vector<std::string_view> keys = DesignListKeys(row.className);
    // Further keys are matched against the list's spelling exactly, with no case folding, and all
    // are checked before anything is built.
    for (const DesignValue& value : row.further) {
        if (std::find(keys.begin(), keys.end(), value.key) == keys.end()) {
            throw DesignListError("design of " + std::string(row.name) + ": a " +
                                      std::string(row.className) + " list has no key \"" +
                                      std::string(value.key) + "\"",
                                  std::string(value.key), 0);
        }
    }
    // own and shared live until the call below returns, as long as BuildDesignList holds pointers
    // to them. For example, a Label row whose further values give TextColor takes that colour,
    // takes Name from own, and takes Bold from shared.
    const DesignValues own = RowValues(row);
    const DesignValues shared = SharedDesignValues(row.className);
    return ControlDesign{std::string(row.name), std::string(row.className),
                         BuildDesignList(row.className, {&row.further, &own, &shared})};
}

std::vector<ControlDesign> BuildControlDesigns(const std::vector<ControlRow>& rows) {
    std::vector<ControlDesign> designs;
    designs.reserve(rows.size());
    // The first row that throws ends the whole call, and no designs are returned for the rows
    // before it.
    for (const ControlRow& row : rows) {
        designs.push_back(BuildControlDesign(row));
    }
    return designs;
}

// A window has no row layer and no every-control values, so own must supply every window key the
// shared window values lack.
std::string BuildWindowDesignList(const DesignValues& own) {
    const DesignValues shared = SharedDesignValues("Window");
    return BuildDesignList("Window", {&own, &shared});
}
