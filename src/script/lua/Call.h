#pragma once

#include "gui/toolkit/Point.h"
#include "gui/toolkit/Style.h"
#include "script/lua/LuaScriptInterface.h"
#include "script/lua/Values.h"

#include <span>

namespace lua {

/// One call of a C++ function by a script: its arguments, numbered from 1, and its ways to answer.
///
/// Integers are converted by ToInteger. An argument that does not suit its convention raises the engine's own
/// bad-argument error; a string that reads as a number counts as one, except for NumberOnly.
class Call {
public:
    explicit Call(lua_State* state) : state(state), host(LuaScriptInterface::Of(state)), count(lua_gettop(state)) {}

    /// The calling thread, which may be a coroutine: keep `host.State()` instead for use after the call.
    lua_State* const state;
    LuaScriptInterface& host;
    /// How many arguments were passed. A nil counts.
    const int count;

    Simulation& Sim() const { return host.Sim(); }

    /// One of the LUA_T constants.
    int TypeOf(int argument) const { return lua_type(state, argument); }
    bool IsNumeric(int argument) const { return lua_isnumber(state, argument); }
    bool Truth(int argument) const { return lua_toboolean(state, argument); }

    /// The fallback stands for nil and for an absent argument.
    int Opt(int argument, int fallback) const { return ToInteger(OptNum(argument, fallback)); }
    double OptNum(int argument, double fallback) const { return luaL_optnumber(state, argument, fallback); }
    /// Unchecked: 0 for what is no number.
    int Raw(int argument) const { return ToInteger(RawNum(argument)); }
    double RawNum(int argument) const { return lua_tonumber(state, argument); }
    int Required(int argument) const { return ToInteger(luaL_checknumber(state, argument)); }
    int NumberOnly(int argument) const { return ToInteger(NumberOnlyNum(argument)); }
    double NumberOnlyNum(int argument) const
    {
        luaL_checktype(state, argument, LUA_TNUMBER);
        return RawNum(argument);
    }

    /// A string or a number, up to its first zero byte. The text lasts until the call returns.
    const char* Text(int argument, const char* fallback = "") const
    {
        return luaL_optstring(state, argument, fallback);
    }
    /// Unchecked: empty for what has no text.
    const char* RawText(int argument) const
    {
        const char* text = lua_tostring(state, argument);
        return text ? text : "";
    }

    /// Two optional integers in a row.
    ui::Point OptPoint(int first, int fallback) const { return {Opt(first, fallback), Opt(first + 1, fallback)}; }
    /// Red, green, blue and alpha in a row: each optional, 255 by default, and clamped.
    ui::Colour OptColour(int first) const;

    /// Pushes the results and gives their number, which the function then returns.
    template <class... Values>
    int Return(const Values&... values) const
    {
        return PushAll(state, values...);
    }

    /// Raises a script error, with the caller's position in front. Takes %s and %d, without widths.
    [[noreturn, gnu::format(printf, 2, 3)]] void Fail(const char* format, ...) const;
};

/// Returns the number of results that it has pushed.
using ScriptFunction = int (*)(Call& call);

/// Runs the function, turning a std::exception into a script error: the engine would swallow it without a word.
int Invoke(lua_State* state, ScriptFunction function);

/// A ScriptFunction in the form that the engine calls. Every function that scripts can reach goes through this.
template <ScriptFunction function>
int Bind(lua_State* state)
{
    return Invoke(state, function);
}

struct NamedFunction {
    const char* name;
    lua_CFunction function;
};

struct NamedConstant {
    const char* name;
    double value;
};

/// A NamedConstant that scripts know by the name it has in C++.
#define SCRIPT_CONSTANT(name) (lua::NamedConstant{#name, double(name)})

/// Pushes a new table of the functions. It is also stored as a loaded package and a global under `name`, and as a
/// global under `alias` unless that is null.
void PushGlobalTable(lua_State* state, const char* name, const char* alias, std::span<const NamedFunction> functions);

/// Add to the table on top of the stack.
void SetFunctions(lua_State* state, std::span<const NamedFunction> functions);
void SetConstants(lua_State* state, std::span<const NamedConstant> constants);

} // namespace lua
