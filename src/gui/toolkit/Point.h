#pragma once

namespace ui {

/// A position, a size or a movement, in unscaled screen pixels.
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int x, int y) : x(x), y(y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    bool operator==(const Point&) const = default;

    /// Whether the point lies in a rectangle of that size whose top left corner is the origin.
    constexpr bool IsWithin(Point size) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }
};

} // namespace ui
