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
    std::array<float*, 8> shared;
    int count = 0;
    float sum = 0;
    for (const MapCell cell : around) {
        const int other = cell.Type();
        Particle& neighbour = sim.parts[cell.Index()];
        if (!other || !sim.elements[other].HeatConduct || (other == QX_HSWC && neighbour.life != PowerOn) ||
            Insulated(type, other))
            continue;
        sum += neighbour.temp;
        shared[count++] = &neighbour.temp;
    }

    const float mean = ClampTemperature((sum + part.temp) / float(count + 1));
    part.temp = mean;
    for (int k = 0; k < count; k++)
        *shared[k] = mean;
    return mean;
}
