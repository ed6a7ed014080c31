#pragma once

#include <optional>
#include <string>

/// The path of the running program; nothing when the system does not tell.
std::optional<std::string> GetExecutablePath();

/// Hands the URI to the desktop's opener, as one argument and without a shell, and returns at once.
void OpenUri(const std::string& uri);

/// Makes the calling thread treat denormal numbers as zero. The simulation's results depend on it, so every thread
/// that steps a field calls this first.
void FlushDenormalsToZero();

/// Gives the calling thread a second stack, on which a signal can be handled when the first is used up. Every
/// worker calls this as it starts, so that its overflow reaches the fault screen like any other fault.
void ReserveSignalStack();
