#pragma once

#include <climits>
#include <concepts>

/// Truncates toward zero like a cast, but is defined for every input: NaN gives 0, and what lies beyond the range
/// of int gives the nearer end.
template <std::floating_point Real>
constexpr int ToInt(Real value)
{
    constexpr Real Limit = 2147483648.0;
    if (__builtin_fabs(value) < Limit) [[likely]]
        return int(value);
    return value > 0 ? INT_MAX : value < 0 ? INT_MIN : 0;
}

/// -1, 0 or 1; 0 for NaN.
constexpr int SignOf(float value)
{
    return (value > 0) - (value < 0);
}

/// NaN passes through.
constexpr float ClampFloat(float value, float min, float max)
{
    return value < min ? min : value > max ? max : value;
}

/// Maps min..max onto 0..255.
constexpr unsigned char ScaleToByte(float value, float min, float max)
{
    if (value < min)
        return 0;
    if (value > max)
        return 255;
    return static_cast<unsigned char>(ToInt((value - min) * 255.0f / (max - min)));
}

struct Vector2D {
    float x, y;
};

/// The rows are (a, b) and (c, d).
struct Matrix2D {
    float a, b, c, d;
};

constexpr Vector2D MakeVector(float x, float y)
{
    return {x, y};
}

constexpr Matrix2D MakeMatrix(float a, float b, float c, float d)
{
    return {a, b, c, d};
}

constexpr Vector2D MatrixTimesVector(Matrix2D m, Vector2D v)
{
    return {m.a * v.x + m.b * v.y, m.c * v.x + m.d * v.y};
}

constexpr Vector2D VectorAdd(Vector2D p, Vector2D q)
{
    return {p.x + q.x, p.y + q.y};
}

constexpr Vector2D VectorSubtract(Vector2D p, Vector2D q)
{
    return {p.x - q.x, p.y - q.y};
}
