// Wireless: a spark beside one is heard in the next frame by all that share its channel. The temperature chooses the
// channel, and `tmp` shows it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

Step UpdateWifi(Simulation& sim, Self self)
{
    self->tmp = ChannelOf(self->temp);
    WirelessChannel& channel = sim.wireless[self->tmp];
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        const int type = neighbour.type;
        if (channel.current) {
            if (IsAnyOf(type, QX_PSCN, QX_NSCN, QX_INWR) && neighbour->life == 0)
                PutSpark(neighbour, type);
        } else if (type == QX_SPRK && neighbour->ctype != QX_NSCN && neighbour->life >= FreshSparkLife) {
            channel.next = 1;
            sim.wirelessCountdown = 2; // one step to be heard, and one to fall silent
        }
    }
    return Step::Continue;
}

/// The channels go once round the colour wheel.
Looks DrawWifi(GraphicsContext&, Particle& part, ParticleLook& look)
{
    const float phase = float(ToInt((part.temp - 73.15f) * 0.01f + 1)) * 0.0628f;
    const auto wave = [&](float shift) { return ToInt(std::sin(phase + shift) * 127 + 128); };
    look.SetColour(wave(0), wave(2), wave(4));
    look.pixelMode |= EFFECT_DBGLINES;
    return Looks::PerParticle;
}

} // namespace

Element_WIFI::Element_WIFI()
{
    Identifier = "DEFAULT_QX_WIFI";
    Name = "WIFI";
    Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
    Colour = 0x40A060;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighPressure = 15;
    HighPressureTransition = QX_BRMT;

    Update = UpdateWifi;
    Graphics = DrawWifi;
}
