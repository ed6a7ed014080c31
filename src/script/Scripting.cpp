#include "script/Scripting.h"

#include "script/lua/LuaScriptInterface.h"

ScriptFactory MakeScriptFactory()
{
    ScriptFactory factory;
    factory.makeHost = [](GameController& controller, GameModel& model) {
        return std::make_unique<LuaScriptInterface>(controller, model);
    };
    return factory;
}
