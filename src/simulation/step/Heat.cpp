// The heat that a particle exchanges with the air and with its neighbours.

#include "simulation/step/ParticleStep.h"

namespace {

/// Filters and what passes through them leave each other's temperature alone, since that sets the filter's colour.
/// So do electrons and the deuterium that swallows them.
bool Insulated(int type, int other)
{
    const auto takesColour = [](int t) { return t == QX_BIZR || t == QX_BIZRG || t == QX_BRAY; };
    switch (other) {
    case QX_FILT: return type == QX_PHOT || takesColour(type);
    case QX_DEUT: return type == QX_ELEC;
    case QX_ELEC: return type == QX_DEUT;
    default: return type == QX_FILT && takesColour(other);
    }
}

/// The neighbours for which their HeatConduct is not the whole answer.
constexpr ElementSet ConductsConditionally = {QX_HSWC, QX_FILT, QX_DEUT, QX_ELEC, QX_BIZR, QX_BIZRG, QX_BRAY};

} // namespace

bool ParticleStep::ExchangeHeat()
{
    if (!MayConduct()) {
        part.temp = ClampTemperature(part.temp);
        return true;
    }

    if (sim.ambientHeatEnabled && !own->Has(PROP_NOAMBHEAT)) {
        float& ambient = InCell(sim.air.ambientHeat);
        const float gained = ClampFloat(float((ambient - part.temp) * 0.04), -MAX_TEMP, MAX_TEMP);
        part.temp += gained;
        ambient -= gained;
    }
    return ChangeStateByTemperature(ConductHeat());
}

/// Lets a liquid convect, and draws whether the particle conducts in this frame.
bool ParticleStep::MayConduct()
{
    constexpr int Surely = 250;
    if (type == QX_GEL) [[unlikely]] {
        // Gel does both as well as it is wet.
        const float wetness = 2.55f * float(part.tmp);
        if (own->Has(TYPE_LIQUID) && wetness > float(sim.rng.Between(1, 255)))
            Convect();
        return float(own->HeatConduct) * wetness > float(sim.rng.Below(Surely));
    }
    if (own->Has(TYPE_LIQUID))
        Convect();
    return (type != QX_HSWC || part.life == PowerOn) && sim.rng.Chance(own->HeatConduct, Surely);
}

/// Warmth rises through a liquid, two pixels at a time.
void ParticleStep::Convect()
{
    const MapCell above = around.At(0, -2);
    if (above.Type() != type)
        return;
    float& upper = sim.PartOf(above).temp;
    const float wasUpper = upper, wasLower = part.temp;
    upper = wasUpper < wasLower ? wasLower : wasUpper;
    part.temp = wasUpper < wasLower ? wasUpper : wasLower;
}

/// Gives the particle and all its conducting neighbours their mean temperature, and returns that.
float ParticleStep::ConductHeat()
{
    return around.AllAlike() && type != QX_HSWC ? ConductHeatAmongAlike() : ConductHeatAmongOthers();
}

float ParticleStep::ConductHeatAmongAlike()
{
    std::array<float*, 8> others;
    around.ForEach([&](int n, MapCell cell) { others[n] = &sim.PartOf(cell).temp; });
    return Equalise(others, 8);
}

[[gnu::flatten]] float ParticleStep::ConductHeatAmongOthers()
{
    // Who takes part is too irregular for branches: those who do not get a stand-in that adds nothing.
    std::array<float*, 8> others;
    float nobody = 0;
    float* choices[2] = {&nobody};
    int count = 0;
    around.ForEach([&](int n, MapCell cell) {
        const bool shares = SharesHeatWith(cell);
        choices[true] = &sim.PartOf(cell).temp;
        others[n] = choices[shares];
        count += shares;
    });
    return Equalise(others, count);
}

bool ParticleStep::SharesHeatWith(MapCell neighbour) const
{
    const int other = neighbour.Type();
    if (ConductsConditionally(other)) [[unlikely]]
        if (Insulated(type, other) || (other == QX_HSWC && sim.parts[neighbour.Index()].life != PowerOn))
            return false;
    return other * sim.elements[other].HeatConduct != 0; // neither empty nor an insulator
}

float ParticleStep::Equalise(const std::array<float*, 8>& others, int count)
{
    float sum = 0;
#pragma GCC unroll 8
    for (const float* kelvin : others)
        sum += *kelvin;
    const float mean = ClampTemperature((sum + part.temp) / float(count + 1));
    part.temp = mean;
#pragma GCC unroll 8
    for (float* kelvin : others)
        *kelvin = mean;
    return mean;
}
