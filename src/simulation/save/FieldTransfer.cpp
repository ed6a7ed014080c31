// Between the field and a GameSave.

#include "simulation/Simulation.h"
#include "simulation/Soap.h"
#include "simulation/save/GameSave.h"

#include <algorithm>
#include <utility>

namespace {

/// Carries soap chains over when particles are copied into other slots.
class SoapRenumbering {
public:
    /// Notes that `copy`, in slot `to`, came from slot `from`. SOAP is left unlinked until Relink, so that nothing
    /// follows a link that names a slot of the other list.
    void Note(Particle& copy, int from, int to)
    {
        if (copy.type != QX_SOAP)
            return;
        // The flags are kept here because the next line wipes them from the copy. Calls must come
        // with rising values of `from`, which Renumber relies on; both users loop upwards through
        // their source.
        moves.push_back({from, to, copy.ctype & SOAP_LINKS});
        copy.ctype &= ~SOAP_LINKS;
    }

    /// Restores the links whose other end was copied too.
    void Relink(std::span<Particle> copies) const
    {
        // Runs once all copies are in place. Until now tmp and tmp2 still name slots of the
        // source: if slots 40 and 90 were copied to 0 and 1, a tmp of 90 becomes 1. When the other
        // end was not copied, the flag stays clear and the old number means nothing.
        for (const SlotMove& move : moves) {
            Particle& part = copies[move.to];
            if (move.links & SOAP_NEXT && Renumber(part.tmp))
                part.ctype |= SOAP_NEXT;
            if (move.links & SOAP_PREVIOUS && Renumber(part.tmp2))
                part.ctype |= SOAP_PREVIOUS;
        }
    }

private:
    struct SlotMove {
        int from, to;
        int links;
    };

    bool Renumber(int& slot) const
    {
        // A binary search for the first move whose `from` is not below the slot; it is a match
        // only if the two are equal.
        const auto found =
            std::partition_point(moves.begin(), moves.end(), [slot](const SlotMove& move) { return move.from < slot; });
        if (found == moves.end() || found->from != slot)
            return false;
        slot = found->to;
        return true;
    }

    std::vector<SlotMove> moves; ///< in the order of `from`
};

/// A rectangle of the field, both corners included, and the cell in which it starts.
struct Area {
    int left, top, right, bottom;

    // Rounds down to the cell that contains the corner, so the saved origin can lie left of or
    // above the rectangle itself.
    int CellX() const { return left / CELL; }
    int CellY() const { return top / CELL; }
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Saving

void SaveParticles(const Simulation& sim, const Area& area, GameSave& save)
{
    const auto isSaved = [&](const Particle& part) {
        return sim.IsParticleType(part.type) && area.Holds(part.PixelX(), part.PixelY());
    };
    // The same test counts and copies, so the list is allocated once at its final size.
    save.particles.reserve(std::count_if(sim.parts.begin(), sim.parts.end(), isSaved));

    SoapRenumbering soap;
    for (int i = 0; i < NPART; i++) {
        if (!isSaved(sim.parts[i]))
            continue;
        Particle& copy = save.particles.emplace_back(sim.parts[i]);
        // Measured from the start of the first cell and not from the corner, which keeps particles
        // aligned with the walls. Were CELL 4, a left edge of 10 would lie in cell 2, and a
        // particle at x = 10 would be saved at 2.
        copy.x -= float(area.CellX() * CELL);
        copy.y -= float(area.CellY() * CELL);
        soap.Note(copy, i, int(save.particles.size()) - 1);
    }
    soap.Relink(save.particles);
}

void SavePalette(const Simulation& sim, GameSave& save)
{
    // Reads the particles already in the save, so it has to run after SaveParticles.
    std::array<bool, QX_NUM> used{};
    for (const Particle& part : save.particles)
        used[part.type] = true;
    // IDs below this count get no entry, and MapPalette would ignore one.
    for (int id = sim.builtinElementCount; id < QX_NUM; id++)
        if (used[id])
            save.palette.push_back({sim.elements[id].Identifier, id});
}

void SaveSigns(const Simulation& sim, const Area& area, GameSave& save)
{
    // The limit applies to the field's list before the area is looked at, so a sign further down
    // it is left out even if few others qualify.
    for (const Sign& sign : std::span(sim.signs).first(std::min<std::size_t>(sim.signs.size(), MaxSigns)))
        if (!sign.text.empty() && area.Holds(sign.x, sign.y))
            save.signs.emplace_back(sign.text, sign.x - area.CellX() * CELL, sign.y - area.CellY() * CELL,
                                    sign.justification);
}

void SaveWalls(const Simulation& sim, const Area& area, GameSave& save)
{
    for (int y = 0; y < save.blockHeight; y++)
        for (int x = 0; x < save.blockWidth; x++) {
            const int fieldX = area.CellX() + x, fieldY = area.CellY() + y;
            // An empty cell keeps the defaults of the new save, fan velocity included.
            if (!sim.wallMap[fieldY][fieldX])
                continue;
            save.blockMap[y][x] = sim.wallMap[fieldY][fieldX];
            save.fanVelocityX[y][x] = sim.fanVelocityX[fieldY][fieldX];
            save.fanVelocityY[y][x] = sim.fanVelocityY[fieldY][fieldX];
        }
}

// Loading

/// The ID that each stored one has in this simulation: the eraser's for a script's element that is not there.
std::array<int, QX_NUM> MapPalette(const Simulation& sim, const std::vector<PaletteEntry>& palette)
{
    // Points at the strings in the palette, which must outlive this function. A null means that
    // the stored ID is kept as it is; of two entries for one ID, the later counts.
    std::array<const std::string*, QX_NUM> identifiers{};
    for (const PaletteEntry& entry : palette)
        if (entry.id >= sim.builtinElementCount && entry.id < QX_NUM)
            identifiers[entry.id] = &entry.identifier;

    std::array<int, QX_NUM> map;
    for (int stored = 0; stored < QX_NUM; stored++) {
        int id = stored;
        // Searches from the top down, so the highest ID wins if an identifier occurs twice.
        // Without a match the loop ends at QX_NONE.
        if (identifiers[stored])
            for (id = QX_NUM - 1; id > QX_NONE; id--)
                if (sim.elements[id].Enabled && sim.elements[id].Identifier == *identifiers[stored])
                    break;
        map[stored] = id;
    }
    return map;
}

bool MayLoad(const Simulation& sim, const Particle& part)
{
    // Asked again for every particle, after the ones before it have been set up: a save with two
    // STKM loads just the first, because SetUpFigure has marked the player present by then.
    return InField(part.PixelX(), part.PixelY()) && sim.elements[part.type].Enabled &&
           !(part.type == QX_STKM && sim.player.present) && !(part.type == QX_STKM2 && sim.player2.present);
}

void Animate(FigureState& figure, const Particle& body)
{
    // Comes first, so that the values set below it stand.
    figure.ResetFigure(body);
    figure.present = true;
    figure.element = QX_DUST;
}

/// A fighter for which no record is free stays as it was saved.
void SetUpFigure(Simulation& sim, Particle& body)
{
    if (body.type == QX_STKM || body.type == QX_STKM2) {
        FigureState& figure = body.type == QX_STKM ? sim.player : sim.player2;
        Animate(figure, body);
        figure.jetBoots = false;
    } else if (body.type == QX_FIGH) {
        for (int record = 0; record < MaxFighters; record++)
            if (!sim.fighters[record].present) {
                sim.fighterCount++;
                // Stores the index of the record, which ties the body to its entry in the
                // fighters.
                body.tmp = record;
                Animate(sim.fighters[record], body);
                break;
            }
    }
}

void LoadSigns(const GameSave& save, int cellX, int cellY, Simulation& sim)
{
    // A copy, because it is shifted and then moved from while the save must stay intact.
    for (Sign sign : save.signs) {
        sign.x += cellX * CELL;
        sign.y += cellY * CELL;
        if (sim.signs.size() < MaxSigns && !sign.text.empty() && InField(sign.x, sign.y))
            sim.signs.push_back(std::move(sign));
    }
}

void LoadWalls(const GameSave& save, int cellX, int cellY, Simulation& sim)
{
    for (int y = 0; y < save.blockHeight; y++)
        for (int x = 0; x < save.blockWidth; x++) {
            const int fieldX = cellX + x, fieldY = cellY + y;
            // An empty cell in the save leaves the field's wall standing, so loading lays one over
            // the other. Cells that fall outside the grid are dropped.
            if (!save.blockMap[y][x] || !InCellGrid(fieldX, fieldY))
                continue;
            sim.wallMap[fieldY][fieldX] = save.blockMap[y][x];
            sim.fanVelocityX[fieldY][fieldX] = save.fanVelocityX[y][x];
            sim.fanVelocityY[fieldY][fieldX] = save.fanVelocityY[y][x];
        }
}

} // namespace

// LoadAt does not call this, so loading a piece into a running field leaves its modes alone.
void ApplySettings(const GameSave& save, Simulation& sim)
{
    sim.gravityMode = save.gravityMode;
    sim.air.airMode = save.airMode;
    sim.legacyEnable = save.legacyEnable;
    sim.waterEqualisation = save.waterEEnabled;
    sim.ambientHeatEnabled = save.aheat_enable;
    if (save.gravityEnable)
        sim.gravity.Start();
    else
        sim.gravity.Stop();
}

std::unique_ptr<GameSave> Simulation::SaveArea(int x1, int y1, int x2, int y2) const
{
    // The corners may come in any order and are cut to the field.
    const Area area{std::max(std::min(x1, x2), 0), std::max(std::min(y1, y2), 0), std::min(std::max(x1, x2), XRES - 1),
                    std::min(std::max(y1, y2), YRES - 1)};
    // Cutting turns a rectangle wholly outside the field inside out: x from -9 to -3 gives a left
    // of 0 and a right of -3.
    if (area.left > area.right || area.top > area.bottom)
        return std::make_unique<GameSave>(0, 0);

    // Counts the cells touched, partly covered ones included. Were CELL 4, x from 10 to 13 would
    // touch cells 2 and 3, giving 3 + 1 - 2 = 2.
    auto save = std::make_unique<GameSave>(area.right / CELL + 1 - area.CellX(), area.bottom / CELL + 1 - area.CellY());
    SaveParticles(*this, area, *save);
    SavePalette(*this, *save);
    SaveSigns(*this, area, *save);
    SaveWalls(*this, area, *save);
    return save;
}

std::unique_ptr<GameSave> Simulation::Save() const
{
    return SaveArea(0, 0, XRES - 1, YRES - 1);
}

int Simulation::SlotForLoading(int x, int y)
{
    // Empties the map entry as it reads it, so a second saved particle on the same pixel takes a
    // fresh slot instead of replacing the first.
    const MapCell occupant = std::exchange(pmap[y][x], {});
    const int i = occupant.Index();
    // A script can leave the map naming a slot that has been freed, or filled again for another pixel.
    if (!occupant || !parts[i].type || parts[i].PixelX() != x || parts[i].PixelY() != y)
        return AllocateSlot();

    // Done while the slot still holds the old particle. The slot is overwritten and not freed, so
    // its count is taken back here and LoadParticles adds the new one.
    ReleaseTies(i);
    if (IsElementId(parts[i].type))
        elementCounts[parts[i].type]--;
    return i;
}

void Simulation::LoadParticles(const GameSave& save, int cellX, int cellY)
{
    const std::array<int, QX_NUM> paletteMap = MapPalette(*this, save.palette);
    SoapRenumbering soap;
    for (std::size_t from = 0; from < save.particles.size(); from++) {
        // Works on a copy, so that the shift and the new type do not change the save.
        Particle part = save.particles[from];
        if (part.type == QX_NONE || !IsElementId(part.type))
            continue;
        // The stored type had to be checked first, as it is the index here. MayLoad then judges
        // the type that it has in this simulation.
        part.type = paletteMap[part.type];
        part.x += float(cellX * CELL);
        part.y += float(cellY * CELL);
        Zero(part.pressureHistory);
        if (!MayLoad(*this, part))
            continue;

        const int i = SlotForLoading(part.PixelX(), part.PixelY());
        // No slot is left, so the rest of the save is dropped. What has been placed stays and is
        // still relinked below.
        if (i < 0)
            break;
        elementCounts[part.type]++;
        parts[i] = part;
        // Works on the particle in the field, since a fighter's record number is written into it.
        SetUpFigure(*this, parts[i]);
        soap.Note(parts[i], int(from), i);
    }
    soap.Relink(parts);
}

int Simulation::LoadAt(int x, int y, GameSave* save)
{
    // A missing save gives 1; otherwise the result is 0, even if some particles found no slot.
    if (!save)
        return 1;
    save->Unpack();

    // The target is rounded down to a whole cell, because walls cannot be placed any finer, and
    // particles and signs shift by the same amount to stay aligned.
    const int cellX = x / CELL, cellY = y / CELL;
    LoadParticles(*save, cellX, cellY);
    LoadSigns(*save, cellX, cellY, *this);
    LoadWalls(*save, cellX, cellY, *this);

    // The new particles may sit in any slot, so the highest possible index is taken as the last in
    // use.
    lastActiveIndex = NPART - 1;
    stackCheckRequested = ppipChanged = gravWallChanged = true;
    return 0;
}

int Simulation::Load(GameSave* save)
{
    return LoadAt(0, 0, save);
}
