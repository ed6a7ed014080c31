#pragma once

#include "simulation/ElementIds.h"
#include "simulation/Particle.h"

#include <span>
#include <string>
#include <vector>

class PixelBuffer;
class Simulation;
struct GraphicsContext;
struct ParticleLook;
struct Self;

// Element::Properties
constexpr int TYPE_PART = 0x1; ///< a powder
constexpr int TYPE_LIQUID = 0x2;
constexpr int TYPE_SOLID = 0x4;
constexpr int TYPE_GAS = 0x8;
constexpr int TYPE_ENERGY = 0x10; ///< lives in `photons` and shares its pixel with matter
constexpr int PROP_CONDUCTS = 0x20;
constexpr int PROP_BLACK = 0x40;
constexpr int PROP_NEUTPENETRATE = 0x80; ///< neutrons push their way through
constexpr int PROP_NEUTABSORB = 0x100;
constexpr int PROP_NEUTPASS = 0x200; ///< neutrons pass without disturbing it
constexpr int PROP_DEADLY = 0x400;   ///< hurts stick figures
constexpr int PROP_HOT_GLOW = 0x800;
constexpr int PROP_LIFE = 0x1000; ///< a cellular automaton
constexpr int PROP_RADIOACTIVE = 0x2000;
constexpr int PROP_LIFE_DEC = 0x4000;       ///< a positive `life` counts down
constexpr int PROP_LIFE_KILL = 0x8000;      ///< removed whenever `life` is not positive
constexpr int PROP_LIFE_KILL_DEC = 0x10000; ///< removed when `life` counts down to 0
constexpr int PROP_SPARKSETTLE = 0x20000;
constexpr int PROP_NOAMBHEAT = 0x40000;    ///< exchanges no heat with the air
constexpr int PROP_DRAWONCTYPE = 0x80000;  ///< what is drawn over it becomes its `ctype`
constexpr int PROP_NOCTYPEDRAW = 0x100000; ///< never becomes another's `ctype` that way

/// Element::State
enum StateOfMatter : signed char { ST_NONE, ST_SOLID, ST_LIQUID, ST_GAS };

/// Element::Falldown
enum FallKind : int { FALL_NONE, FALL_POWDER, FALL_LIQUID };

/// Element::MenuSection
enum MenuSectionId : int {
    SC_WALL,
    SC_ELEC,
    SC_POWERED,
    SC_SENSOR,
    SC_FORCE,
    SC_EXPLOSIVE,
    SC_GAS,
    SC_LIQUID,
    SC_POWDERS,
    SC_SOLIDS,
    SC_NUCLEAR,
    SC_SPECIAL,
    SC_LIFE,
    SC_TOOL,
    SC_DECO,
    SC_HIDDEN, ///< this section and the next have no menu
    SC_HIDDEN2,
};

// Transition targets other than an element
constexpr int NoTransition = -1;
constexpr int SpecialTransition = QX_NUM; ///< the particle pass decides case by case

/// What an update function tells the particle pass.
enum class Step {
    Continue, ///< go on to the script's update and the movement
    End,      ///< the particle is gone or was replaced: skip the rest of its step
};

/// What a graphics function tells the renderer.
enum class Looks {
    PerParticle, ///< call again for every particle
    PerType,     ///< the same for all particles of the type, so the result may be cached
};

/// Called once a frame for each particle of the element, which then stands in the inner field.
using ElementUpdateFunc = Step (*)(Simulation& sim, Self self);

/// Adjusts `look`, which arrives flat, opaque and in the element's colour.
using ElementGraphicsFunc = Looks (*)(GraphicsContext& context, Particle& part, ParticleLook& look);

using ElementIconFunc = PixelBuffer (*)(int width, int height);

/// All that makes one type of particle what it is. Scripts may set the fields to any value.
struct alignas(64) Element {
    float Advection = 0;   ///< share of the air's velocity that the particle gains each frame
    float AirDrag = -0.0f; ///< share of the particle's velocity that the air gains each frame
    float AirLoss = 1;     ///< factor on the air's velocity each frame
    float Loss = 1;        ///< factor on the particle's velocity each frame
    float Collision = 0;   ///< factor on the velocity when a move is blocked
    float Gravity = 0;     ///< in pixels per frame squared; negative rises
    float Diffusion = 0;   ///< amplitude of the random velocity gained each frame
    float HotAir = 0;      ///< pressure added each frame
    int Falldown = FALL_NONE;
    int Properties = TYPE_SOLID;
    int Enabled = 0;
    unsigned char HeatConduct = 128; ///< chance in 250 of exchanging heat in a frame
    signed char State = ST_SOLID;

    // Beyond each threshold the particle becomes the element named after it. The defaults are out of reach.
    float HighPressure = 257;
    int HighPressureTransition = NoTransition;
    float LowPressure = -257;
    int LowPressureTransition = NoTransition;
    float HighTemperature = 10000;
    int HighTemperatureTransition = NoTransition;
    float LowTemperature = -1;
    int LowTemperatureTransition = NoTransition;

    int Flammable = 0;
    int Explosive = 0; ///< not 0: burns without air and adds pressure; 2: pressure sets it off
    int Meltable = 0;
    int Hardness = 30;           ///< how readily acid dissolves it; 0 for never
    int Weight = 50;             ///< a heavier particle displaces a lighter one
    float Temperature = 273.15f; ///< of a new particle, in kelvin

    ElementUpdateFunc Update = nullptr;
    ElementGraphicsFunc Graphics = BasicGraphics; ///< null: flat, in `Colour`
    ElementIconFunc Icon = nullptr;

    unsigned Colour = 0xFF00FF;
    int MenuVisible = 0;
    int MenuSection = SC_WALL;
    std::string Identifier = "DEFAULT_INVALID"; ///< what tools, scripts and save palettes know it by
    std::string Name;                           ///< what the user sees
    std::string Description = "No description";

    /// Whether any of the given TYPE_ and PROP_ bits is set.
    bool Has(int properties) const { return Properties & properties; }

    /// Radioactive elements glow, liquids blur and gases are drawn as haze.
    static Looks BasicGraphics(GraphicsContext& context, Particle& part, ParticleLook& look);

    /// The reactions that stand in for heat while heat is not simulated.
    static Step UpdateLegacyMode(Simulation& sim, Self self);

    static std::span<const PropertyDescriptor> GetPropertyList();
};

/// The built-in elements, in the order of their IDs.
std::vector<Element> BuildElementList();
