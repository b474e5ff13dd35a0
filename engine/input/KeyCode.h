// The engine's key codes. Back (6) is what Escape, Backspace and the Android back key become;
// the SDL back end maps its key codes onto these through one table.
#pragma once

namespace eng {

enum class KeyCode : int {
    None = 0,
    Unknown = 1,
    Back = 6,
    Enter = 7,
    Space = 8,
    Left = 9,
    Right = 10,
    Up = 11,
    Down = 12,
    Menu = 13,
    A = 20,  // A..Z are 20..45
    Z = 45,
    Digit0 = 50,  // 0..9 are 50..59
    Digit9 = 59,
};

// The key of a letter, 'A' to 'Z'.
constexpr KeyCode letterKey(char upper) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (upper - 'A'));
}

}  // namespace eng
