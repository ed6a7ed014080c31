// Making, changing and removing particles, with the maps, the free list and the figures kept in step.

#include "simulation/ElementTraits.h"
#include "simulation/Shapes.h"
#include "simulation/Simulation.h"
#include "simulation/Soap.h"

namespace {

/// The metals that a spark warms.
constexpr bool HasResistance(int type)
{
    // No comment needed beyond the list: membership matters only to SparkConductor, which adds the
    // heat.
    return type == QX_METL || type == QX_BMTL || type == QX_BRMT || type == QX_PSCN || type == QX_NSCN ||
           type == QX_ETRD || type == QX_NBLE || type == QX_IRON;
}

/// Raises the pressure of the pixel's cell and of those right of and below it.
void BlowAir(Simulation& sim, int x, int y)
{
    // Added once per cell. Offsets of 0 and CELL reach a block of two by two cells, and at the
    // right or bottom border those outside the field are skipped.
    constexpr float Puff = 0.03f;
    for (const int dx : {0, CELL})
        for (const int dy : {0, CELL})
            if (InField(x + dx, y + dy))
                sim.PressureAt(x + dx, y + dy) += Puff;
}

} // namespace

// `placement` is either a slot to overwrite or one of the Place modes, which ask MayPlace and then
// take a free slot. Returns the slot of the particle made or changed, or -1. A -1 does not mean
// that nothing happened: air has blown, and drawing may have altered the occupant.
int Simulation::CreatePart(int placement, int x, int y, int typeWithVariant)
{
    const int type = ElementPart(typeWithVariant), variant = VariantPart(typeWithVariant);
    const Element& element = elements[type];
    if (!InField(x, y) || !element.Enabled || (type == QX_LIFE && variant < 0))
        return -1;
    if (typeWithVariant == QX_AIR) {
        BlowAir(*this, x, y);
        return -1;
    }
    if (type == QX_SPRK)
        return SparkConductor(placement, x, y);
    // Only one spawn point of each kind may exist, which is why the count is raised at once below
    // and not left to the next recount.
    if ((type == QX_SPAWN || type == QX_SPAWN2) && elementCounts[type])
        return -1;

    int i = placement;
    if (IsSlot(placement)) {
        // A particle whose type a script changed may still be named by both maps.
        if (const auto [oldX, oldY] = parts[i].Rounded(); InField(oldX, oldY)) {
            if (pmap[oldY][oldX].Index() == i)
                pmap[oldY][oldX] = {};
            if (photons[oldY][oldX].Index() == i)
                photons[oldY][oldX] = {};
        }
        // Must come before the slot is overwritten, because the ties are found through the old
        // type and fields.
        ReleaseTies(i);
        // A slot given by number may lie beyond the last active one, and the passes over the
        // particles stop there.
        lastActiveIndex = std::max(lastActiveIndex, i);
    } else if (!MayPlace(placement, x, y, typeWithVariant) || (i = AllocateSlot()) < 0) {
        return -1;
    }

    Particle& part = parts[i];
    // Every field not named here becomes 0, so nothing of the slot's former particle survives.
    part = {.type = type, .x = float(x), .y = float(y), .temp = element.Temperature};
    if (!SetInitialValues(i, placement, variant)) {
        part.type = QX_NONE; // the next frame puts the slot back on the free list
        return -1;
    }
    // These skip the maps, the shading and the count below.
    if (type == QX_FIGH || type == QX_NONE)
        return i;

    // Figures enter the map with the next frame, which leaves this pixel to their spawn point.
    mapsBlank = false;
    if (element.Has(TYPE_ENERGY))
        photons[y][x] = {i, type};
    else if (!IsFigure(type))
        pmap[y][x] = {i, type};
    if (prettyPowders && element.Has(TYPE_PART))
        ShadePowder(part);
    elementCounts[type]++;
    return i;
}

// Creates no particle: the conductor already on the pixel turns into the spark and keeps its slot.
// Its own type is kept in `ctype`.
int Simulation::SparkConductor(int placement, int x, int y)
{
    constexpr float HottestByCurrent = 663;

    const int type = pmap[y][x].Type(), i = pmap[y][x].Index();
    Particle& part = parts[i];
    if (type == QX_WIRE) {
        part.ctype = 1; // an electron's head
        return i;
    }
    // A conductor whose `life` is not 0 refuses the spark. QX_INST is accepted even without the
    // conducting property.
    if (!type || (type != QX_INST && !elements[type].Has(PROP_CONDUCTS)) || part.life != 0)
        return -1;
    if (type == QX_INST && placement == PlaceByDrawing) {
        FloodInstSpark(x, y);
        return i;
    }

    part.type = QX_SPRK;
    part.ctype = type;
    part.life = NewSparkLife;
    // The map repeats the type, so it has to change along with the particle.
    pmap[y][x] = {i, QX_SPRK};
    mapsBlank = false;
    // The limit is tested before the heat is added: a metal at 662 goes to 672 and gets no more
    // after that.
    if (part.temp < HottestByCurrent && !legacyEnable && HasResistance(type))
        part.temp += 10;
    return i;
}

// Asked only when no slot was named. PlaceForced passes without a look at the pixel, and an
// unknown mode is refused.
bool Simulation::MayPlace(int placement, int x, int y, int typeWithVariant)
{
    const int type = ElementPart(typeWithVariant);
    const MapCell occupant = pmap[y][x];
    switch (placement) {
    case PlaceNormally:
        if (IsFigure(type))
            return true;
        // A rule of Swap is not enough here, since a new particle has no old pixel to give the
        // occupant in exchange.
        if (occupant)
            return MoveKindAt(type, x, y) == Move::Enter || occupant.Type() == QX_SPAWN || occupant.Type() == QX_SPAWN2;
        // On an empty pixel the table's usual rule is Swap, so anything but Blocked will do.
        return !WallAt(x, y) || MoveKindAt(type, x, y) != Move::Blocked;
    case PlaceByDrawing:
        if (occupant) {
            // The drawing is spent on the occupant, so the answer is false and no slot is taken.
            DrawOnto(parts[occupant.Index()], occupant.Type(), typeWithVariant);
            return false;
        }
        // Drawing puts no second energy particle on a pixel, though matter may be drawn where one
        // is passing.
        return !WallBlocks(x, y, type) && !(photons[y][x] && elements[type].Has(TYPE_ENERGY));
    default: return placement == PlaceForced;
    }
}

/// Cloners, detectors and the like learn the type that is drawn over them.
void Simulation::DrawOnto(Particle& occupant, int occupantType, int typeWithVariant)
{
    const int type = ElementPart(typeWithVariant), variant = VariantPart(typeWithVariant);
    const Element& element = elements[type];
    const bool hasLifeVariant = type == QX_LIFE && IsLifeType(variant);
    const bool isPoweredCloner = occupantType == QX_PCLN || occupantType == QX_PBCN;
    const bool copies = elements[occupantType].Has(PROP_DRAWONCTYPE) ||
                        (occupantType == QX_STOR && !element.Has(TYPE_SOLID)) ||
                        (isPoweredCloner && type != QX_PSCN && type != QX_NSCN);

    // An element that may not be copied falls through to the cases below instead of ending here.
    if (copies && !element.Has(PROP_NOCTYPEDRAW)) {
        occupant.ctype = type;
        if (hasLifeVariant && occupantType != QX_STOR)
            occupant.tmp = variant;
    } else if (occupantType == type) {
        // Tested before the detector's case, so a detector drawn over a detector does not learn
        // its own type.
        return;
    } else if (occupantType == QX_DTEC || (occupantType == QX_PSTN && type != QX_FRME)) {
        occupant.ctype = type;
        if (hasLifeVariant && occupantType == QX_DTEC)
            occupant.tmp = variant;
    } else if (occupantType == QX_CRAY) {
        occupant.ctype = type;
        occupant.temp = element.Temperature;
        if (hasLifeVariant)
            occupant.tmp2 = variant;
    }
}

int Simulation::AllocateSlot()
{
    // The list runs through the `life` of dead particles, which element code and scripts can overwrite; and a slot
    // that is reused by number is still on it. So the head is checked before it is trusted.
    while (!IsSlot(freeListHead) || parts[freeListHead].type) {
        // Head -1 with untouched slots left is only a stale list, which relinking mends. With none
        // left the field is full.
        if (freeListHead == -1 && lastActiveIndex == NPART - 1)
            return -1;
        // The head is in use after all. Raising the last active index makes the relinking walk
        // over it; otherwise the same slot could come up as the head again.
        if (IsSlot(freeListHead))
            lastActiveIndex = std::max(lastActiveIndex, freeListHead);
        RelinkFreeList();
    }

    const int i = freeListHead;
    // Slots past the last active one are not linked through `life`; they simply follow one
    // another. With 9 as the last active and 10 as the head, 10 is taken and 11 becomes the head.
    if (i > lastActiveIndex) {
        lastActiveIndex = i;
        freeListHead = IsSlot(i + 1) ? i + 1 : -1;
    } else {
        freeListHead = parts[i].life;
    }
    return i;
}

// Walks downwards so that the lowest free slot ends up first. With 4 as the last active slot and 1
// and 3 free, the list becomes 1, 3, 5, and from 5 on the slots are untouched.
void Simulation::RelinkFreeList()
{
    freeListHead = IsSlot(lastActiveIndex + 1) ? lastActiveIndex + 1 : -1;
    for (int i = lastActiveIndex; i >= 0; i--)
        if (!parts[i].type) {
            parts[i].life = freeListHead;
            freeListHead = i;
        }
}

void Simulation::KillPart(int i)
{
    if (!IsSlot(i))
        return;
    Particle& part = parts[i];
    if (InField(part.PixelX(), part.PixelY()))
        Unmap(i, part.PixelX(), part.PixelY());
    // A free slot must not be pushed again: if it were the head, its link would name itself.
    if (!part.type)
        return;

    // The type may be any number, and the count may already be 0.
    if (IsElementId(part.type) && elementCounts[part.type])
        elementCounts[part.type]--;
    // Needs the type, so it precedes the clearing.
    ReleaseTies(i);
    part.type = QX_NONE;
    part.life = freeListHead;
    freeListHead = i;
}

// Keeps the slot and the other fields. A valid id that no particle can have removes the particle
// instead.
void Simulation::ChangePartType(int i, int x, int y, int type)
{
    if (!InField(x, y) || !IsElementId(type) || !IsSlot(i) || !parts[i].type)
        return;
    if (!IsParticleType(type)) {
        KillPart(i);
        return;
    }

    ReleaseTies(i);
    parts[i].type = type;
    const bool isEnergy = elements[type].Has(TYPE_ENERGY);
    (isEnergy ? photons : pmap)[y][x] = {i, type};
    mapsBlank = false;
    // A change between matter and energy moves the particle to the other map. An entry there that
    // names another particle stays.
    if (MapCell& other = (isEnergy ? pmap : photons)[y][x]; other.Index() == i)
        other = {};
}

// Undoes what others hold about a particle that is about to lose its type. The caller must then
// replace the type, for a second call would count a fighter off twice.
void Simulation::ReleaseTies(int i)
{
    switch (parts[i].type) {
    case QX_STKM: player.present = false; break;
    case QX_STKM2: player2.present = false; break;
    case QX_FIGH:
        FighterOf(parts[i]).present = false;
        fighterCount--;
        break;
    case QX_SOAP: DetachSoap(i); break;
    }
}

// Soap forms a chain: the flags in `ctype` tell whether `tmp` names the next bubble and `tmp2` the
// previous one. Both neighbours drop their flag pointing here, so neither follows a link to a slot
// that is reused.
void Simulation::DetachSoap(int i)
{
    Particle& soap = parts[i];
    if (Particle* next = soap.ctype & SOAP_NEXT ? LinkedParticle(soap.tmp, QX_SOAP) : nullptr)
        next->ctype &= ~SOAP_PREVIOUS;
    if (Particle* previous = soap.ctype & SOAP_PREVIOUS ? LinkedParticle(soap.tmp2, QX_SOAP) : nullptr)
        previous->ctype &= ~SOAP_NEXT;
    soap.ctype = 0;
}

void Simulation::DeletePartAt(int x, int y)
{
    // Energy goes first; matter beneath it stays until another call.
    if (const MapCell cell = EnergyAt(x, y) ? photons[y][x] : MatterAt(x, y))
        KillPart(cell.Index());
}

void Simulation::ClearArea(int x, int y, int width, int height)
{
    if (width < 0 || height < 0)
        return;
    // Added as double, because the sum of two large ints could overflow.
    const auto farEdge = [](int start, int length) { return ToInt(double(start) + length); };
    const int right = farEdge(x, width), bottom = farEdge(y, height);

    ForEachInBox(x, y, right, bottom, [&](int px, int py) {
        CreateWall(px, py, WL_NONE);
        electricityMap[py / CELL][px / CELL] = 0;
        DeletePartAt(px, py);
    });
    // The far edges are included: with x 10 and width 5, a sign at 15 goes too. Signs without text
    // stay.
    std::erase_if(signs, [&](const Sign& sign) {
        return !sign.text.empty() && sign.x >= x && sign.x <= right && sign.y >= y && sign.y <= bottom;
    });
}
