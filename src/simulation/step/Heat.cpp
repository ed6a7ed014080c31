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
    // Gel conducts and convects as well as it is wet.
    const float wetness = type == QX_GEL ? 2.55f * float(part.tmp) : 1;
    if (element().Has(TYPE_LIQUID) && (type != QX_GEL || wetness > float(sim.rng.Between(1, 255))))
        Convect();

    const bool switchedOff = type == QX_HSWC && part.life != PowerOn;
    if (switchedOff || !(float(element().HeatConduct) * wetness > float(sim.rng.Below(250)))) {
        part.temp = ClampTemperature(part.temp);
        return true;
    }

    if (sim.ambientHeatEnabled && !element().Has(PROP_NOAMBHEAT)) {
        float& ambient = InCell(sim.air.ambientHeat);
        const float gained = ClampFloat(float((ambient - part.temp) * 0.04), -MAX_TEMP, MAX_TEMP);
        part.temp += gained;
        ambient -= gained;
    }
    return ChangeStateByTemperature(ConductHeat());
}

/// Warmth rises through a liquid, two pixels at a time.
void ParticleStep::Convect()
{
    const MapCell above = sim.pmap[y - 2][x];
    if (above.Type() == type && sim.parts[above.Index()].temp < part.temp)
        std::swap(sim.parts[above.Index()].temp, part.temp);
}

/// Gives the particle and all its conducting neighbours their mean temperature, and returns that.
float ParticleStep::ConductHeat()
{
    std::array<float*, 8> others;
    if (!otherNeighbours && type != QX_HSWC) {
        ForEachAround(sim.pmap, x, y, [&](int n, MapCell cell) { others[n] = &sim.parts[cell.Index()].temp; });
        return Equalise(others, 8);
    }

    // Who takes part is too irregular for branches: those who do not get a stand-in that adds nothing.
    float nobody = 0;
    int count = 0;
    ForEachAround(sim.pmap, x, y, [&](int n, MapCell cell) {
        const bool shares = SharesHeatWith(cell);
        float* const choices[] = {&nobody, &sim.parts[cell.Index()].temp};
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
    return (other != QX_NONE) & (sim.elements[other].HeatConduct != 0);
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
