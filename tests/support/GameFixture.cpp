/*
 * Starts the game screen for a test and turns tool choices and modifier keys into the calls that a
 * user's actions would cause.
 */
#include "support/GameFixture.h"

#include "client/Client.h"

#include <algorithm>

namespace {

constexpr std::pair<int, int> modifierKeys[] = {
    {UiDriver::Shift, ui::key::LeftShift}, {UiDriver::Ctrl, ui::key::LeftCtrl}, {UiDriver::Alt, ui::key::LeftAlt}};

} // namespace

GameFixture::GameFixture(ScriptFactory scripts) : controller(std::move(scripts))
{
    Client::Instance().SetPrefBool("InstallCheck", true);
    // Set before the first Frame call, so that this frame has it too.
    afterFrame = [] { Client::Instance().Tick(); };
    controller.GetView().Show();
    Frame();
}

void GameFixture::Choose(std::string_view identifier, int slot)
{
    Tool* tool = model.FindToolByIdentifier(identifier);
    if (!tool)
        throw std::invalid_argument("No tool " + std::string(identifier));
    controller.SetActiveTool(slot, tool);
}

void GameFixture::Hold(int modifiers)
{
    // `held` is updated before each call. From nothing held, Shift and Ctrl send LeftShift with
    // Shift, then LeftCtrl with both.
    for (const auto& [modifier, key] : modifierKeys)
        if (modifiers & modifier)
            KeyDown(key, held |= modifier);
}

void GameFixture::Release(int modifiers)
{
    // Modifiers that are not held are skipped, so the default argument is harmless.
    for (const auto& [modifier, key] : modifierKeys)
        if (modifiers & held & modifier)
            KeyUp(key, held &= ~modifier);
}

int GameFixture::Count(int type) const
{
    // Looks at every slot, so type 0 would count the free ones.
    return int(std::ranges::count(sim.parts, type, &Particle::type));
}
