// The image of a particle program, which need not come from the compiler: loaded and run.

#include "fuzz/FuzzProgram.h"

void Fuzz(ByteView input)
{
    try {
        PlayProgram(input);
    } catch (const zel::ProgramException&) {
    }
}
