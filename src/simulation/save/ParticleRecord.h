#pragma once

// One particle in the current format: its type, a descriptor, and the fields that the descriptor announces. The
// position is kept elsewhere; `flags` and `pressureHistory` are not kept.

#include "common/Bytes.h"
#include "simulation/Particle.h"

constexpr std::size_t ShortestRecord = 4;
constexpr std::size_t LongestRecord = 23;

/// Needs room for the longest record. Returns the end of what was written.
std::uint8_t* WriteRecord(const Particle& part, std::uint8_t* out);

/// Takes one record off the front of `records` into a cleared particle. False when the record is cut short.
bool ReadRecord(ByteView& records, Particle& part);
