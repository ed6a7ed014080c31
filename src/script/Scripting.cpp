/*
 * Ties the Lua host and the console to the factory as two callbacks, so neither is built until its
 * callback is called.
 */
#include "script/Scripting.h"

#include "script/console/ConsoleController.h"
#include "script/lua/LuaScriptInterface.h"

ScriptFactory MakeScriptFactory()
{
    ScriptFactory factory;
    factory.makeHost = [](GameController& controller, GameModel& model) {
        return std::make_unique<LuaScriptInterface>(controller, model);
    };
    factory.makeConsole = [](CommandInterface& commands) { return ui::MakeOwned<ConsoleController>(commands); };
    return factory;
}
