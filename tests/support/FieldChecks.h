#pragma once

#include <cstdint>
#include <string>

class Simulation;

/// A digest of the particles, air, walls and figures. Equal fields give equal digests.
std::uint64_t StateHash(const Simulation& sim);

/// Brings the maps up to date, as a paused frame does, and then says what is wrong with the maps, the particle count
/// or the free list. Empty when all is well.
std::string BrokenInvariant(Simulation& sim);
