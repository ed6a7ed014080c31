/*
 * Lists a particle's fields by name, kind and byte offset, so that other code can reach a field
 * chosen at run time.
 */
#include "simulation/Particle.h"

std::span<const PropertyDescriptor> Particle::GetPropertyList()
{
    using enum PropertyKind;
    // Static, because the returned span only points at it. The pressure history has no entry.
    static constexpr PropertyDescriptor properties[] = {
        {"type", ElementId, offsetof(Particle, type)},
        {"life", ElementId, offsetof(Particle, life)},
        {"ctype", ElementId, offsetof(Particle, ctype)},
        {"x", Float, offsetof(Particle, x)},
        {"y", Float, offsetof(Particle, y)},
        {"vx", Float, offsetof(Particle, vx)},
        {"vy", Float, offsetof(Particle, vy)},
        {"temp", Float, offsetof(Particle, temp)},
        {"flags", Unsigned, offsetof(Particle, flags)},
        {"tmp", Int, offsetof(Particle, tmp)},
        {"tmp2", Int, offsetof(Particle, tmp2)},
        {"dcolour", Unsigned, offsetof(Particle, dcolour)},
    };
    return properties;
}
