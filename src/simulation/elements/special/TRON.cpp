// Tron: a light trail that steers around obstacles. Its head moves by making a new head and staying behind as a
// segment. `tmp` holds the flags, the direction and the hue, and `tmp2` the length of the trail. `life` is the time
// that a segment has left; in the head it counts up to the next growth. `ctype` is only handed on.

#include "common/ColourSpace.h"
#include "graphics/Pixel.h"
#include "simulation/ElementTraits.h"
#include "simulation/elements/Elements.h"

namespace {

// Bits of `tmp`
constexpr int IsHead = 0x1;
constexpr int NeverGrows = 0x2;
constexpr int Waits = 0x4; ///< a head that the particle pass has yet to reach in the frame that made it
constexpr int NeverFades = 0x8;
constexpr int Crashed = 0x10;
constexpr int DirectionShift = 5;
constexpr int ColourShift = 11, ColourCount = 32; ///< the top five bits of the hue
constexpr int ColourBits = (ColourCount - 1) << ColourShift;
constexpr int NeverWanders = 0x10000;

/// Clockwise from the left.
constexpr struct {
    int dx, dy;
} directions[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

int Turned(int direction, int quarters)
{
    return (direction + quarters) % 4;
}

/// The entries beyond the hue circle repeat the last one on it.
const std::array<Pixel, ColourCount> tronColours = [] {
    std::array<Pixel, ColourCount> colours;
    int red = 0, green = 0, blue = 0;
    for (int i = 0; i < ColourCount; i++) {
        HsvToRgb(16 * i, 255, 255, &red, &green, &blue);
        colours[i] = MakePixel(red, green, blue);
    }
    return colours;
}();

/// Whether a head could enter the pixel `frames` from now.
bool WillBeFree(const Simulation& sim, int x, int y, int frames)
{
    if (!InInnerField(x, y) || x == CELL || y == CELL || sim.WallAt(x, y))
        return false;
    const MapCell cell = sim.pmap[y][x];
    const Particle& part = sim.parts[cell.Index()];
    if (!cell || (cell.Type() == QX_SWCH && part.life >= PowerOn) || (cell.Type() == QX_INVIS && part.tmp == 1))
        return true;
    const Element& element = sim.elements[cell.Type()];
    const bool expires = (element.Has(PROP_LIFE_KILL_DEC) && part.life > 0) ||
                         (element.Has(PROP_LIFE_DEC) && element.Has(PROP_LIFE_KILL));
    return expires && part.life < frames;
}

/// Counts the free pixels in a wedge ahead, as far as the trail is long.
int Seek(const Simulation& sim, Self head, int direction)
{
    const auto [dx, dy] = directions[direction];
    const int length = head->tmp2;
    int score = 0;
    for (int ahead = 0; ahead < length; ahead++) {
        const int x = head.x + (ahead + 1) * dx, y = head.y + (ahead + 1) * dy;
        if (!WillBeFree(sim, x, y, ahead))
            break;
        score++;
        for (const int side : {-1, 1})
            for (int aside = 1; ahead + aside < length - 1; aside++) {
                if (!WillBeFree(sim, x + side * aside * dy, y + side * aside * dx, ahead + aside))
                    break;
                score++;
            }
    }
    return score;
}

int Steer(Simulation& sim, Self head)
{
    const bool wanders = !(head->tmp & NeverWanders);
    const int heading = head->tmp >> DirectionShift & 3;
    const int whim = sim.rng.Below(340);
    const int wanted = wanders && (whim == 1 || whim == 3) ? Turned(heading, whim) : heading;
    const int room = Seek(sim, head, wanted);
    if (room >= head->tmp2)
        return wanted;

    int first = heading, second = Turned(wanted, 2);
    if (wanted == heading) {
        first = Turned(heading, wanders ? 1 + 2 * sim.rng.Below(2) : 1);
        second = Turned(first, 2);
    }
    const int firstRoom = Seek(sim, head, first), secondRoom = Seek(sim, head, second);
    if (secondRoom > std::max(room, firstRoom))
        return second;
    return firstRoom > room ? first : wanted;
}

void HandOver(Self head, int slot, int direction)
{
    constexpr int GrowsAtAge = 100;
    if (head->life >= GrowsAtAge) {
        if (!(head->tmp & NeverGrows))
            head->tmp2++;
        head->life = 5;
    }
    Particle& next = head.sim->parts[slot];
    next.tmp =
        (head->tmp & (NeverGrows | NeverFades | ColourBits | NeverWanders)) | IsHead | direction << DirectionShift;
    if (slot > head.index)
        next.tmp |= Waits;
    next.ctype = head->ctype;
    next.tmp2 = head->tmp2;
    next.life = head->life + 2; // the particle pass takes one away again
}

void Advance(Simulation& sim, Self head)
{
    const int direction = Steer(sim, head);
    const auto [dx, dy] = directions[direction];
    if (const int slot = sim.CreatePart(PlaceNormally, head.x + dx, head.y + dy, QX_TRON); slot >= 0)
        HandOver(head, slot, direction);
    else
        head->tmp |= Crashed;
    head->tmp &= NeverFades | Crashed | ColourBits;
    head->life = head->tmp2;
}

Step UpdateTron(Simulation& sim, Self self)
{
    if (self->tmp & Waits)
        self->tmp &= ~Waits;
    else if (self->tmp & IsHead)
        Advance(sim, self);
    else if (self->tmp & NeverFades)
        self->life++;
    return Step::Continue;
}

Looks DrawTron(GraphicsContext&, Particle& part, ParticleLook& look)
{
    look.SetColour(tronColours[(part.tmp & ColourBits) >> ColourShift]);
    if (part.tmp & Crashed) {
        look.pixelMode |= FIRE_ADD | PMODE_FLARE;
        look.SetFire(255, look.colR, look.colG, look.colB);
    }
    if (part.tmp & IsHead) {
        look.pixelMode |= PMODE_GLOW;
    } else if (part.life < part.tmp2) {
        look.pixelMode = (look.pixelMode & ~PMODE_FLAT) | PMODE_BLEND;
        look.colA = ToInt(float(part.life) / float(part.tmp2) * 255);
    }
    return Looks::PerParticle;
}

} // namespace

Element_TRON::Element_TRON()
{
    Identifier = "DEFAULT_QX_TRON";
    Name = "TRON";
    Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
    Colour = 0xA9FF00;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 0;
    HeatConduct = 40;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateTron;
    Graphics = DrawTron;
}
