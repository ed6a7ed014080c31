#pragma once

#include "script/Scripting.h"
#include "script/lua/LuaScriptInterface.h"
#include "support/FreshClient.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

/// The game screen with its real script host, in a scratch directory.
class ScriptTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    /// What the console would show for the line, whether it ran or not.
    std::string Eval(const std::string& line)
    {
        host.Command(line);
        return host.GetLastError();
    }

    /// Fails the test unless the text runs.
    void Run(const std::string& source)
    {
        ASSERT_EQ(host.Command(source), CommandInterface::CommandRan) << host.GetLastError();
    }

    /// Oldest first.
    Lines Logged() const { return {game.model.GetLog().rbegin(), game.model.GetLog().rend()}; }

    FreshClient client;
    GameFixture game{MakeScriptFactory()};
    LuaScriptInterface& host = static_cast<LuaScriptInterface&>(game.controller.GetScriptHost());
};
