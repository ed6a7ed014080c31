-- Calls every function of every script table with wrong, missing and extreme arguments. Each call may give a result or
-- an error; what must not happen is a crash, then or in the frames after it.

local function set(words)
    local members = {}
    for word in words:gmatch("%S+") do
        members[word] = true
    end
    return members
end

local foreign = set "_G bit coroutine debug io math os package socket string table game test"
local blocking = set "kso.input kso.throw_error kso.getscript"
-- These read one argument at most, and are slow.
local unary = set "kso.screenshot sim.clearSim"

local values = {
    0, 1, -1, 2, 0.5, 15, 100, 255, 256, 611, 235007, 235008, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 32 + 1, 1e300, -1 / 0, 0 / 0,
    "", "x", "7", "type", "Name", "Update", "\b\15\255", true, false, {}, { 1, -1 }, function() end, io.stdout,
}
local MaxArguments, MixedCalls = 12, 120

local function sortedKeys(t)
    local keys = {}
    for key in pairs(t) do
        keys[#keys + 1] = key
    end
    table.sort(keys)
    return keys
end

-- The global tables that the program adds, each under the first of its names.
local function scriptTables()
    local seen, names = {}, {}
    for _, name in ipairs(sortedKeys(_G)) do
        if type(_G[name]) == "table" and not foreign[name] and not seen[_G[name]] then
            seen[_G[name]] = true
            names[#names + 1] = name
        end
    end
    return names
end

local function misuseWithOneArgument(f)
    pcall(f)
    for v = 1, #values + 1 do -- the last is nil
        pcall(f, values[v])
    end
end

local function misuse(f)
    misuseWithOneArgument(f)
    local arguments = {}
    for v = 1, #values + 1 do
        for n = 1, MaxArguments do
            arguments[n] = values[v]
        end
        pcall(f, unpack(arguments, 1, MaxArguments))
    end
    -- Mostly numbers, or few calls would get past the first check.
    for _ = 1, MixedCalls do
        for n = 1, MaxArguments do
            arguments[n] = values[math.random(math.random(4) == 1 and #values + 1 or 18)]
        end
        pcall(f, unpack(arguments, 1, math.random(2, MaxArguments)))
    end
end

local function misuseTable(name)
    debug.sethook() -- the watchdog would take this for an endless loop
    math.randomseed(1)
    local members, called = _G[name], 0
    local object = members.new and members:new(10, 10, 50, 20)
    for _, key in ipairs(sortedKeys(members)) do
        local f = members[key]
        if type(f) == "function" and not blocking[name .. "." .. key] then
            sim.clearSim()
            sim.createBox(96, 96, 104, 104, 1, 0)
            local try = unary[name .. "." .. key] and misuseWithOneArgument or misuse
            try(f)
            if object then
                misuse(function(...) return f(object, ...) end)
            end
            game.frame()
            game.closeWindows()
            kso.set_pause(0)
            game.frame()
            called = called + 1
        end
    end
    return called
end

-- The two large tables have tests of their own, so that they can run side by side.
function test.the_simulation_table_cannot_be_made_to_crash()
    misuseTable "sim"
end

function test.the_legacy_table_cannot_be_made_to_crash()
    misuseTable "kso"
end

function test.no_other_table_can_be_made_to_crash()
    local called = 0
    for _, name in ipairs(scriptTables()) do
        if name ~= "sim" and name ~= "kso" then
            called = called + misuseTable(name)
        end
    end
    assert(called > 80, "the script tables were not found")
end

function test.element_functions_may_pull_the_ground_from_under_the_frame()
    local sand = elem.DEFAULT_QX_SAND
    sim.createBox(96, 96, 97, 97, sand, 0)
    local stamp = sim.saveStamp(90, 90, 20, 20)
    local deeds = {
        sim.partKill,
        sim.clearSim,
        function() elem.loadDefault() end,
        function() sim.loadStamp(stamp, 3, 3) end,
        function(i) sim.partPosition(i, 0 / 0, 1e30) end,
        function(i) sim.partProperty(i, "type", 200) end,
        function(i) sim.partCreate(i, 611, 383, elem.DEFAULT_QX_STKM) end,
        function() elem.element(sand, { Update = false, Graphics = false }) collectgarbage() end,
        function() kso.el.sand.enabled = 0 end,
        function() kso.newtonian_gravity(1 - kso.newtonian_gravity()) end,
        function() ren.renderModes {} ren.displayModes { ren.DISPLAY_WARP, ren.DISPLAY_PERS } end,
        function() ui.showWindow(Window()) end,
    }
    for _, role in ipairs { "Update", "Graphics" } do
        for number, deed in ipairs(deeds) do
            local calls = 0
            game.closeWindows()
            elem.loadDefault()
            sim.clearSim()
            sim.createBox(96, 96, 97, 97, sand, 0)
            elem.property(sand, role, function(i)
                calls = calls + 1
                if calls <= 4 then
                    deed(i)
                end
            end)
            game.frame(2)
            assert(calls > 0, role .. " was not called for deed " .. number)
        end
        kso.element_func(nil, sand)
    end
    expect(game.log(), nil)
end

function test.windows_and_controls_are_drawn_at_any_place_and_size()
    local extremes = { 0, -7, 300, 2 ^ 31 - 1, -2 ^ 31 }
    for _, at in ipairs(extremes) do
        for _, extent in ipairs(extremes) do
            local window = Window(at, at, extent, extent)
            for _, class in ipairs { Button, Checkbox, Label, Textbox } do
                window:addComponent(class(at, -at, extent, extent, "two\nlines \b"))
                window:addComponent(class(-at, -at, extent, 16, "text"))
            end
            for _, amount in ipairs { -1, 50, extent } do
                window:addComponent(Slider(-at, -at, extent, extent, amount))
                window:addComponent(ProgressBar(-at, -at, extent, extent, amount))
            end
            ui.showWindow(window)
            game.frame()
            ui.closeWindow(window)
        end
    end
end
