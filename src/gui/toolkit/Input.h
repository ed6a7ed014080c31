#pragma once

#include <cstdint>

namespace ui {

/// Further buttons arrive under their own numbers. The wheel is not a button.
enum class MouseButton { Left = 1, Middle = 2, Right = 3 };

/// Key codes, which are SDL 1.2's. A printable key has the code of its lower-case character: 'a', '1', '['.
namespace key {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 127;
constexpr int KeypadEnter = 271;
constexpr int Up = 273;
constexpr int Down = 274;
constexpr int Right = 275;
constexpr int Left = 276;
constexpr int Insert = 277;
constexpr int Home = 278;
constexpr int End = 279;
constexpr int F1 = 282;
constexpr int F2 = 283;
constexpr int F3 = 284;
constexpr int F5 = 286;
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightCtrl = 305;
constexpr int LeftCtrl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;

} // namespace key

struct KeyEvent {
    int key = 0;
    std::uint16_t character = 0; ///< the Unicode value that the key types; 0 for none
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

} // namespace ui
