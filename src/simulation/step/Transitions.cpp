// Melting, freezing, boiling, igniting and breaking: what a particle becomes beyond its element's thresholds.

#include "simulation/step/ParticleStep.h"

#include <cmath>

namespace {

// Both melting and setting compare with this, so tungsten at a steady temperature does not flip
// between the two.
constexpr float TungstenMeltingPoint = 3695;
constexpr float PlainLavaFreezingPoint = 973;

int FreshFlameLife(Random& rng)
{
    return rng.Between(120, 169);
}

/// What the lava of a broken or granular material sets into.
int SolidFormOf(int type)
{
    switch (type) {
    case QX_BRMT: return QX_BMTL;
    case QX_SAND:
    case QX_BGLA: return QX_GLAS;
    case QX_PQRT: return QX_QRTZ;
    default: return type;
    }
}

constexpr bool IsFrozen(int type)
{
    return type == QX_ICEI || type == QX_SNOW;
}

} // namespace

/// Changes the type that the particle has and is stepped as. False when that removed it.
bool ParticleStep::Become(int target)
{
    // `type` and `own` must change together: later phases take thresholds from `own` and pick
    // special cases by `type`.
    sim.ChangePartType(i, x, y, target);
    type = target;
    own = &sim.elements[target];
    return Alive();
}

bool ParticleStep::ChangeStateByTemperature(float kelvin)
{
    // The `ctype` of ice and snow is what they melt into.
    if (IsFrozen(type) && (!IsElementId(part.ctype) || !part.ctype || IsFrozen(part.ctype))) [[unlikely]]
        part.ctype = QX_WATR;

    // Pressure raises the boiling point, and the point of condensing with it.
    const float underPressure = kelvin - 2 * InCell(sim.air.pressure);
    // A quick test with whichever temperature lies further out; ThermalTarget decides which one
    // applies. At a pressure of 10, 380 K counts as 360, so a liquid that boils at 373 stays
    // liquid.
    if (std::max(kelvin, underPressure) > own->HighTemperature || std::min(kelvin, underPressure) < own->LowTemperature)
        if (const int target = ThermalTarget(kelvin, underPressure); IsElementId(target) && !ChangeState(target))
            return false;
    if (type == QX_LAVA) [[unlikely]]
        SettleLava();
    return true;
}

int ParticleStep::ThermalTarget(float kelvin, float underPressure)
{
    const auto turnsInto = [&](int state, int target) {
        return IsElementId(target) && sim.elements[target].State == state;
    };
    // Only a change between liquid and gas feels the pressure. SLTW and WTRV are named outright
    // because HotTarget and ColdTarget have cases of their own for them.
    const bool boils = (own->State == ST_LIQUID && turnsInto(ST_GAS, own->HighTemperatureTransition)) ||
                       type == QX_SLTW || type == QX_LNTG;
    const bool condenses =
        (own->State == ST_GAS && turnsInto(ST_LIQUID, own->LowTemperatureTransition)) || type == QX_WTRV;
    const float forHeating = boils ? underPressure : kelvin, forCooling = condenses ? underPressure : kelvin;

    // Heating is tried before cooling, and a temperature exactly at a threshold changes nothing.
    if (forHeating > own->HighTemperature && own->HighTemperatureTransition >= 0)
        return HotTarget(kelvin, forHeating);
    if (forCooling < own->LowTemperature && own->LowTemperatureTransition >= 0)
        return ColdTarget(kelvin);
    return NoTransition;
}

int ParticleStep::HotTarget(float kelvin, float effectiveKelvin)
{
    if (own->HighTemperatureTransition != SpecialTransition)
        return own->HighTemperatureTransition;

    switch (type) {
    case QX_ICEI:
    case QX_SNOW: {
        // What has frozen into this melts at its own freezing point; anything else as soon as the ice does.
        const Element& melt = sim.elements[part.ctype];
        // If the melt freezes into this type below 273.15 K, the ice stays frozen at exactly
        // 273.15 and melts above it.
        if (melt.LowTemperatureTransition == type && !(kelvin > melt.LowTemperature))
            return NoTransition;
        // Hands over the stored type and clears it, so that the melt does not go on naming itself.
        return std::exchange(part.ctype, QX_NONE);
    }
    case QX_SLTW: return sim.rng.OneIn(4) ? QX_SALT : QX_WTRV;
    case QX_BRMT:
        if (part.ctype == QX_TUNG) {
            if (!(effectiveKelvin > TungstenMeltingPoint))
                return NoTransition;
            // ChangeState derives the lava's `ctype` from `part.type`. Without this, the lava
            // would count as molten BMTL, the solid form of BRMT, and not as tungsten.
            part.type = QX_TUNG;
        }
        return QX_LAVA;
    default: return NoTransition;
    }
}

int ParticleStep::ColdTarget(float kelvin)
{
    if (own->LowTemperatureTransition != SpecialTransition)
        return own->LowTemperatureTransition;
    // Pressure has helped to decide whether vapour condenses, but the real temperature decides
    // what it becomes.
    if (type == QX_WTRV)
        return kelvin < 273 ? QX_RIME : QX_DSTW;
    return type == QX_LAVA ? CooledLavaTarget(kelvin) : NoTransition;
}

/// Lava sets into what it was melted from, which its `ctype` names.
int ParticleStep::CooledLavaTarget(float kelvin)
{
    const int source = part.ctype;
    if (!IsElementId(source) || !source || source == QX_LAVA)
        return kelvin < PlainLavaFreezingPoint ? QX_STNE : NoTransition;

    const Element& solid = sim.elements[source];
    // A source that melts into lava sets below its own melting point, any other below 973 K. If it
    // melts at 1700, its lava is still molten at 1700 and sets at 1699.
    const float freezingPoint =
        solid.HighTemperatureTransition == QX_LAVA ? solid.HighTemperature : PlainLavaFreezingPoint;
    // THRM sets into BMTL, so it also waits until it is too cold to melt that metal again. VIBR
    // and BVBR stay molten down to 273.15 K.
    const bool molten = source == QX_TUNG
                            ? kelvin > TungstenMeltingPoint
                            : kelvin >= freezingPoint ||
                                  (source == QX_THRM && kelvin >= sim.elements[QX_BMTL].HighTemperature) ||
                                  ((source == QX_VIBR || source == QX_BVBR) && kelvin >= 273.15f);
    if (molten)
        return NoTransition;

    part.ctype = QX_NONE;
    if (source == QX_THRM) {
        // In BMTL a `tmp` of 1 means rusty, so a count left over from the thermite could weaken
        // the metal.
        part.tmp = 0;
        return QX_BMTL;
    }
    if (source == QX_PLUT) {
        // Spent fuel goes on as plain lava.
        part.tmp = 0;
        // From the next exchange on, this lava takes the branch for lava without a source, and
        // sets into stone below 973 K.
        part.ctype = QX_LAVA;
        return NoTransition;
    }
    return source;
}

bool ParticleStep::ChangeState(int target)
{
    // What the particle was has to be noted before Become replaces `part.type`.
    if (target == QX_LAVA)
        part.ctype = SolidFormOf(part.type);
    else if (IsFrozen(target))
        part.ctype = part.type;
    if (target != QX_ICEI || type != QX_FRZW)
        part.life = 0;
    // Also before Become, while `own` is still the old element: only what was not yet a gas adds
    // pressure as it expands.
    if (sim.elements[target].State == ST_GAS && own->State != ST_GAS)
        InCell(sim.air.pressure) += 0.5f;

    if (!Become(target))
        return false;
    // Replaces the 0 set above, now that the particle is a flame.
    if (target == QX_FIRE || target == QX_PLSM || target == QX_CFLM)
        part.life = FreshFlameLife(sim.rng);
    return true;
}

/// Lava's `life` is its glow. Molten thermite and plutonium keep themselves hot for `tmp` more exchanges.
void ParticleStep::SettleLava()
{
    // 1400 K gives 100; 700 K or less gives 0, and 3500 K or more gives 400. The glow is taken
    // before the reheating below, which therefore shows an exchange later.
    part.life = ToInt(ClampFloat((part.temp - 700) * (1.0f / 7), 0, 400));
    if ((part.ctype == QX_THRM || part.ctype == QX_PLUT) && part.tmp > 0) {
        part.temp = part.ctype == QX_THRM ? 3500 : MAX_TEMP;
        part.tmp--;
    }
}

bool ParticleStep::ChangeStateByPressure()
{
    constexpr int SetOffByPressure = 0x2; // in Element::Explosive
    constexpr float DetonationPressure = 2.5f;

    float& pressure = InCell(sim.air.pressure);
    if (own->Explosive & SetOffByPressure && pressure > DetonationPressure) [[unlikely]] {
        part.life = sim.rng.Between(180, 259);
        // Has to precede Become, after which `own` is fire and the explosive's Flammable is out of
        // reach. A Flammable of 1000 adds 500 degrees to the temperature of fire.
        part.temp = ClampTemperature(float(own->Flammable / 2) + sim.elements[QX_FIRE].Temperature);
        if (!Become(QX_FIRE))
            return false;
        // `pressure` refers to the cell itself, so CrushedTarget below already sees this rise, and
        // judges the particle as fire.
        pressure += 0.25f;
    }

    const int target = CrushedTarget(pressure);
    if (!IsElementId(target)) [[likely]]
        return true;
    part.life = 0;
    if (!Become(target))
        return false;
    if (target == QX_FIRE)
        part.life = FreshFlameLife(sim.rng);
    return true;
}

/// The pull of Newtonian gravity crushes like four times as much pressure.
int ParticleStep::CrushedTarget(float pressure) const
{
    const auto crushedBy = [&](float load) -> int {
        if (own->HighPressureTransition != SpecialTransition)
            return own->HighPressureTransition;
        // At a load of 1.8, rusty metal breaks while sound metal holds until the load passes 2.5.
        const bool rusty = part.tmp == 1;
        return type == QX_BMTL && (load > 2.5f || (rusty && load > 1)) ? QX_BRMT : NoTransition;
    };

    const bool crushable = own->HighPressureTransition >= 0;
    // Pressure above the limit settles the matter, even when crushedBy answers NoTransition:
    // gravity is neither added to it nor tried after it.
    if (crushable && pressure > own->HighPressure)
        return crushedBy(pressure);
    if (own->LowPressureTransition >= 0 && pressure < own->LowPressure)
        return own->LowPressureTransition;
    if (crushable) {
        // The directions do not cancel out: fields of 0.5 and -0.2 make a load of 4 * 0.7 = 2.8.
        const float load = 4 * (std::abs(InCell(sim.gravity.fieldX)) + std::abs(InCell(sim.gravity.fieldY)));
        if (load > own->HighPressure)
            return crushedBy(load);
    }
    return NoTransition;
}
