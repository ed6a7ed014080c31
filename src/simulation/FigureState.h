#pragma once

#include <array>

struct Particle;

// FigureState::control
constexpr unsigned char CONTROL_LEFT = 0x1;
constexpr unsigned char CONTROL_RIGHT = 0x2;
constexpr unsigned char CONTROL_UP = 0x4;   ///< jump, or thrust
constexpr unsigned char CONTROL_DOWN = 0x8; ///< fire the carried element

/// A knee or a foot. Its velocity is the way it has come since the last step.
struct Limb {
    float x, y;
    float previousX, previousY;
    float accelerationX, accelerationY; ///< applied in the next step, then cleared
};

/// Indices into FigureState::limbs.
enum LimbId { FirstKnee, FirstFoot, SecondKnee, SecondFoot };

/// What a stick figure is beyond the one particle that is its head and body.
struct FigureState {
    unsigned char control;         ///< the controls held now
    unsigned char previousControl; ///< the way it faces
    bool present;                  ///< also while it travels through a portal
    bool jetBoots;
    int element; ///< what it carries and fires; QX_AIR for air
    int framesSinceEmit;
    std::array<Limb, 4> limbs;

    /// Stands a new figure's legs below its body. Leaves `present`, `jetBoots` and `element` alone.
    void ResetFigure(const Particle& body);
};

/// Of the 256 fighter records that a particle's `tmp` can name, only this many are handed out.
constexpr int MaxFighters = 100;
