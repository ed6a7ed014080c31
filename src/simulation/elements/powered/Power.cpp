/*
 * Moves the on, off and fading states through blocks of powered particles. With PushPower a lit
 * particle writes to its neighbours, switching on those that are off; with PullPower a particle
 * reads its neighbours and changes only itself. Both work through `life`, and need a call every
 * frame for the fade to finish.
 */
#include "simulation/elements/powered/Power.h"

#include "simulation/elements/electronics/Sparks.h"

bool PushPower(Self self, int element)
{
    if (self->life != PowerOn) {
        SettlePower(*self);
        return false;
    }
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (neighbour.type != element)
            continue;
        // The loop carries on after this, and true is still returned, so the caller acts for one
        // last frame.
        if (IsFading(*neighbour))
            self->life = PowerFading;
        else if (neighbour->life == 0)
            neighbour->life = PowerOn;
    }
    return true;
}

void PullPower(Self self, int element)
{
    // Settling comes first, so a state taken on below is not counted down in the same frame.
    SettlePower(*self);
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (IsFreshSpark(neighbour)) {
            if (neighbour->ctype == QX_PSCN)
                self->life = PowerOn;
            else if (neighbour->ctype == QX_NSCN)
                self->life = PowerFading;
        } else if (neighbour.type == element) {
            // Only a steady particle follows its kind. One that is still fading ignores lit
            // neighbours until it reaches 0, so they cannot relight it halfway.
            if (self->life == PowerOn && IsFading(*neighbour))
                self->life = PowerFading;
            else if (self->life == 0 && neighbour->life == PowerOn)
                self->life = PowerOn;
        }
    }
}
