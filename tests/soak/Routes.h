#pragma once

#include "soak/Soak.h"
#include "support/GameFixture.h"

#include <span>

/// The saves that the server is stocked with have the ids from 1 to this: more than a page.
constexpr int StockedSaves = 24;

/// A short cut from the game screen to another, which random input alone would seldom find.
struct Route {
    const char* screen; ///< as a ScreenTally names it
    int share;          ///< of the events, against the other screens'
    /// May stop short, for instance when the save that it needs has been deleted.
    void (*follow)(GameFixture& game, Dice& dice);
};

/// One for every kind of window but the updater's, from which there is no way back.
std::span<const Route> AllRoutes();
