#pragma once

// How STOR and pipes keep a particle inside their own: its temperature in `temp`, its `life` in `tmp2`, and its `tmp`
// and `ctype` as floats in `pressureHistory`. Its type goes in the holder's `tmp`, which is left to the holder.

#include "simulation/ParticleRef.h"

/// Takes the particle off the field and into the holder.
inline void LoadCargo(Particle& holder, const Neighbour& cargo)
{
    if (cargo.type == QX_SOAP)
        cargo.sim->DetachSoap(cargo.index);
    holder.temp = cargo->temp;
    holder.tmp2 = cargo->life;
    holder.pressureHistory[0] = float(cargo->tmp);
    holder.pressureHistory[1] = float(cargo->ctype);
    cargo.Kill();
}

/// Gives `part` the fields that the holder has kept.
inline void RestoreCargo(const Particle& holder, Particle& part)
{
    part.temp = holder.temp;
    part.life = holder.tmp2;
    if (part.type != QX_FIGH) // a fighter keeps the record just handed out: its old one may be another's by now
        part.tmp = ToInt(holder.pressureHistory[0]);
    part.ctype = ToInt(holder.pressureHistory[1]);
}

inline void CopyCargo(const Particle& from, Particle& to)
{
    to.temp = from.temp;
    to.tmp2 = from.tmp2;
    to.pressureHistory[0] = from.pressureHistory[0];
    to.pressureHistory[1] = from.pressureHistory[1];
}

/// The frames for which a STOR takes nothing in after a release.
constexpr int StoreRestLife = 10;

/// Lets a STOR's particle out at the first pixel with room, trying those below it first. Without room it stays in.
inline void ReleaseStored(const ParticleRef& store)
{
    for (const int dy : {1, 0, -1}) {
        for (const int dx : {0, 1, -1}) {
            if (Particle* released = store.sim->Spawn(store.x + dx, store.y + dy, store->tmp)) {
                RestoreCargo(*store, *released);
                store->life = StoreRestLife;
                store->tmp = QX_NONE;
                return;
            }
        }
    }
}
