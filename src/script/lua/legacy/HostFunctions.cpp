// Hooks, printing and dialogues.

#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/game/GameModel.h"
#include "script/lua/Hooks.h"
#include "script/lua/legacy/Legacy.h"

#include <cstdio>

namespace lua::legacy {
namespace {

/// What is no function is ignored.
template <void (*change)(lua_State*, HookList, int), HookList list>
int ChangeHooks(Call& call)
{
    // Both changes receive stack index 1, where the function lies. Returning quietly means that a
    // script gets no error for passing nil.
    if (call.TypeOf(1) == LUA_TFUNCTION)
        change(call.state, list, 1);
    return 0;
}

// List and operation are fixed at compile time, so each pair is a separate function that Lua can
// call without further data.
template <HookList list>
constexpr lua_CFunction Register = Bind<ChangeHooks<AddHook, list>>;
template <HookList list>
constexpr lua_CFunction Unregister = Bind<ChangeHooks<RemoveHook, list>>;

int Log(Call& call)
{
    // Values are joined as the console shows them: (1, "a", nil) prints "1, a, nil". No
    // `__tostring` of a script runs.
    call.host.Print(JoinValues(call.state, 1));
    return 0;
}

int Test(Call& call)
{
    // Goes to the standard output of the process and not to the console, unlike `log`.
    std::printf("Test successful, got %d\n", call.Opt(1, 0));
    return 0;
}

int Input(Call& call)
{
    const char *title = call.Text(1, "Title"), *message = call.Text(2, "Enter some text:");
    const char *text = call.Text(3), *placeholder = call.Text(4);
    // The script waits here until the prompt returns, and receives its result as the return value.
    return call.Return(TextPrompt::Blocking(title, message, text, placeholder));
}

/// Returns while the message is still shown.
int MessageBox(Call& call)
{
    const char *title = call.Text(1, "Title"), *message = call.Text(2, "Message");
    ui::Open<InformationMessage>(title, message, call.Truth(3));
    return 0;
}

/// Only shows the error: the script goes on once it is dismissed.
int ThrowError(Call& call)
{
    // Blocks until the dialogue returns, in contrast to MessageBox. No script error is raised, so
    // a surrounding `pcall` notices nothing.
    ErrorMessage::Blocking("Error", call.Text(1, "Error text"));
    return 0;
}

int GetUserName(Call& call)
{
    const User& user = call.host.Model().GetUser();
    // Without a login the script gets an empty text and not nil, so it can join the result to
    // other text unchecked.
    return call.Return(user.IsLoggedIn() ? user.username : "");
}

// The "click" and "event" names of the mouse share one list, and so do the "keypress" and
// "keyevent" names. A function registered under one name can therefore be unregistered under the
// other.
constexpr NamedFunction Functions[] = {
    {"register_step", Register<HookList::Step>},
    {"unregister_step", Unregister<HookList::Step>},
    {"register_mouseclick", Register<HookList::Mouse>},
    {"unregister_mouseclick", Unregister<HookList::Mouse>},
    {"register_mouseevent", Register<HookList::Mouse>},
    {"unregister_mouseevent", Unregister<HookList::Mouse>},
    {"register_keypress", Register<HookList::Key>},
    {"unregister_keypress", Unregister<HookList::Key>},
    {"register_keyevent", Register<HookList::Key>},
    {"unregister_keyevent", Unregister<HookList::Key>},
    {"log", Bind<Log>},
    {"test", Bind<Test>},
    {"input", Bind<Input>},
    {"message_box", Bind<MessageBox>},
    {"throw_error", Bind<ThrowError>},
    {"get_name", Bind<GetUserName>},
};

} // namespace

void AddHostFunctions(lua_State* state)
{
    SetFunctions(state, Functions);
    // Reads `log` back from the table that was just filled, so this must follow SetFunctions.
    // Setting the global pops the function again and leaves the table on top, as the other Add
    // functions need it.
    lua_getfield(state, -1, "log");
    lua_setglobal(state, "print");
}

} // namespace lua::legacy
