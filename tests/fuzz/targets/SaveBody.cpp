// The body of a save of any format, compressed after it has been mutated.

#include "common/Random.h"
#include "fuzz/BareSave.h"
#include "fuzz/FuzzField.h"
#include "simulation/ElementIds.h"
#include "simulation/save/CurrentFormat.h"

#include <algorithm>
#include <climits>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// Mostly a small state or an element's ID; sometimes a limit, or anything at all.
int AnyField(Random& dice)
{
    constexpr int Limits[] = {-1, 255, 256, 0xFFFF, NPART, INT_MAX, INT_MIN};
    switch (dice.Below(8)) {
    case 0: return Limits[dice.Below(std::size(Limits))];
    case 1: return dice.Below(0x10000) * 0x10000 + dice.Below(0x10000);
    case 2:
    case 3: return dice.Below(QX_NUM);
    case 4:
    case 5: return dice.Below(12);
    default: return 0;
    }
}

/// Swaps some particles for new ones, which take their type from an old one as often as not.
void StirParticles(GameSave& save, Random& dice)
{
    constexpr std::size_t MostParticles = 300;
    std::vector<Particle>& parts = save.particles;
    const auto anySlot = [&] { return dice.Below(int(parts.size())); };
    for (int count = 1 + dice.Below(100); count > 0; count--) {
        Particle part{};
        part.type = !parts.empty() && dice.OneIn(2) ? parts[anySlot()].type : dice.Below(QX_NUM);
        part.x = float(dice.Below(save.PixelWidth()));
        part.y = float(dice.Below(save.PixelHeight()));
        part.temp = dice.OneIn(4) ? float(AnyField(dice)) : 295;
        for (int* field : {&part.life, &part.ctype, &part.tmp, &part.tmp2})
            *field = AnyField(dice);
        for (float* velocity : {&part.vx, &part.vy})
            *velocity = dice.OneIn(4) ? float(dice.Below(17) - 8) : 0;
        (parts.size() < MostParticles && (parts.empty() || dice.OneIn(2)) ? parts.emplace_back() : parts[anySlot()]) =
            part;
    }
}

} // namespace

/// A frame costs the same whether it tries one new particle or a hundred, and a byte's mutation yields one at best.
/// So every other mutation of a document works on its particles.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Random dice(seed);
    std::optional<BareSave> bare = dice.OneIn(2) ? BareSave::Read({data, size}) : std::nullopt;
    if (bare && bare->header.format == SaveFormat::Current && !bare->save.blockMap.Cells().empty()) {
        StirParticles(bare->save, dice);
        const Bytes body = WriteDocument(bare->save);
        if (BareSave::HeaderSize + body.size() <= maxSize)
            return std::ranges::copy(body, data + BareSave::HeaderSize).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

void Fuzz(ByteView input)
{
    if (const std::optional<BareSave> bare = BareSave::Read(input))
        PlaySaveFile(WrapSave(bare->header, bare->body), ChoiceOf(input));
}
