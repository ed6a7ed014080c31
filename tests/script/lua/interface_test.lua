-- The classes for windows and controls, as far as scripts see them without a user.

function test.constructors_have_defaults()
    for _, name in ipairs { "Window", "Button", "Label", "Textbox", "Checkbox", "Slider", "ProgressBar" } do
        local class = _G[name]
        local plain, placed = class(), class:new(1, "2", 30.9, nil)
        expect(shown(plain:position()) .. " " .. shown(plain:size()), "0 0 10 10")
        expect(shown(placed:position()) .. " " .. shown(placed:size()), "1 2 30 10")
        expect(shown(class.new(1, 2, 3):position()), "2 3")
        expect(shown(class.new():size()), "10 10")
        expect(getmetatable(plain), class)
        assert(tostring(plain):match("^" .. name .. " %(0x%x+%)$"))
        fails("number expected, got table", class, 1, {})
        fails(name .. " expected, got userdata", class.position, io.stdout)

        expect(shown(plain:position(5, 6)), "")
        plain:size(7, 8)
        fails("number expected, got string", plain.size, plain, 1, "2")
        expect(shown(plain:position()) .. " " .. shown(plain:size()), "5 6 7 8")
    end
    expect(shown(Slider():steps(), ProgressBar():progress(), Textbox(0, 0, 9, 9, 12, "hint"):text()), "10 0 12")
    expect(ProgressBar(0, 0, 9, 9, 40, "busy"):status(), "busy")
    fails("Label expected, got userdata", Label.text, Textbox())

    function Button:shout() return self:text():upper() end
    expect(Button(0, 0, 9, 9, "go"):shout(), "GO")
end

function test.properties_convert_or_refuse_their_values()
    for _, case in ipairs {
        { Button, "text", "a", "a" }, { Button, "enabled", false, false }, { Label, "text", 5, "5" },
        { Label, "visible", false, false }, { Textbox, "text", {}, "" }, { Textbox, "readonly", true, true },
        { Checkbox, "text", "b", "b" }, { Checkbox, "checked", 0, true }, { Slider, "value", 100, 10 },
        { Slider, "steps", "x", 0 }, { ProgressBar, "progress", 101, 100 }, { ProgressBar, "status", 7, "7" },
    } do
        local object, method = case[1](), case[2]
        object[method](object, case[3])
        expect(object[method](object), case[4])
    end
    fails("string expected, got number", Button.text, Button(), 5)
    fails("boolean expected, got nil", Button.visible, Button(), nil)
    fails("function expected, got no value", Button.action, Button())
    fails("function expected, got number", Window.onTick, Window(), 1)
    fails("Component expected, got userdata", ui.addComponent, Window())
    fails("Component expected, got table", Window.removeComponent, Window(), Button)
    fails("Window expected, got userdata", interface.showWindow, Button())
end

function test.a_window_is_framed_and_drawn_under_its_controls()
    local window = Window(-1, -1, 101, 50) -- centred at (264, 187)
    window:addComponent(Button(10, 10, 20, 20))
    window:onDraw(function() gfx.fillRect(270, 190, 50, 40, 0, 0, 255) end)
    gfx.fillRect(0, 0, gfx.WIDTH, gfx.HEIGHT, 255, 0, 0)
    ui.showWindow(window)
    game.frame()
    expect(shown(window:position()), "264 187")
    expect(shown(game.pixel(263, 200), game.pixel(264, 200), game.pixel(366, 200)), shown(0, 0xFFFFFF, 0))
    assert(game.pixel(262, 200) ~= 0 and game.pixel(367, 200) ~= 0)
    expect(shown(game.pixel(310, 200), game.pixel(284, 207)), shown(0x0000FF, 0))
end

function test.only_the_top_window_is_shown_or_closed()
    local events = {}
    local function watched(name)
        local window = Window()
        for _, event in ipairs { "onInitialized", "onExit", "onFocus", "onBlur", "onTick" } do
            window[event](window, function() events[#events + 1] = name .. "." .. event end)
        end
        return window
    end
    local a, b = watched "a", watched "b"
    ui.showWindow(a)
    ui.showWindow(a)
    ui.showWindow(b)
    ui.closeWindow(a)
    game.frame()
    ui.showWindow(a)
    ui.closeWindow(a)
    ui.closeWindow(b)
    ui.closeWindow(a)
    expect(table.concat(events, " "), "a.onBlur b.onTick b.onBlur b.onFocus a.onFocus")
    expect(kso.set_console(), 0)
end

function test.objects_outlive_their_coroutine_and_their_last_variable()
    local ticks = 0
    coroutine.wrap(function()
        local window = Window()
        window:addComponent(Label(0, 0, 10, 10, "x"))
        window:onTick(function() ticks = ticks + 1 end)
        ui.showWindow(window)
    end)()
    collectgarbage()
    game.frame(2)
    expect(ticks, 2)
end

function test.a_window_that_covers_itself_for_ever_is_stopped()
    local window = Window()
    window:onBlur(function() ui.showWindow(Window()) end)
    ui.showWindow(window)
    ui.showWindow(Window())
    assert(game.log():find("stack overflow"))
end

function test.objects_are_finalised_only_when_the_state_closes()
    for _, name in ipairs { "Window", "Button", "Label", "Textbox", "Checkbox", "Slider", "ProgressBar" } do
        local object = _G[name](3, 4)
        local finalise = debug.getmetatable(object).__gc
        expect(type(finalise), "function")
        finalise(object)
        expect(shown(object:position()), "3 4")
    end
    local label = Label(0, 0, 10, 10, "kept")
    ui.addComponent(label)
    debug.getmetatable(label).__gc(label)
    game.frame()
    expect(label:text(), "kept")
end
