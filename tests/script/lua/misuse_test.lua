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

local function misuse(f)
    pcall(f)
    local arguments = {}
    for v = 1, #values + 1 do -- the last is nil
        for n = 1, MaxArguments do
            arguments[n] = values[v]
        end
        pcall(f, unpack(arguments, 1, 1))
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
    local members, called = _G[name], 0
    local object = members.new and members:new(10, 10, 50, 20)
    for _, key in ipairs(sortedKeys(members)) do
        local f = members[key]
        if type(f) == "function" and not blocking[name .. "." .. key] then
            sim.clearSim()
            sim.createBox(96, 96, 104, 104, 1, 0)
            misuse(f)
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

function test.no_function_can_be_made_to_crash()
    debug.sethook() -- the watchdog would take this for an endless loop
    math.randomseed(1)
    local called = 0
    for _, name in ipairs(scriptTables()) do
        called = called + misuseTable(name)
    end
    assert(called > 80, "the script tables were not found")
end
