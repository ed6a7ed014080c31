#pragma once

#include "simulation/elements/figures/Figure.h"

/// One figure during one step. The methods are spread over files by subject.
class FigureStep {
public:
    FigureStep(Simulation& sim, Self self, FigureState& figure) : sim(sim), self(self), body(*self), figure(figure) {}

    void Run();

private:
    /// Which way a control points across gravity.
    enum Side { Left = -1, Right = 1 };

    // Figure.cpp
    void RecallElement();
    void FeelTemperature();
    bool Dying() const;
    void Burst();

    // FigureMotion.cpp
    void FeelGravity();
    void SwingLegs();
    void FollowControls();
    void Stride(Side side, Limb& foot);
    void Jump();
    void Fly();
    void FireJet(float x, float y, int extraLife, Vector2D velocity);
    void HoldLegsTogether();
    void KeepFeetOutOfGround();
    void Spread(Limb& first, Limb& second) const;
    bool Stands(const Limb& foot) const;

    // FigureContact.cpp
    void TripDetectors();
    void ReachAround();
    void PickUp(Neighbour found);
    void FeelWall(int wall);
    void TouchWithFeet();
    void FigureTouch(int x, int y);
    void TakeDamage(const Particle& touched, int type);
    void EnterPortal(Particle& portal);

    // FigureWeapon.cpp
    void Fire();
    void BlowAir(int x, int y);
    void AimPhoton(int index);
    void AimLightning(Particle& bolt);
    void Throw(Particle& shot);
    int Facing() const;

    /// Once this is false the body's fields belong to the free list.
    bool Alive() const { return body.type != QX_NONE; }
    bool Holds(unsigned char control) const { return figure.control & control; }

    Simulation& sim;
    const Self self;
    Particle& body;
    FigureState& figure;
    Limb& firstKnee = figure.limbs[FirstKnee];
    Limb& firstFoot = figure.limbs[FirstFoot];
    Limb& secondKnee = figure.limbs[SecondKnee];
    Limb& secondFoot = figure.limbs[SecondFoot];

    Vector2D gravity{};
    Vector2D down{};         ///< of length 1; without gravity it points against the body's motion
    bool weightless = false; ///< gravity is too weak to tell where down is
};
