#pragma once

#include "render/Renderer.h"
#include "support/FreshClient.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

/// The whole game screen, paused, with a brush of one pixel and metal on the left button.
class ScreenTest : public testing::Test {
protected:
    static constexpr int Shift = UiDriver::Shift, Ctrl = UiDriver::Ctrl, Alt = UiDriver::Alt;
    static constexpr ui::MouseButton RightButton = ui::MouseButton::Right;

    ScreenTest()
    {
        game.controller.SetPaused(true);
        game.model.GetBrush().SetRadius({0, 0});
        game.Choose("DEFAULT_QX_METL");
    }

    Particle& Put(int x, int y, int type) { return sim.parts.at(sim.CreatePart(PlaceForced, x, y, type)); }

    void DragWith(int modifiers, ui::Point from, ui::Point to)
    {
        game.Hold(modifiers);
        game.Drag(from, to);
        game.Release();
    }

    FreshClient client;
    GameFixture game;
    Simulation& sim = game.sim;
};
