#pragma once

#include "script/zel/Instruction.h"

#include <iosfwd>

class Simulation;

namespace zel {

/// Checks an image, fills in the simulation's element IDs and the offsets of particle properties, and decodes the
/// code; each step goes to the trace. Throws InvalidProgramException or UnresolvedValueException.
/// A property instruction of the result names a whole word inside a particle; no other operand is checked.
std::vector<Instruction> LoadImage(ByteView image, const Simulation& sim, std::ostream& trace);

} // namespace zel
