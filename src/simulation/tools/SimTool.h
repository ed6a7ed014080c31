#pragma once

#include <memory>
#include <vector>

class Simulation;
struct Particle;

/// Indices into Simulation::tools.
enum SimToolId : int { TOOL_HEAT, TOOL_COOL, TOOL_AIR, TOOL_VAC, TOOL_PGRV, TOOL_NGRV };

/// Something other than matter that the user applies to the field.
class SimTool {
public:
    virtual ~SimTool() = default;

    /// Acts on a pixel of the field. `part` is the particle there, or null.
    virtual void Apply(Simulation& sim, Particle* part, int x, int y, float strength) const = 0;

    const char* const Identifier;
    const char* const Name;
    const unsigned Colour;
    const char* const Description;

protected:
    SimTool(const char* identifier, const char* name, unsigned colour, const char* description)
        : Identifier(identifier), Name(name), Colour(colour), Description(description)
    {}
};

std::vector<std::unique_ptr<SimTool>> BuildToolList();
