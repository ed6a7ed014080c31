// What happens between a moving particle and whatever is in the pixel that it moves to.

#include "simulation/elements/Wavelengths.h"
#include "simulation/step/ParticleStep.h"

namespace {

/// The side of a portal that faces the given offset.
int PortalSide(int dx, int dy)
{
    for (int side = 0; side < PortalSides; side++)
        if (portalDirX[side] == SignOf(float(dx)) && portalDirY[side] == SignOf(float(dy)))
            return side;
    return 0;
}

/// A filter's `tmp` says how its colour is combined with that of the light.
int Filtered(int spectrum, const Particle& filter)
{
    enum Mode { Set, Keep, Add, Remove };
    const int colour = FilterWavelengths(filter.temp);
    switch (filter.tmp) {
    case Set: return colour;
    case Keep: return spectrum & colour;
    case Add: return spectrum | colour;
    case Remove: return spectrum & ~colour;
    default: return spectrum;
    }
}

} // namespace

/// Whether the particle may take another pixel of the field. Either way the attempt may change or remove it.
bool ParticleStep::TryMove(Move move, int fromX, int fromY, int toX, int toY)
{
    // The map's type can be out of date, so the particle's own is taken.
    const MapCell mapped = sim.pmap[toY][toX];
    const int actualType = mapped ? ElementPart(sim.parts[mapped.Index()].type) : QX_NONE;
    const MapCell occupant = actualType ? MapCell(mapped.Index(), actualType) : MapCell();

    // Breakable metal is a half-silvered mirror, and light that has got into it goes on.
    if (move == Move::Blocked && part.type == QX_PHOT &&
        ((actualType == QX_BMTL && sim.rng.Next() < Random::Max / 2) || sim.pmap[fromY][fromX].Type() == QX_BMTL))
        move = Move::Enter;

    switch (move) {
    case Move::Blocked:
        if (occupant && sim.ElementOf(part.type).Has(TYPE_ENERGY))
            Bump(occupant, fromX - toX, fromY - toY);
        return false;
    case Move::Enter: Enter(occupant, fromX, fromY, toX, toY); return true;
    default: return Displace(occupant, fromX, fromY, toX, toY);
    }
}

/// An energy particle runs into matter from the offset (dx, dy).
void ParticleStep::Bump(MapCell occupant, int dx, int dy)
{
    const int otherType = occupant.Type();
    Particle& other = sim.parts[occupant.Index()];

    if (part.type == QX_PHOT && !sim.legacyEnable) {
        if (otherType == QX_COAL || otherType == QX_BCOL)
            other.temp = part.temp;
        const bool insulated = otherType == QX_FILT || (otherType == QX_HSWC && other.life != PowerOn);
        if (sim.elements[otherType].HeatConduct && !insulated)
            part.temp = other.temp = ClampTemperature((part.temp + other.temp) * 0.5f);
    }

    if ((part.type == QX_ELEC || part.type == QX_NEUT) && IsCloner(otherType) && !other.ctype)
        other.ctype = part.type;

    if (otherType == QX_PRTI) {
        other.tmp = ChannelOf(other.temp);
        if (Particle* place = FreePlace(sim.portalParticles[other.tmp][PortalSide(dx, dy)])) {
            *place = part;
            part.type = QX_NONE; // the next frame frees the slot and the map entry
        }
    }
}

/// Takes the pixel, and sends what was there to where the particle came from.
bool ParticleStep::Displace(MapCell occupant, int fromX, int fromY, int toX, int toY)
{
    if (occupant && IsSwallowedBy(occupant)) {
        sim.KillPart(i);
        return false;
    }

    const auto inIdleHole = [&](int atX, int atY) {
        return sim.wallMap[atY / CELL][atX / CELL] == WL_EHOLE && !sim.electricityMap[atY / CELL][atX / CELL];
    };
    const bool stacked = part.type == QX_CNCT && toY > fromY && sim.pmap[fromY + 1][fromX].Type() == QX_CNCT;
    const bool trapped = inIdleHole(fromX, fromY) && !inIdleHole(toX, toY);
    const bool stuck = part.type == QX_GBMB && part.life > 0;
    if (stacked || trapped || stuck)
        return false;

    if (!occupant)
        return true;
    if (part.type == QX_NEUT) {
        PushThrough(occupant, fromX, fromY, toX, toY);
        return true;
    }

    Particle& other = sim.parts[occupant.Index()];
    sim.pmap[toY][toX] = {};
    other.x += float(fromX - toX);
    other.y += float(fromY - toY);
    if (InField(other.PixelX(), other.PixelY()))
        sim.pmap[other.PixelY()][other.PixelX()] = occupant;
    return true;
}

/// Also does to the occupant what swallowing the particle does.
bool ParticleStep::IsSwallowedBy(MapCell occupant)
{
    constexpr int DensestDeuterium = 6000;
    Particle& other = sim.parts[occupant.Index()];
    if (part.type == QX_NEUT && sim.elements[occupant.Type()].Has(PROP_NEUTABSORB))
        return true;

    switch (occupant.Type()) {
    case QX_PVOD:
    case QX_VOID: return true;
    case QX_NBHL:
    case QX_VACU:
        if (!sim.legacyEnable)
            other.temp = ClampTemperature(part.temp * 0.5f + other.temp);
        return true;
    case QX_NWHL:
    case QX_VENT:
        if (part.type != QX_ANAR)
            return false;
        if (!sim.legacyEnable)
            other.temp = ClampTemperature((part.temp - MAX_TEMP) * 0.5f + other.temp);
        return true;
    case QX_DEUT:
        if (part.type != QX_ELEC)
            return false;
        other.life += other.life < DensestDeuterium;
        other.temp = 0;
        return true;
    case QX_VIBR:
    case QX_BVBR:
        if (!sim.ElementOf(part.type).Has(TYPE_ENERGY))
            return false;
        other.tmp += 20;
        return true;
    default: return false;
    }
}

/// A neutron shares its pixel with matter, so the occupant can only be sent back if that matter makes way.
void ParticleStep::PushThrough(MapCell occupant, int fromX, int fromY, int toX, int toY)
{
    const auto place = [&](MapCell cell, int atX, int atY) {
        sim.pmap[atY][atX] = cell;
        if (cell) {
            sim.parts[cell.Index()].x = float(atX);
            sim.parts[cell.Index()].y = float(atY);
        }
    };
    const MapCell behind = sim.pmap[fromY][fromX];
    if (behind && !sim.elements[behind.Type()].Has(PROP_NEUTPENETRATE))
        return;
    place(behind, toX, toY);
    place(occupant, fromX, fromY);
}

/// The particle is about to share a pixel with the occupant.
void ParticleStep::Enter(MapCell occupant, int fromX, int fromY, int toX, int toY)
{
    Particle& other = sim.parts[occupant.Index()];
    const auto convertPhoton = [&](int into) {
        sim.ChangePartType(i, fromX, fromY, into);
        part.ctype = 0;
    };

    switch (occupant.Type()) {
    case QX_GLOW:
        if (part.type == QX_PHOT && other.life == 0 && sim.rng.Next() < Random::Max / 30) {
            other.life = 120;
            EmitGlowPhoton();
        }
        break;
    case QX_FILT:
        if (part.type == QX_PHOT)
            part.ctype = Filtered(part.ctype, other);
        else if (part.type == QX_BIZR || part.type == QX_BIZRG)
            part.ctype = FilterWavelengths(other.temp);
        break;
    case QX_GLAS:
        if (part.type == QX_NEUT && sim.rng.Next() < Random::Max / 10)
            EmitGlassPhoton();
        break;
    case QX_INVIS:
        if (part.type == QX_PHOT && std::abs(sim.PressureAt(toX, toY)) <= InvisibleOpensAt)
            convertPhoton(QX_NEUT);
        break;
    case QX_BIZR:
    case QX_BIZRG:
    case QX_BIZRS:
        if (part.type == QX_PHOT)
            convertPhoton(QX_ELEC);
        break;
    }
}
