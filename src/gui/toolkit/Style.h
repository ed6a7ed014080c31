#pragma once

#include "graphics/Icon.h"
#include "graphics/PixelBuffer.h"

#include <cstdint>
#include <optional>

namespace ui {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;

    constexpr Colour() = default;
    /// Takes the low byte of each channel.
    constexpr Colour(int red, int green, int blue, int alpha = 255)
        : red(std::uint8_t(red)), green(std::uint8_t(green)), blue(std::uint8_t(blue)), alpha(std::uint8_t(alpha))
    {}

    static constexpr Colour Grey(int level) { return {level, level, level}; }
    constexpr Colour WithAlpha(int newAlpha) const { return {red, green, blue, newAlpha}; }

    /// From 0 to 1530, with each channel weighted as the eye sees it.
    constexpr int Brightness() const { return 2 * red + 3 * green + blue; }

    bool operator==(const Colour&) const = default;
};

namespace style {

constexpr Colour informationTitle{140, 140, 255};
constexpr Colour warningTitle{255, 216, 32};
constexpr Colour errorTitle{255, 64, 32};
constexpr Colour confirmText{255, 255, 50};
constexpr Colour black{0, 0, 0};
constexpr Colour white{255, 255, 255};

/// The Brightness around which what is drawn on a background changes from light to dark.
constexpr int BrightBackground = 544;

} // namespace style

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct Sides {
    int top, right, bottom, left;

    bool operator==(const Sides&) const = default;
};

/// How a component is coloured, and where its text and icon go.
struct ComponentStyle {
    /// A picture for the components that draw one.
    std::optional<PixelBuffer> texture;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    HorizontalAlign horizontalAlign = HorizontalAlign::Centre;

    // "Active" is pressed or toggled on.
    Colour backgroundHover = Colour::Grey(20);
    Colour backgroundInactive = style::black;
    Colour backgroundActive = style::white;
    Colour backgroundDisabled = Colour::Grey(10);
    Colour textHover = style::white;
    Colour textInactive = style::white;
    Colour textActive = style::black;
    Colour textDisabled = Colour::Grey(100);
    Colour borderHover = style::white;
    Colour borderInactive = Colour::Grey(200);
    Colour borderActive = Colour::Grey(235);
    Colour borderDisabled = Colour::Grey(100);

    /// Between the component's edge and its text.
    Sides margin{1, 4, 1, 4};
    /// A side is drawn when it is not 0.
    Sides border{1, 1, 1, 1};
    Icon icon = Icon::None;
};

} // namespace ui
