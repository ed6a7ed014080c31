#pragma once

#include "common/Bytes.h"
#include "simulation/Particle.h"
#include "simulation/Sign.h"
#include "simulation/save/ParseException.h"

#include <string>
#include <vector>

class Simulation;

/// One value per cell of a save, indexed [y][x].
template <typename T>
class BlockGrid {
public:
    BlockGrid() = default;
    BlockGrid(int width, int height) : width(width), cells(std::size_t(width) * height) {}

    T* operator[](int y) { return cells.data() + y * width; }
    const T* operator[](int y) const { return cells.data() + y * width; }

    /// Row by row.
    std::span<const T> Cells() const { return cells; }

    bool operator==(const BlockGrid&) const = default;

private:
    int width = 0;
    std::vector<T> cells;
};

/// The number that a script's element had when the save was made.
struct PaletteEntry {
    std::string identifier;
    int id;

    bool operator==(const PaletteEntry&) const = default;
};

/// A save or a stamp: a rectangle of whole cells with what stood on it. A plain value.
///
/// A save made from bytes keeps them, and holds its particles and maps only while it is unpacked, so that long lists
/// of saves take little memory. Its size, settings, signs and palette are always there.
class GameSave {
public:
    /// An empty area, measured in cells.
    GameSave(int blockWidth, int blockHeight);
    /// Checks the content of a file in any of the formats, and starts packed. Throws ParseException.
    explicit GameSave(Bytes bytes);

    /// Drops the particles and makes empty maps of that size.
    void SetSize(int blockWidth, int blockHeight);

    /// The content of a file in the current format; empty when compression fails.
    Bytes Encode() const;

    /// Decodes the bytes that a packed save was made from. Throws ParseException, and then stays packed.
    void Unpack();
    /// Lets go of the particles and maps of a save made from bytes, and so of any changes to them.
    void Pack();
    bool IsPacked() const { return !unpacked; }

    /// Unpacks, turns or mirrors the area so that it starts at (0, 0) again, and shifts its content by `translate`
    /// pixels. What leaves the area is lost.
    void Transform(Matrix2D transform, Vector2D translate);

    int PixelWidth() const { return blockWidth * CELL; }
    int PixelHeight() const { return blockHeight * CELL; }

    int blockWidth = 0, blockHeight = 0; ///< in cells

    /// At most NPART, placed from the area's corner; type 0 is an empty slot. SOAP links are indices into this list.
    std::vector<Particle> particles;
    BlockGrid<unsigned char> blockMap; ///< the walls
    BlockGrid<float> fanVelocityX, fanVelocityY;

    bool waterEEnabled = false; ///< water equalisation
    bool legacyEnable = false;  ///< heat is not simulated
    bool gravityEnable = false; ///< Newtonian gravity
    bool aheat_enable = false;  ///< ambient heat
    bool paused = false;
    int gravityMode = 0;
    int airMode = 0;

    std::vector<Sign> signs;
    std::vector<PaletteEntry> palette;

private:
    bool unpacked = true;
    Bytes encodedBytes; ///< empty unless the save was made from bytes
};

/// Gives a simulation the modes and switches of a save, except `paused`. Placing a save leaves them alone.
void ApplySettings(const GameSave& save, Simulation& sim);
