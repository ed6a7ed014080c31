// Painting particles, properties and tools onto the field.

#include "simulation/Shapes.h"
#include "simulation/Simulation.h"
#include "simulation/SpanFlood.h"
#include "simulation/tools/SimTool.h"

namespace {

/// Whether the pixel holds what replacing and specific deleting are aimed at.
bool IsReplaceTarget(const Simulation& sim, int x, int y)
{
    // With no replace element set, each pixel is a target, even an empty one; callers that need
    // matter must check for it themselves.
    const int target = sim.replaceModeElement;
    return !target || sim.MatterAt(x, y).Type() == target || sim.EnergyAt(x, y).Type() == target;
}

/// Erases, deletes, replaces or draws, as the type and the flags say. Returns false when a plain creation failed.
bool Paint(Simulation& sim, int x, int y, int type, int flags)
{
    if (flags == CurrentFlags)
        flags = sim.replaceModeFlags;
    // CreatePartFlags returns true on failure, hence the negation. In replace mode it returns
    // false in every case, so Paint then reports success even where nothing was replaced.
    if (flags & REPLACE_MODE || (type && !(flags & SPECIFIC_DELETE)))
        return !sim.CreatePartFlags(x, y, type, flags);
    // What is left is erasing with type 0, which takes whatever is there, or a type with
    // SPECIFIC_DELETE, which deletes only the replace target and places nothing.
    if (!type || IsReplaceTarget(sim, x, y))
        sim.DeletePartAt(x, y);
    return true;
}

/// The map in which an element's particles are found.
const PixelGrid<MapCell>& MapOf(const Simulation& sim, int type)
{
    // The type indexes the element table unchecked, so it must be a valid id; FloodParts tests
    // that first.
    return sim.elements[type].Has(TYPE_ENERGY) ? sim.photons : sim.pmap;
}

/// The flood of FloodParts, from a start that has been checked. It paints each span as it comes to it, and never
/// notes where it has been: a painted pixel no longer matches.
template <typename Open>
int PaintConnected(Simulation& sim, int startX, int startY, int type, int flags, Open open)
{
    // Where painting changes nothing, the flood would go round for ever.
    int budget = 16 * NPART;
    // Drawing an element stays CELL pixels away from the edge, while erasing may go right up to
    // it.
    const int margin = ElementPart(type) ? CELL : 0;

    // Pixels still to be visited. Neighbours are pushed one by one, not as runs: three open pixels
    // in a row give three entries, and the last two may be painted already when they are popped.
    std::vector<std::pair<short, short>> stack = {{short(startX), short(startY)}};
    bool done = false;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();

        const Span span = Span::Around(x, y, margin, XRES - 1 - margin, open);
        for (int px = span.left; px <= span.right; px++, budget--)
            done |= Paint(sim, px, y, type, flags);

        // The row test comes before open, which indexes the maps unchecked. With a margin of 0,
        // row 0 has no row above it and row YRES - 1 none below.
        for (const int row : {y - 1, y + 1})
            if (row < y ? y > margin : y < YRES - 1 - margin)
                for (int px = span.left; px <= span.right; px++)
                    if (open(px, row))
                        stack.emplace_back(px, row);
        // Gives up with -1 when the stack or the budget runs out. The test follows a whole span,
        // and what has been painted stays.
        if (stack.size() >= NPART || budget < 0)
            return -1;
    }
    return done;
}

void ApplyTool(Simulation& sim, int toolId, int x, int y, float strength)
{
    // The cast turns a negative id into a huge one, so a single comparison refuses both ends: -1
    // becomes 4294967295.
    if (unsigned(toolId) >= sim.tools.size())
        return;
    // An empty pixel does not stop the tool; it is applied with null for the particle.
    const MapCell cell = sim.MatterOrEnergyAt(x, y);
    sim.tools[toolId]->Apply(sim, cell ? &sim.parts[cell.Index()] : nullptr, x, y, strength);
}

} // namespace

// True means that a plain creation failed, that is, CreatePart gave a negative result. Replacing
// returns false whether or not it found a target.
bool Simulation::CreatePartFlags(int x, int y, int type, int flags)
{
    if (!((flags == CurrentFlags ? replaceModeFlags : flags) & REPLACE_MODE))
        return CreatePart(PlaceByDrawing, x, y, type) < 0;

    // The matter test keeps replacing from filling empty pixels when no replace element is set.
    // The old particle goes first to make room for the new one; type 0 only deletes.
    if (MatterAt(x, y) && IsReplaceTarget(*this, x, y)) {
        DeletePartAt(x, y);
        if (type)
            CreatePart(PlaceByDrawing, x, y, type);
    }
    return false;
}

void Simulation::CreateParts(int x, int y, int type, const BrushMask& brush, int flags)
{
    ForEachUnderBrush(x, y, brush, [&](int px, int py) { Paint(*this, px, py, type, flags); });
}

void Simulation::CreateLine(int x1, int y1, int x2, int y2, int type, const BrushMask& brush, int flags)
{
    ForEachStamp(x1, y1, x2, y2, brush, [&](int x, int y) { CreateParts(x, y, type, brush, flags); });
}

void Simulation::CreateBox(int x1, int y1, int x2, int y2, int type, int flags)
{
    ForEachInBox(x1, y1, x2, y2, [&](int x, int y) { Paint(*this, x, y, type, flags); });
}

// Goes to CreatePart directly and not through Paint, so the replace and delete flags have no
// effect here.
void Simulation::CreatePartLine(int x1, int y1, int x2, int y2, int type)
{
    ForEachOnLine(x1, y1, x2, y2, true, [&](int x, int y) { CreatePart(PlaceByDrawing, x, y, type); });
}

// Returns 1 when something was painted or the flood was refused, 0 when no pixel could be painted,
// and -1 when PaintConnected gave up.
int Simulation::FloodParts(int x, int y, int type, int match, int flags)
{
    constexpr int Refused = 1;
    const int element = ElementPart(type);
    if (!InField(x, y))
        return Refused;

    if (match == MatchStart) {
        if (element && !InInnerField(x, y))
            return Refused;
        // Drawing does not match what lies under the start, but erasing does. Erasing from an
        // empty pixel with a wall also floods the walls away, then goes on with the particles.
        match = element ? QX_NONE : MatterOrEnergyAt(x, y).Type();
        if (!element && !match && WallAt(x, y))
            FloodWalls(x, y, WL_NONE, MatchStart);
    }
    // MapOf below indexes the element table with this id.
    if (!IsElementId(match))
        return Refused;

    const PixelGrid<MapCell>& map = MapOf(*this, match);
    // Reads the live maps, so a pixel closes as soon as painting changes it. Matching nothing
    // needs both maps empty. Walls bound the flood only when an element is drawn.
    const auto open = [&](int px, int py) {
        const bool matches = match ? map[py][px].Type() == match : !pmap[py][px] && !photons[py][px];
        return matches && !(element && WallBlocks(px, py, element));
    };
    return open(x, y) ? PaintConnected(*this, x, y, type, flags, open) : Refused;
}

int Simulation::FloodProperty(int x, int y, const PropertyDescriptor& property, std::uint32_t value)
{
    const int type = MatterOrEnergyAt(x, y).Type();
    if (!type)
        return 1;

    // Only fields four bytes wide are written; a flood with any other kind of value changes nothing.
    using enum PropertyKind;
    const PropertyKind kind = property.kind;
    const bool writes = kind == ElementId || kind == Int || kind == Unsigned || kind == Float;
    const PixelGrid<MapCell>& map = MapOf(*this, type);
    // Writing a property leaves the pixel's map entry as it was, so unlike in PaintConnected the
    // visited pixels must be marked or the flood would not end. The grid starts out all false.
    const auto visited = std::make_unique<PixelGrid<bool>>();
    const auto open = [&](int px, int py) { return map[py][px].Type() == type && !(*visited)[py][px]; };
    const auto fill = [&](int startX, int row) {
        const Span span = Span::Around(startX, row, CELL - 1, XRES - CELL, open);
        for (int px = span.left; px <= span.right; px++) {
            // The value is copied as raw bits, so a Float must arrive as its bit pattern: 1.0 as
            // 0x3F800000.
            if (writes && open(px, row))
                std::memcpy(&property.In<char>(parts[map[row][px].Index()]), &value, sizeof value);
            (*visited)[row][px] = true;
        }
        return span;
    };
    // The row limit is tested before open, which would otherwise read the map at a row that was
    // never checked.
    FloodSpans(x, y, fill, [&](const Span& span, int px, int direction) {
        const int row = span.y + direction;
        return RowIf((direction < 0 ? row >= CELL : row < YRES - CELL) && open(px, row), row);
    });
    return 0;
}

void Simulation::ToolBrush(int x, int y, int toolId, const BrushMask& brush, float strength)
{
    ForEachUnderBrush(x, y, brush, [&](int px, int py) { ApplyTool(*this, toolId, px, py, strength); });
}

void Simulation::ToolLine(int x1, int y1, int x2, int y2, int toolId, float strength, const BrushMask& brush)
{
    ForEachStamp(x1, y1, x2, y2, brush, [&](int x, int y) { ToolBrush(x, y, toolId, brush, strength); });
}

void Simulation::ToolBox(int x1, int y1, int x2, int y2, int toolId, float strength)
{
    ForEachInBox(x1, y1, x2, y2, [&](int x, int y) { ApplyTool(*this, toolId, x, y, strength); });
}
