#pragma once

#include "fuzz/FuzzField.h"
#include "script/zel/Errors.h"
#include "script/zel/VirtualMachine.h"
#include "simulation/Simulation.h"

#include <ostream>

/// Takes the traces of the compiler and the loader, and drops them.
inline std::ostream noTrace(nullptr);

/// Loads a particle program and runs it for the first and the middle particle of the scene. Throws ProgramException.
inline void PlayProgram(ByteView image)
{
    PlayOnScene(ChoiceOf(image), [image](Simulation& sim) {
        zel::VirtualMachine machine(sim);
        machine.LoadProgram(image, noTrace);
        for (const int i : {0, SceneParticles / 2})
            machine.Run(i, sim.parts[i].PixelX(), sim.parts[i].PixelY());
    });
}
