// A user at the windows and controls that scripts make.

#include "script/ScriptTest.h"

namespace {

// The window stands at (100, 100), so a control at (10, 10) in it is at (110, 110) on the screen.
// `events` and `window` are globals so that later scripts and Events() can reach them.
class ScriptWindowTest : public ScriptTest {
protected:
    /// Shows `window`. `note(name)` makes a callback that notes its name and its arguments.
    void SetUp() override
    {
        Run(R"(function note(name) return function(...) events[#events + 1] = {name, ...} end end
               events = {}
               window = Window(100, 100, 200, 150)
               ui.showWindow(window))");
    }

    /// What the callbacks have noted since the last time. An object is given by the name of its global.
    std::string Events()
    {
        // Turns each noted value into text, joins the values of an event with blanks and the
        // events with "; ", and then empties the list. Only userdata are looked up among the
        // globals, so a number that happens to equal a global stays a number. ipairs ends at the
        // first nil, so arguments after a nil would not appear.
        return Eval(R"(for i, event in ipairs(events) do
                           for j, value in ipairs(event) do
                               event[j] = tostring(value)
                               for name, global in pairs(_G) do
                                   if type(value) == "userdata" and global == value then event[j] = name end
                               end
                           end
                           events[i] = table.concat(event, " ")
                       end
                       local text = table.concat(events, "; ")
                       events = {}
                       return text)");
    }
};

TEST_F(ScriptWindowTest, ControlsReportWithThemselvesAndTheirValue)
{
    Run(R"(button, checkbox = Button(10, 10, 80, 16, "Go"), Checkbox(10, 30, 80, 16, "On")
           slider, textbox = Slider(10, 50, 100, 16, 4), Textbox(10, 70, 80, 16, "", "[name]")
           button:action(note "click")
           checkbox:action(note "flip")
           slider:onValueChanged(note "slide")
           textbox:onTextChanged(note "edit")
           for _, control in ipairs { button, checkbox, slider, textbox } do window:addComponent(control) end)");
    game.Click("Go");
    game.Click("On");
    // The slider covers x from 110 to 209 and y from 150 to 165 on the screen, so this is a click
    // on its last column and gives its highest value, 4.
    game.Click({209, 158});
    game.Click("[name]");
    game.Type("a");
    // The text box hands over only itself; its new text has to be asked for, as the next check
    // does.
    EXPECT_EQ(Events(), "click button; flip checkbox true; slide slider 4; edit textbox");
    EXPECT_EQ(Eval("textbox:text(), checkbox:checked()"), "a, true");

    // Takes away one reason to report from every control: no callback, no typing, a value set by
    // the script and not by the user, and a control that has left the window.
    Run("button:action(nil) textbox:readonly(true) slider:value(1) window:removeComponent(checkbox)");
    game.Type("b");
    game.Click("Go");
    EXPECT_EQ(game.Find("On"), nullptr);
    EXPECT_EQ(Events(), "");
}

TEST_F(ScriptWindowTest, WindowHearsOfInputAndStaysOpen)
{
    // Puts the pointer at a known place before the callbacks are set, so that the next move has a
    // known distance: (120, 115) less (110, 110) is 10 and 5.
    game.Move({110, 110});
    Run(R"(for event in ("TryExit TryOkay MouseMove MouseDown MouseUp MouseWheel KeyPress KeyRelease"):gmatch "%a+" do
               window["on" .. event](window, note(event))
           end)");
    game.Move({120, 115});
    game.MouseDown(ui::MouseButton::Right);
    game.MouseUp(ui::MouseButton::Right);
    game.manager.HandleMouseWheel({120, 115}, -1);
    game.manager.HandleKeyPress({.key = 'a', .character = 'A', .shift = true});
    game.manager.HandleKeyRelease({.key = 'a', .alt = true});
    // Positions are those of the screen and not of the window. The right button counts as 3. A key
    // is given with its character, or 0 if it has none, and three flags, of which shift is the
    // first and alt the last.
    EXPECT_EQ(Events(), "MouseMove 120 115 10 5; MouseDown 120 115 3; MouseUp 120 115 3; MouseWheel 120 115 -1; "
                        "KeyPress 97 65 true false false; KeyRelease 97 0 false false true");

    Run("for _, event in ipairs {'MouseMove', 'MouseDown', 'MouseUp', 'KeyPress', 'KeyRelease'} do "
        "window['on' .. event](window, nil) end");
    game.Key(ui::key::Return);
    game.Key(ui::key::Escape);
    // This point lies outside the window, and the click there counts as a try to leave, just like
    // Escape. The window only tells its script and does not close itself.
    game.Click({5, 5});
    EXPECT_EQ(Events(), "TryOkay; TryExit; TryExit");
    EXPECT_FALSE(host.TargetWindow()->IsOnTop());
}

TEST_F(ScriptWindowTest, FailingCallbackIsLoggedAndRunsAgain)
{
    // The button sits in the game's own view here, and takes itself away while its callback is
    // still running. Level 0 keeps the position out of the error text.
    Run(R"(button = Button(10, 10, 80, 16, "Go")
           button:action(function() ui.removeComponent(button) error("no luck", 0) end)
           ui.closeWindow(window))");
    for (int round = 0; round < 2; round++) {
        Run("ui.addComponent(button)");
        game.Click("Go");
        EXPECT_EQ(game.Find("Go"), nullptr);
    }
    EXPECT_EQ(Logged(), (Lines{"no luck", "no luck"}));
    // The failed calls must leave nothing on the Lua stack, or it would grow with each failure.
    EXPECT_EQ(lua_gettop(host.State()), 0);
}

TEST(ScriptShutDown, TakesWindowsAndControlsOffTheScreenWithoutRunningThem)
{
    FreshClient client;
    GameFixture game;
    const std::size_t ownComponents = game.controller.GetView().GetComponents().size();
    {
        // Within a dispatch, a window that is uncovered is told at once.
        const ui::WindowManager::DispatchScope dispatch;
        // Declared after `dispatch` and so destroyed before it, while the dispatch is still under
        // way.
        LuaScriptInterface host(game.controller, game.model);
        host.SetWindow(game.controller.GetView());
        // `lower` is covered by `upper` when the host ends, so taking `upper` away could give it
        // the focus and print. The global `last` is held until the state closes, and its finaliser
        // then still touches a label and adds a button. Neither may leave a trace.
        ASSERT_EQ(host.Command(R"(
            local early, upper, lower = Label(), Window(), Window()
            upper:addComponent(early)
            upper:addComponent(Textbox())
            ui.addComponent(Slider())
            lower:onFocus(function() print "too late" end)
            for _, window in ipairs { upper, lower, upper } do ui.showWindow(window) end
            last = newproxy(true)
            getmetatable(last).__gc = function() early:text "still there" ui.addComponent(Button()) end)"),
                  CommandInterface::CommandRan);
    }
    EXPECT_TRUE(game.controller.GetView().IsOnTop());
    EXPECT_EQ(game.controller.GetView().GetComponents().size(), ownComponents);
    EXPECT_TRUE(game.model.GetLog().empty());
}

TEST(ScriptWithoutGameView, ControlsAreCheckedButGoNowhere)
{
    FreshClient client;
    GameFixture game;
    LuaScriptInterface host(game.controller, game.model);
    // No SetWindow call comes before this, so there is no view to add the label to, yet both calls
    // succeed. GetLastError also carries the values of a line that went well, here the "1" of
    // set_console.
    EXPECT_EQ(host.Command("ui.addComponent(Label()) ui.removeComponent(Label()) return kso.set_console()"),
              CommandInterface::CommandRan);
    EXPECT_EQ(host.GetLastError(), "1");
    host.Command("ui.addComponent(Window())");
    EXPECT_NE(host.GetLastError().find("Component expected, got userdata"), std::string::npos) << host.GetLastError();
}

} // namespace
