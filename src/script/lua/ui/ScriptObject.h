#pragma once

#include "script/lua/Values.h"

#include <memory>
#include <vector>

class LuaScriptInterface;

namespace lua {

/// A window or a control that a script has made. To the script it is a userdata that holds a pointer to this.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;
    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;

protected:
    ScriptObject() = default;

    /// Calls a script function, if it is set. A failure is logged.
    template <class... Arguments>
    void Run(const Reference& function, const Arguments&... arguments) const
    {
        if (lua_State* state = BeginCall(function, sizeof...(arguments)))
            FinishCall(PushAll(state, arguments...));
    }

    /// The userdata.
    Reference self;

private:
    friend class ScriptObjects;

    /// Pushes the function onto the host's main thread, which it returns: the coroutine that made the object may be
    /// long gone. Null when there is nothing to call, or no script may run.
    lua_State* BeginCall(const Reference& function, int arguments) const;
    void FinishCall(int arguments) const;

    LuaScriptInterface* host = nullptr; ///< null once the script state is closing
    std::size_t place = 0;              ///< in ScriptObjects::objects
};

/// Owns all objects of one script state. Each lives until the state closes, when the finaliser of its class deletes
/// it: a reference in the registry keeps it from being collected sooner, so neither a script nor the toolkit can be
/// left with a dead one.
class ScriptObjects {
public:
    ~ScriptObjects();

    /// From here on no script runs for an object, and the finalisers delete them. Call before the state is closed.
    void BeginClosing();

    /// Pushes the object's userdata, with the metatable of that class.
    void Adopt(lua_State* state, std::unique_ptr<ScriptObject> object, const char* className);

    /// The object at a stack index if it is of that class, else null.
    static ScriptObject* Find(lua_State* state, int index, const char* className);

    /// The finaliser of the class, for the userdata at a stack index. A script that calls it by hand while the state
    /// is open changes nothing: the object might be in the middle of one of its own events.
    void Finalise(lua_State* state, int index, const char* className);

private:
    bool closing = false;
    std::vector<std::unique_ptr<ScriptObject>> objects; ///< a deleted object leaves a null behind
};

} // namespace lua
