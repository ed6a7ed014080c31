// The source of a particle program: compiled, loaded and run.

#include "fuzz/FuzzProgram.h"
#include "script/zel/Parser.h"

void Fuzz(ByteView input)
{
    try {
        PlayProgram(zel::compiler::Parser(AsText(input), noTrace).Compile());
    } catch (const zel::InvalidProgramException&) {
        Require(false, "the loader refuses what the compiler made");
    } catch (const zel::ProgramException&) {
    }
}
