#pragma once

#include "common/Bytes.h"

/// Tries one input. Each file in targets/ defines this; a crash, a hang or an exception that escapes is a finding.
void Fuzz(ByteView input);

/// Makes a finding of the input unless the condition holds.
void Require(bool condition, std::string_view complaint);

/// A number for choices that the input's own format leaves open, such as the display mode.
unsigned ChoiceOf(ByteView input);
