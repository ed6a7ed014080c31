#include "simulation/elements/electronics/Conduction.h"

#include "simulation/elements/electronics/Sparks.h"
#include "simulation/elements/force/Pipe.h"
#include "simulation/elements/powered/Power.h"

namespace {

/// NTCT conducts above this temperature and PTCT below it, in kelvin.
constexpr float SemiconductorThreshold = 373;
/// What a spark on METL heats semiconductors to.
constexpr float HeatedByMetal = 473;
/// The `life` at which a spark that arrived by an arc leaves its electrode.
constexpr int ArcDischargeLife = 5;

bool IsSilicon(int type)
{
    return type == QX_PSCN || type == QX_NSCN;
}

bool IsSemiconductor(int type)
{
    return type == QX_NTCT || type == QX_PTCT;
}

bool IsWater(int type)
{
    return type == QX_WATR || type == QX_SLTW;
}

/// Whether a semiconductor lets current through in its difficult direction: from PSCN, or to NSCN.
bool IsOpen(int semiconductor, float kelvin)
{
    return semiconductor == QX_NTCT ? kelvin > SemiconductorThreshold : kelvin < SemiconductorThreshold;
}

void SwitchOff(Particle& part)
{
    part.ctype = 0;
    part.life = PowerFading;
}

void ControlSpark(Self spark, int sender, const Neighbour& other)
{
    if (other->ctype == QX_SWCH && sender == QX_NSCN && !Insulated(spark, other)) {
        other.Become(QX_SWCH);
        SwitchOff(*other);
    } else if (IsSemiconductor(other->ctype) && sender == QX_METL && !Insulated(spark, other)) {
        other->temp = HeatedByMetal;
    }
}

void ControlSwitch(int sender, Particle& part)
{
    if (sender == QX_PSCN && part.life < PowerOn)
        part.life = PowerOn;
    else if (sender == QX_NSCN)
        SwitchOff(part);
}

void ControlCrystal(int sender, Particle& crystal)
{
    if (sender == QX_PSCN && crystal.tmp == CrystalDark)
        crystal.tmp = CrystalCharging;
    else if (sender == QX_NSCN && crystal.tmp == CrystalLit)
        crystal.tmp = CrystalDischarging;
}

void ControlPower(int sender, Particle& part)
{
    if (sender == QX_PSCN)
        part.life = PowerOn;
    else if (sender == QX_NSCN && part.life > PowerFading)
        part.life = PowerFading;
}

/// What a fresh spark does to a neighbour apart from sparking it. Returns whether it may go on to spark it.
bool Control(Simulation& sim, Self spark, int sender, const Neighbour& neighbour)
{
    switch (neighbour.type) {
    case QX_SPRK: ControlSpark(spark, sender, neighbour); return false;
    case QX_NTCT:
    case QX_PTCT:
    case QX_INWR:
        if (sender == QX_METL && !Insulated(spark, neighbour))
            neighbour->temp = HeatedByMetal;
        return true;
    case QX_SWCH:
        if (!Insulated(spark, neighbour))
            ControlSwitch(sender, *neighbour);
        return true;
    case QX_LCRY:
        if (std::abs(neighbour.dx) <= 1 && std::abs(neighbour.dy) <= 1)
            ControlCrystal(sender, *neighbour);
        return false;
    case QX_HSWC:
    case QX_PUMP:
    case QX_PBCN:
    case QX_GPMP: ControlPower(sender, *neighbour); return false;
    case QX_PPIP:
        if (spark->life == FreshSparkLife && !Insulated(spark, neighbour))
            FloodTrigger(sim, neighbour.x, neighbour.y, sender);
        return false;
    default: return true;
    }
}

/// The receiver's say, where the sender leaves the choice to it.
bool Accepts(const Neighbour& receiver, int sender)
{
    switch (receiver.type) {
    case QX_NBLE: return receiver->tmp != 1;
    case QX_INST: return sender == QX_PSCN;
    case QX_QRTZ:
        return (sender == QX_METL || IsSilicon(sender)) && (receiver->temp < 173.15f || receiver.Pressure() > 8);
    case QX_INWR: return IsSilicon(sender);
    case QX_NTCT:
    case QX_PTCT: return sender == QX_NSCN || (sender == QX_PSCN && IsOpen(receiver.type, receiver->temp));
    case QX_PSCN: return sender != QX_NSCN;
    default: return true;
    }
}

/// Whether current may flow from the one kind of conductor into the other.
bool Connects(Self spark, int sender, const Neighbour& receiver)
{
    const int type = receiver.type;
    if (type == sender && type != QX_INST)
        return true;
    switch (sender) {
    case QX_SWCH:
        return !IsSilicon(type) && !IsWater(type) && !IsSemiconductor(type) && type != QX_INWR &&
               Accepts(receiver, sender);
    case QX_INWR: return IsSilicon(type);
    case QX_INST: return type == QX_NSCN;
    case QX_NTCT:
    case QX_PTCT: return type == QX_PSCN || (type == QX_NSCN && IsOpen(sender, spark->temp));
    case QX_ETRD: return IsAnyOf(type, QX_METL, QX_BMTL, QX_BRMT, QX_RBDM, QX_LRBD, QX_PSCN, QX_NSCN);
    default: return Accepts(receiver, sender);
    }
}

bool Reaches(Self spark, int sender, const Neighbour& neighbour)
{
    if (!neighbour.element().Has(PROP_CONDUCTS) && neighbour.type != QX_QRTZ && neighbour.type != QX_INST)
        return false;
    if (InCorner(neighbour) && neighbour.type != QX_SWCH && sender != QX_SWCH)
        return false;
    return Connects(spark, sender, neighbour) && !Insulated(spark, neighbour);
}

/// Sparks an idle conductor.
void Deliver(Simulation& sim, Self spark, const Neighbour& receiver)
{
    if (IsWater(receiver.type)) {
        if (spark->life < FreshSparkLife)
            PutSpark(receiver, receiver.type, receiver.type == QX_WATR ? 6 : 5);
    } else if (receiver.type == QX_INST) {
        sim.FloodInstSpark(receiver.x, receiver.y);
    } else if (receiver.type == QX_QRTZ) {
        PutSpark(receiver, QX_QRTZ); // no conductor in CreatePart's eyes
    } else {
        sim.CreatePart(PlaceNormally, receiver.x, receiver.y, QX_SPRK); // which also warms the resistive metals
    }
}

/// The far end of an arc hands its spark to the first conductor in reach, idle or not.
void DischargeElectrode(Self spark)
{
    for (const Neighbour neighbour : spark.Neighbours<2>()) {
        if (Reaches(spark, QX_ETRD, neighbour)) {
            RestElectrode(spark);
            PutSpark(neighbour, neighbour.type);
            return;
        }
    }
}

} // namespace

void PassSparkOn(Simulation& sim, Self spark, int conductor)
{
    if (spark->life <= FreshSparkLife) {
        for (const Neighbour neighbour : spark.NeighboursWhere<2>([](int type) { return type != QX_NONE; }))
            if (neighbour && Control(sim, spark, conductor, neighbour) && neighbour->life == 0 &&
                Reaches(spark, conductor, neighbour))
                Deliver(sim, spark, neighbour);
    } else if (conductor == QX_ETRD && spark->life == ArcDischargeLife) {
        DischargeElectrode(spark);
    }
}

void RestElectrode(Self spark)
{
    spark.Become(QX_ETRD);
    spark->ctype = 0;
    spark->life = 20;
}
