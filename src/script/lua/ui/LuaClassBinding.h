#pragma once

#include "common/Text.h"
#include "script/lua/Call.h"
#include "script/lua/ui/ScriptObject.h"

namespace lua {

/// What the engine calls for a class as a whole.
struct ClassFunctions {
    lua_CFunction construct, toText, finalise;
};

/// Makes the global table of a class, which holds its methods, and the metatable of its objects.
void RegisterClass(lua_State* state, const char* name, const ClassFunctions& functions,
                   std::span<const NamedFunction> methods);

/// Takes the object or the class off the front of the arguments, so that the others are numbered from 1.
Call WithoutFirstArgument(const Call& call);

/// Shows a kind of ScriptObject to scripts. `Object` has a `ClassName`, and is constructed from a Call.
template <class Object>
class LuaClassBinding {
public:
    static void Register(lua_State* state, std::span<const NamedFunction> methods)
    {
        RegisterClass(state, Object::ClassName, {Bind<Construct>, Bind<ToText>, Bind<Finalise>}, methods);
    }

    /// Raises the engine's type error for an argument that is no object of this class.
    static Object& Argument(const Call& call, int argument)
    {
        ScriptObject* object = ScriptObjects::Find(call.state, argument, Object::ClassName);
        if (!object)
            luaL_typerror(call.state, argument, Object::ClassName);
        return static_cast<Object&>(*object);
    }

    /// A method in the form that the engine calls.
    template <int (*method)(Object&, const Call&)>
    static int Method(lua_State* state)
    {
        return Invoke(state, [](Call& call) {
            Object& object = Argument(call, 1);
            return method(object, WithoutFirstArgument(call));
        });
    }

private:
    static int Construct(Call& call)
    {
        auto object = std::make_unique<Object>(WithoutFirstArgument(call));
        call.host.scriptObjects.Adopt(call.state, std::move(object), Object::ClassName);
        return 1;
    }

    static int ToText(Call& call)
    {
        return call.Return(Format("%s (%p)", Object::ClassName, static_cast<void*>(&Argument(call, 1))));
    }

    /// Deletes the object as the state closes.
    static int Finalise(Call& call)
    {
        call.host.scriptObjects.Finalise(call.state, 1, Object::ClassName);
        return 0;
    }
};

// What the constructors and methods of all classes share

/// The first four arguments of every constructor.
inline ui::Point PositionArgument(const Call& call)
{
    return call.OptPoint(1, 0);
}

inline ui::Point SizeArgument(const Call& call)
{
    return call.OptPoint(3, 10);
}

/// Answers with both coordinates when there is no argument; otherwise sets them.
int AccessPoint(const Call& call, ui::Point& point);

/// Takes a function, or nil for none.
int SetCallback(const Call& call, Reference& callback);

} // namespace lua
