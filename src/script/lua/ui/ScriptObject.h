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

    LuaScriptInterface* host = nullptr; ///< null once the script state has closed
};

/// Owns all objects of one script state, and outlives that state. As none dies earlier, neither a script nor the
/// toolkit can be left with a dead one.
class ScriptObjects {
public:
    ~ScriptObjects();

    /// Pushes the object's userdata, with the metatable of that class.
    void Adopt(lua_State* state, std::unique_ptr<ScriptObject> object, const char* className);

    /// The object at a stack index if it is of that class, else null.
    static ScriptObject* Find(lua_State* state, int index, const char* className);

private:
    std::vector<std::unique_ptr<ScriptObject>> objects;
};

} // namespace lua
