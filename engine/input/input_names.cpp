/*
 * Translates text names into key, controller button and axis values, and lists the controller
 * names as text. Letters, digits and F-keys are computed from their characters, and the remaining
 * keys come from a table searched in order. The controller names sit in arrays whose positions are
 * the enum values, so lookup and listing share the same data.
 */
#include "engine/input/input_names.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Keys that are not a single letter, digit or F-key.
constexpr std::array<std::pair<std::string_view, Key>, 23> kNamedKeys{{
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Delete", Key::Delete},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"LeftShift", Key::LeftShift},
    {"RightShift", Key::RightShift},
    {"LeftCtrl", Key::LeftCtrl},
    {"RightCtrl", Key::RightCtrl},
    {"LeftAlt", Key::LeftAlt},
    {"RightAlt", Key::RightAlt},
    {"BackQuote", Key::BackQuote},
    {"Minus", Key::Minus},
    {"Equals", Key::Equals},
}};

// The order must match PadButton exactly, since byName() casts the position to the enum: "Start"
// at position 7 becomes PadButton::Start. A surplus name fails to compile, but a swapped pair
// would silently map to the wrong buttons.
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kPadButtons{
    "South", "East",      "West",       "North",  "LeftShoulder", "RightShoulder", "Back",
    "Start", "LeftStick", "RightStick", "DpadUp", "DpadDown",     "DpadLeft",      "DpadRight"};

constexpr std::array<std::string_view, static_cast<std::size_t>(PadAxis::Count)> kPadAxes{
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

// Relies on the enumerators after first being consecutive, so A to Z, Num0 to Num9 and F1 to F12
// must stay unbroken runs in Key.
Key offset(Key first, int n) {
    return static_cast<Key>(static_cast<int>(first) + n);
}

template <typename Enum, std::size_t N>
std::optional<Enum> byName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

template <std::size_t N>
std::string joined(const std::array<std::string_view, N>& names) {
    std::string out;
    for (std::string_view n : names) {
        // The space goes in front of later names, so the result has none at either end.
        if (!out.empty()) out += ' ';
        out += n;
    }
    return out;
}

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    // "W" is 22 letters after "A", so it yields Key::A + 22. A lone "F" is handled here as the
    // letter, before the F-key case.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return offset(Key::A, name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return offset(Key::Num0, name[0] - '0');
    if ((name.size() == 2 || name.size() == 3) && name[0] == 'F') {
        // n may be nonsense for a name such as "Fox"; it is used only once digits confirms the
        // characters. "F12" gives 1 × 10 + 2 = 12, which is F1 + 11, while "F13" falls through to
        // the table and finds nothing.
        const int n = name.size() == 2 ? name[1] - '0' : (name[1] - '0') * 10 + (name[2] - '0');
        const bool digits = name[1] >= '0' && name[1] <= '9' &&
                            (name.size() == 2 || (name[2] >= '0' && name[2] <= '9'));
        if (digits && n >= 1 && n <= 12) return offset(Key::F1, n - 1);
    }
    for (const auto& [text, key] : kNamedKeys)
        if (text == name) return key;
    return std::nullopt;
}

std::optional<PadButton> padButtonFromName(std::string_view name) {
    return byName<PadButton>(kPadButtons, name);
}

std::optional<PadAxis> padAxisFromName(std::string_view name) {
    return byName<PadAxis>(kPadAxes, name);
}

std::string padButtonNames() {
    return joined(kPadButtons);
}

std::string padAxisNames() {
    return joined(kPadAxes);
}

}  // namespace engine
