/*
 * Keeps a save either packed, as the bytes of its file, or unpacked, with live particles and maps,
 * and turns, mirrors or shifts the unpacked form. Unpack sends the bytes through UnwrapSave and
 * ReadSaveBody; Encode goes the other way through WriteDocument and WrapSave. Pack drops only what
 * Unpack can rebuild from the kept bytes. Transform derives one AreaMapping from the old size,
 * applies it to signs, particles and walls, and only then takes over the new size.
 */
#include "simulation/save/GameSave.h"

#include "simulation/Tables.h"
#include "simulation/save/CurrentFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

GameSave::GameSave(int blockWidth, int blockHeight)
{
    SetSize(blockWidth, blockHeight);
}

GameSave::GameSave(Bytes bytes) : unpacked(false), encodedBytes(std::move(bytes))
{
    // Decoding once up front finds unreadable bytes early and fills in the size, settings, signs
    // and palette, which Pack leaves in place.
    try {
        Unpack();
    } catch (const ParseException& error) {
        std::puts(error.what());
        throw;
    }
    Pack();
}

void GameSave::SetSize(int width, int height)
{
    blockWidth = width;
    blockHeight = height;
    particles.clear();
    blockMap = {width, height};
    fanVelocityX = fanVelocityY = {width, height};
}

Bytes GameSave::Encode() const
{
    if (IsPacked()) {
        GameSave copy = *this;
        copy.Unpack();
        return copy.Encode();
    }
    return WrapSave({.blockWidth = std::uint8_t(blockWidth), .blockHeight = std::uint8_t(blockHeight)},
                    WriteDocument(*this));
}

void GameSave::Unpack()
{
    if (unpacked)
        return;
    const auto [header, body] = UnwrapSave(encodedBytes);
    GameSave decoded = ReadSaveBody(header, body);
    // The bytes move only after decoding has succeeded, so a throw above leaves this object packed
    // with its bytes intact. Without this line the assignment below would wipe them.
    decoded.encodedBytes = std::move(encodedBytes);
    *this = std::move(decoded);
}

void GameSave::Pack()
{
    // With no bytes to rebuild the content from, a save made from a size has to stay unpacked.
    if (encodedBytes.empty())
        return;
    particles = std::vector<Particle>(); // unlike clear(), gives the memory back
    blockMap = {};
    fanVelocityX = {};
    fanVelocityY = {};
    unpacked = false;
}

namespace {

struct Position {
    int x, y;
};

float Rounded(float value)
{
    // Halves go up on both sides of zero, -2.5 to -2 and 2.5 to 3, so a shift by whole pixels does
    // not change how a point rounds.
    return std::floor(value + 0.5f);
}

/// Takes points of an area to where they lie once it has been transformed.
struct AreaMapping {
    AreaMapping(const GameSave& save, Matrix2D matrix, Vector2D translate) : matrix(matrix)
    {
        const auto right = float(save.PixelWidth() - 1), bottom = float(save.PixelHeight() - 1);
        // Corner (0, 0) maps to itself, so both start there. If a quarter turn takes (x, y) to (y,
        // -x), the other corners of 12 by 8 pixels go to (0, -11), (7, 0) and (7, -11). Then least
        // is (0, -11), the shift without translation is (0, 11), and the new size is 8 by 12.
        Vector2D least{0, 0}, most{0, 0};
        for (Vector2D corner : {Vector2D{right, 0}, Vector2D{0, bottom}, Vector2D{right, bottom}}) {
            corner = MatrixTimesVector(matrix, corner);
            least = {std::min(least.x, Rounded(corner.x)), std::min(least.y, Rounded(corner.y))};
            most = {std::max(most.x, Rounded(corner.x)), std::max(most.y, Rounded(corner.y))};
        }
        shift = VectorSubtract(translate, least);
        // The translation has no part in the size: shifted content can leave the area but does not
        // enlarge it.
        width = std::min(ToInt(most.x + 1 - least.x), XRES);
        height = std::min(ToInt(most.y + 1 - least.y), YRES);
    }

    Vector2D Map(Vector2D point) const { return VectorAdd(MatrixTimesVector(matrix, point), shift); }

    /// Nothing for a point that leaves the area.
    std::optional<Position> MapToPixel(Vector2D point) const
    {
        point = Map(point);
        const int x = ToInt(Rounded(point.x)), y = ToInt(Rounded(point.y));
        return x >= 0 && x < width && y >= 0 && y < height ? std::optional(Position{x, y}) : std::nullopt;
    }

    Matrix2D matrix;
    Vector2D shift;
    int width, height; ///< of the new area, in pixels
};

void TransformSign(Sign& sign, const AreaMapping& mapping)
{
    if (const std::optional<Position> pixel = mapping.MapToPixel({float(sign.x), float(sign.y)})) {
        sign.x = pixel->x;
        sign.y = pixel->y;
    } else {
        sign.text.clear();
    }
}

void TransformParticle(Particle& part, const AreaMapping& mapping)
{
    if (const std::optional<Position> pixel = mapping.MapToPixel({part.x, part.y})) {
        // A velocity has a direction but no place, so it gets the matrix without the shift.
        const Vector2D velocity = MatrixTimesVector(mapping.matrix, {part.vx, part.vy});
        part.x = float(pixel->x);
        part.y = float(pixel->y);
        part.vx = velocity.x;
        part.vy = velocity.y;
    } else {
        // The slot stays in the list, because SOAP links are indices and erasing it would move the
        // particles behind it.
        part.type = QX_NONE;
    }
}

/// A save of the new size that holds only the walls and fans.
GameSave TransformedWalls(const GameSave& save, const AreaMapping& mapping)
{
    // Near the middle of a cell, but never on a boundary after a shift by whole pixels.
    constexpr float Inset = 1.6f;

    GameSave moved(mapping.width / CELL, mapping.height / CELL);
    for (int y = 0; y < save.blockHeight; y++)
        for (int x = 0; x < save.blockWidth; x++) {
            const unsigned char wall = save.blockMap[y][x];
            const Vector2D point = mapping.Map({float(x * CELL) + Inset, float(y * CELL) + Inset});
            const int newX = ToInt(point.x / CELL), newY = ToInt(point.y / CELL);
            // Skipping empty cells keeps them from overwriting a wall that already landed on the
            // same new cell.
            if (!wall || newX < 0 || newX >= moved.blockWidth || newY < 0 || newY >= moved.blockHeight)
                continue;
            moved.blockMap[newY][newX] = wall;
            if (wall == WL_FAN) {
                const Vector2D wind =
                    MatrixTimesVector(mapping.matrix, {save.fanVelocityX[y][x], save.fanVelocityY[y][x]});
                moved.fanVelocityX[newY][newX] = wind.x;
                moved.fanVelocityY[newY][newX] = wind.y;
            }
        }
    return moved;
}

} // namespace

void GameSave::Transform(Matrix2D transform, Vector2D translate)
{
    Unpack();
    const AreaMapping mapping(*this, transform, translate);
    for (Sign& sign : signs)
        TransformSign(sign, mapping);
    for (Particle& part : particles)
        if (part.type)
            TransformParticle(part, mapping);

    // Only the size and the grids are taken from this result; it has none of the signs, settings
    // or particles.
    GameSave walls = TransformedWalls(*this, mapping);
    blockWidth = walls.blockWidth;
    blockHeight = walls.blockHeight;
    blockMap = std::move(walls.blockMap);
    fanVelocityX = std::move(walls.fanVelocityX);
    fanVelocityY = std::move(walls.fanVelocityY);
}
