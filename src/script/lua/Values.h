#pragma once

#include <lua.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// A script error travels as a C++ exception of the engine's own. Nothing between a call into the engine and the
// protected call around it may be `noexcept` or have a `catch (...)`.
namespace lua {

/// Truncates to 64 bits and then wraps, so that 0xFFFF0000 and -65536 are the same colour. NaN gives 0, and what lies
/// beyond 64 bits gives the nearer end of int.
constexpr int ToInteger(double number)
{
    constexpr double Limit = 9223372036854775808.0;
    if (number > -Limit && number < Limit) [[likely]]
        return int(std::int64_t(number));
    return number > 0 ? INT32_MAX : number < 0 ? INT32_MIN : 0;
}

/// The lowest int, which has no opposite, gives the highest.
constexpr int Absolute(int value)
{
    return value == INT32_MIN ? INT32_MAX : value < 0 ? -value : value;
}

/// Keeps one script value alive in the registry until it is replaced or the state closes. Any thread of that state
/// may be passed.
class Reference {
public:
    void Set(lua_State* state, int index);
    void Clear(lua_State* state);
    /// Pushes nil when there is no value.
    void Push(lua_State* state) const { lua_rawgeti(state, LUA_REGISTRYINDEX, key); }
    explicit operator bool() const { return key > 0; }

private:
    int key = LUA_NOREF;
};

struct Nil {};
constexpr Nil nil;

/// An unsigned number arrives as a positive one, and a bool as a boolean.
template <class Value>
void Push(lua_State* state, const Value& value)
{
    if constexpr (std::same_as<Value, Nil>)
        lua_pushnil(state);
    else if constexpr (std::same_as<Value, Reference>)
        value.Push(state);
    else if constexpr (std::same_as<Value, bool>)
        lua_pushboolean(state, value);
    else if constexpr (std::convertible_to<Value, std::string_view>)
        lua_pushlstring(state, std::string_view(value).data(), std::string_view(value).size());
    else
        lua_pushnumber(state, lua_Number(value));
}

/// Returns how many values it has pushed.
template <class... Values>
int PushAll([[maybe_unused]] lua_State* state, const Values&... values)
{
    (Push(state, values), ...);
    return sizeof...(values);
}

/// Sets a field of the table on top of the stack. No metamethod runs.
template <class Value>
void SetField(lua_State* state, std::string_view name, const Value& value)
{
    Push(state, name);
    Push(state, value);
    lua_rawset(state, -3);
}

/// Pushes a new table with the values at the keys 1, 2, ...
template <class Values>
void PushList(lua_State* state, const Values& values)
{
    lua_newtable(state);
    int key = 1;
    for (const auto& value : values) {
        Push(state, value);
        lua_rawseti(state, -2, key++);
    }
}

/// How a value is printed: as `tostring` would, but without running any script code.
std::string ScriptValueToText(lua_State* state, int index);

/// The texts of the values from `first` to the top of the stack, joined with ", ".
std::string JoinValues(lua_State* state, int first);

/// Takes the error value of a failed call off the stack.
std::string PopErrorText(lua_State* state);

} // namespace lua
