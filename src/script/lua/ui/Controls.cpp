/*
 * Wraps the toolkit's widgets as script classes, one for each kind of control. A constructor call
 * from a script makes a wrapper that holds its widget by value, with the arguments giving
 * position, size and then the widget's own settings. Method calls come through LuaClassBinding,
 * which finds the wrapper and hands it to small templates that read or write the widget. In the
 * other direction, the widget's action runs the script function kept beside it. ComponentArgument
 * is how windows accept all these classes alike.
 */
#include "script/lua/ui/Controls.h"

#include "gui/toolkit/Button.h"
#include "gui/toolkit/Checkbox.h"
#include "gui/toolkit/ProgressBar.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/Textbox.h"
#include "script/lua/ui/LuaClassBinding.h"

namespace lua {
namespace {

// Hides the widget's type, so that ComponentArgument can reach the widget after matching any of
// several classes.
struct LuaComponent : ScriptObject {
    virtual ui::Component& Component() = 0;
};

// Arguments 1 to 4 place and size the widget, so a derived class reads its own from number 5 on.
template <class Widget>
struct Control : LuaComponent {
    template <class... More>
    explicit Control(const Call& call, More... more) : widget(PositionArgument(call), SizeArgument(call), more...)
    {}

    ui::Component& Component() override { return widget; }

    /// Has the widget's action call the script's, with the object and whatever the widget reports.
    void ConnectAction()
    {
        // Capturing `this` works because a ScriptObject cannot be copied and its widget is a
        // member of it, so the two never part. `action` is read at each call: a script may set or
        // replace it at any time, and while it is unset Run does nothing.
        widget.SetAction([this](auto... reported) { Run(action, self, reported...); });
    }

    Widget widget;
    Reference action;
};

struct LuaButton : Control<ui::Button> {
    static constexpr const char* ClassName = "Button";
    explicit LuaButton(const Call& call) : Control(call, call.Text(5), call.Text(6)) { ConnectAction(); }
};

struct LuaLabel : Control<ui::Label> {
    static constexpr const char* ClassName = "Label";
    explicit LuaLabel(const Call& call) : Control(call, call.Text(5)) {}
};

struct LuaTextbox : Control<ui::Textbox> {
    static constexpr const char* ClassName = "Textbox";
    explicit LuaTextbox(const Call& call) : Control(call, call.Text(5), call.Text(6))
    {
        widget.appearance.horizontalAlign = ui::HorizontalAlign::Left;
        ConnectAction();
    }
};

struct LuaCheckbox : Control<ui::Checkbox> {
    static constexpr const char* ClassName = "Checkbox";
    explicit LuaCheckbox(const Call& call) : Control(call, call.Text(5)) { ConnectAction(); }
};

struct LuaSlider : Control<ui::Slider> {
    static constexpr const char* ClassName = "Slider";
    // Without a fifth argument the widget is given 10.
    explicit LuaSlider(const Call& call) : Control(call, call.Opt(5, 10)) { ConnectAction(); }
};

struct LuaProgressBar : Control<ui::ProgressBar> {
    static constexpr const char* ClassName = "ProgressBar";
    explicit LuaProgressBar(const Call& call) : Control(call, call.Opt(5, 0), call.Text(6)) {}
};

// The methods. One that stands for a property answers with it when there is no argument, and otherwise sets it.

template <class Object>
int Position(Object& object, const Call& call)
{
    return AccessPoint(call, object.widget.position);
}

template <class Object>
int Size(Object& object, const Call& call)
{
    // Only a call that sets the size clears `laidOut`; a mere query leaves the layout as it is.
    if (call.count > 0)
        object.widget.laidOut = false;
    return AccessPoint(call, object.widget.size);
}

template <class Object, auto flag>
int Flag(Object& object, const Call& call)
{
    if (call.count == 0)
        return call.Return(object.widget.*flag);
    // The exact type is required here, so `visible(0)` raises a type error where Checked would
    // accept the value.
    luaL_checktype(call.state, 1, LUA_TBOOLEAN);
    object.widget.*flag = call.Truth(1);
    return 0;
}

/// `convert` is one of Call's ways to read an argument.
template <class Object, auto get, auto set, auto convert>
int Property(Object& object, const Call& call)
{
    // The object has already been taken off the arguments: `slider:value(7)` arrives with a count
    // of 1 and the 7 as argument 1, while `slider:value()` has a count of 0 and so reads.
    if (call.count == 0)
        return call.Return((object.widget.*get)());
    (object.widget.*set)((call.*convert)(1));
    return 0;
}

template <class Object>
int Text(Object& object, const Call& call)
{
    using Widget = decltype(object.widget);
    return Property<Object, &Widget::GetText, &Widget::SetText, &Call::RawText>(object, call);
}

template <class Object>
int Action(Object& object, const Call& call)
{
    return SetCallback(call, object.action);
}

/// A button alone refuses a number.
int ButtonText(LuaButton& button, const Call& call)
{
    // luaL_checktype compares the type itself, so the number 5 is an error here although Lua's own
    // string functions would convert it to "5".
    if (call.count > 0)
        luaL_checktype(call.state, 1, LUA_TSTRING);
    return Text(button, call);
}

/// Unlike the other flags, this takes the truth of any value.
int Checked(LuaCheckbox& checkbox, const Call& call)
{
    if (call.count == 0)
        return call.Return(checkbox.widget.checked);
    checkbox.widget.checked = call.Truth(1);
    return 0;
}

// Turns a typed method into the plain function pointer that Lua needs. The wrapper checks the
// object and renumbers the arguments before the method sees them.
template <class Object, int (*method)(Object&, const Call&)>
constexpr lua_CFunction Method = LuaClassBinding<Object>::template Method<method>;

template <class Object, auto get, auto set, auto convert = &Call::Raw>
constexpr lua_CFunction PropertyMethod = Method<Object, Property<Object, get, set, convert>>;

/// With the methods that every control has, between its own first ones and the others.
template <class Object>
void Register(lua_State* state, std::vector<NamedFunction> methods, std::initializer_list<NamedFunction> more = {})
{
    methods.push_back({"position", Method<Object, Position>});
    methods.push_back({"size", Method<Object, Size>});
    methods.push_back({"visible", Method<Object, Flag<Object, &ui::Component::visible>>});
    methods.insert(methods.end(), more);
    LuaClassBinding<Object>::Register(state, methods);
}

} // namespace

void RegisterControls(lua_State* state)
{
    using ui::ProgressBar, ui::Slider;
    Register<LuaButton>(state, {{"action", Method<LuaButton, Action>}, {"text", Method<LuaButton, ButtonText>}},
                        {{"enabled", Method<LuaButton, Flag<LuaButton, &ui::Button::enabled>>}});
    // The label and the progress bar get no callback method, in keeping with their constructors,
    // which connect no action.
    Register<LuaLabel>(state, {{"text", Method<LuaLabel, Text>}});
    Register<LuaTextbox>(state, {{"text", Method<LuaTextbox, Text>},
                                 {"readonly", Method<LuaTextbox, Flag<LuaTextbox, &ui::Textbox::readOnly>>},
                                 {"onTextChanged", Method<LuaTextbox, Action>}});
    Register<LuaCheckbox>(state, {{"action", Method<LuaCheckbox, Action>}, {"text", Method<LuaCheckbox, Text>}},
                          {{"checked", Method<LuaCheckbox, Checked>}});
    Register<LuaSlider>(state, {{"onValueChanged", Method<LuaSlider, Action>}},
                        {{"value", PropertyMethod<LuaSlider, &Slider::GetValue, &Slider::SetValue>},
                         {"steps", PropertyMethod<LuaSlider, &Slider::GetSteps, &Slider::SetSteps>}});
    Register<LuaProgressBar>(
        state, {},
        {{"progress", PropertyMethod<LuaProgressBar, &ProgressBar::GetProgress, &ProgressBar::SetProgress>},
         {"status", PropertyMethod<LuaProgressBar, &ProgressBar::GetStatus, &ProgressBar::SetStatus, &Call::RawText>}});
}

ui::Component& ComponentArgument(const Call& call, int argument)
{
    // Find matches one exact class, so each is tried in turn, and a new kind of control is refused
    // until it is added here. The cast relies on every class in the list deriving from
    // LuaComponent. A window is not in the list and gives the type error.
    for (const char* className : {LuaButton::ClassName, LuaLabel::ClassName, LuaTextbox::ClassName,
                                  LuaCheckbox::ClassName, LuaSlider::ClassName, LuaProgressBar::ClassName})
        if (ScriptObject* object = ScriptObjects::Find(call.state, argument, className))
            return static_cast<LuaComponent*>(object)->Component();
    luaL_typerror(call.state, argument, "Component");
    // luaL_typerror leaves through a Lua error and does not come back, so there is no value to
    // return here.
    __builtin_unreachable();
}

} // namespace lua
