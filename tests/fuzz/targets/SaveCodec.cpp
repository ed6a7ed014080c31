// The readers, the transforms and the writer alone, which try far more inputs than they could with a field to step.

#include "fuzz/BareSave.h"
#include "fuzz/Fuzz.h"
#include "simulation/save/CurrentFormat.h"

#include <algorithm>

namespace {

GameSave WrittenAndRead(const GameSave& save)
{
    return ReadDocument({.blockWidth = std::uint8_t(save.blockWidth), .blockHeight = std::uint8_t(save.blockHeight)},
                        WriteDocument(save));
}

} // namespace

void Fuzz(ByteView input)
{
    std::optional<BareSave> bare = BareSave::Read(input);
    if (!bare)
        return;
    GameSave& save = bare->save;

    const GameSave copy = WrittenAndRead(save);
    Require(copy.blockMap == save.blockMap, "walls were lost");
    Require(std::ssize(copy.particles) == std::ranges::count_if(save.particles, &Particle::type),
            "particles were lost");

    constexpr Matrix2D moves[] = {{1, 0, 0, 1}, {0, 1, -1, 0}, {-1, 0, 0, 1}, {1, 0, 0, -1}};
    const unsigned choice = ChoiceOf(input);
    save.Transform(moves[choice % std::size(moves)], {float(choice % 7) - 3, float(choice % 5) - 2});
    WrittenAndRead(save);
}
