#include "simulation/save/ParticleRecord.h"

#include "simulation/save/StoredVelocity.h"

#include <cmath>

namespace {

/// The bits of a descriptor. Each announces its own bytes: a writer sets the widening ones only with the field's first
/// byte, but a reader takes whatever bits it finds.
enum Descriptor : unsigned {
    WideTemperature = 0x1,
    HasLife = 0x2,
    WideLife = 0x4,
    HasTmp = 0x8,
    WideTmp = 0x10,
    HasCtype = 0x20,
    HasDecoration = 0x40,
    HasVelocityX = 0x80,
    HasVelocityY = 0x100,
    FullCtype = 0x200,
    HasTmp2 = 0x400,
    WideTmp2 = 0x800,
    FullTmp = 0x1000,
};

/// A one-byte temperature counts from here. It has to be a float: against the double, room temperature falls just
/// short of a whole step and would be truncated to the one below.
constexpr float BaseTemperature = 294.15f;
constexpr float NarrowTemperatureRange = 127;

constexpr float SlowestStoredVelocity = 0.001f;

unsigned Describe(const Particle& part)
{
    unsigned descriptor = 0;
    const auto set = [&descriptor](Descriptor bit, bool condition) { descriptor |= condition ? unsigned(bit) : 0; };
    set(WideTemperature, !(std::fabs(part.temp - BaseTemperature) < NarrowTemperatureRange));
    set(HasLife, part.life);
    set(WideLife, part.life & 0xFF00);
    set(HasTmp, part.tmp);
    set(WideTmp, part.tmp & ~0xFF);
    set(FullTmp, part.tmp & ~0xFFFF);
    set(HasCtype, part.ctype);
    set(FullCtype, part.ctype & ~0xFF);
    set(HasDecoration, part.dcolour >> 24);
    set(HasVelocityX, std::fabs(part.vx) > SlowestStoredVelocity);
    set(HasVelocityY, std::fabs(part.vy) > SlowestStoredVelocity);
    set(HasTmp2, part.tmp2);
    set(WideTmp2, part.tmp2 & 0xFF00);
    return descriptor;
}

/// The fields that follow the temperature, in their order, for reading and writing alike. `Coder::Bits`
/// moves one byte for each shift.
template <typename Coder, typename Part>
void CodeOptionalFields(Coder& coder, Part& part, unsigned descriptor)
{
    if (!(descriptor & ~WideTemperature)) // most particles at rest
        return;
    const auto has = [descriptor](Descriptor bit) { return (descriptor & bit) != 0; };
    if (has(HasLife))
        coder.Bits(part.life, 0);
    if (has(WideLife))
        coder.Bits(part.life, 8);
    if (has(HasTmp))
        coder.Bits(part.tmp, 0);
    if (has(WideTmp))
        coder.Bits(part.tmp, 8);
    if (has(FullTmp))
        coder.Bits(part.tmp, 24, 16);
    if (has(HasCtype))
        coder.Bits(part.ctype, 0);
    if (has(FullCtype))
        coder.Bits(part.ctype, 24, 16, 8);
    if (has(HasDecoration))
        coder.Bits(part.dcolour, 24, 16, 8, 0);
    if (has(HasVelocityX))
        coder.Velocity(part.vx);
    if (has(HasVelocityY))
        coder.Velocity(part.vy);
    if (has(HasTmp2))
        coder.Bits(part.tmp2, 0);
    if (has(WideTmp2))
        coder.Bits(part.tmp2, 8);
}

struct Writer {
    std::uint8_t* out;

    void Bits(unsigned value, auto... shifts) { ((*out++ = std::uint8_t(value >> shifts)), ...); }
    void Velocity(float velocity) { *out++ = particleVelocity.Encode(velocity); }
};

/// Reads zeros beyond the end, so that one test after the record finds any field that was cut short.
struct Reader {
    ByteView bytes;
    std::size_t position = 0;

    std::uint8_t Next()
    {
        const std::size_t at = position++;
        return at < bytes.size() ? bytes[at] : 0;
    }
    void Bits(auto& value, auto... shifts) { ((value |= unsigned(Next()) << shifts), ...); }
    void Velocity(float& velocity) { velocity = particleVelocity.Decode(Next()); }
};

} // namespace

std::uint8_t* WriteRecord(const Particle& part, std::uint8_t* out)
{
    const unsigned descriptor = Describe(part);
    Writer writer{out};
    writer.Bits(part.type, 0);
    writer.Bits(descriptor, 0, 8);
    if (descriptor & WideTemperature)
        writer.Bits(ToInt(part.temp), 0, 8);
    else
        writer.Bits(ToInt(part.temp - BaseTemperature), 0);
    CodeOptionalFields(writer, part, descriptor);
    return writer.out;
}

bool ReadRecord(ByteView& records, Particle& part)
{
    Reader reader{records};
    unsigned descriptor = 0;
    reader.Bits(part.type, 0);
    reader.Bits(descriptor, 0, 8);
    if (descriptor & WideTemperature) {
        unsigned kelvin = 0;
        reader.Bits(kelvin, 0, 8);
        part.temp = float(kelvin);
    } else {
        part.temp = float(std::int8_t(reader.Next())) + BaseTemperature;
    }
    CodeOptionalFields(reader, part, descriptor);

    if (reader.position > records.size())
        return false;
    records = records.subspan(reader.position);
    return true;
}
