-- Eruption
--
-- A mountain cut open to show what drives it: a chamber of magma deep inside, and the pipe that leads up to the
-- crater. Near the top of the pipe the gas comes out of the magma, and its pressure throws a fountain of lava out of
-- the crater. The lava rains down on the forested slopes, sets the trees alight, and cools into heaps of stone.
--
-- The gas never stops. Cap the crater with diamond, or drop water into it, and see what the fountain does.

local scenery = require("scenery")

math.randomseed(2214)

local E = elem
local W, H = sim.XRES, sim.YRES

local GROUND = 350              -- the level of the plain
local PEAK_X, PEAK_Y = 306, 128 -- the crater rim
local FOOT = 290                -- half the width of the mountain's base
local HEIGHT = 250              -- of the cone as if it came to a point
local PIPE = 9                  -- half the width of the pipe
local CHAMBER_X, CHAMBER_Y = PEAK_X, 292
local CHAMBER_RX, CHAMBER_RY = 58, 26
local LINING = 8                -- of titanium round the pipe and the chamber, which lava does not melt and air
                                -- does not pass
local ASH = 2                   -- insulating ash behind the lining, which keeps its heat in
local MAGMA_HEAT = 1150         -- kelvin, of the lining; plain lava sets as stone below 973 K
local GAS_PRESSURE = 28         -- what the pumps drive the air towards; a pump aims at its temperature in Celsius
local GAS_DEPTH = 40            -- below the rim, where the gas comes out
local PUMP_ON = 10              -- the `life` of a powered element that is switched on

local put = scenery.put
local grain = scenery.grain

local function slopeHeight(x)
    local d = math.abs(x - PEAK_X)
    if d >= FOOT then return GROUND end
    return math.max(PEAK_Y, math.floor(GROUND - HEIGHT * (1 - d / FOOT) ^ 1.7))
end

local function inChamber(x, y)
    return ((x - CHAMBER_X) / CHAMBER_RX) ^ 2 + ((y - CHAMBER_Y) / CHAMBER_RY) ^ 2 <= 1
end

local function inPipe(x, y)
    return math.abs(x - PEAK_X) <= PIPE and y < CHAMBER_Y
end

-- The rock, in bands that sag towards the middle like old lava beds.
local BANDS = { 0xFF4A4440, 0xFF6A4A36, 0xFF3C3836, 0xFF80583A, 0xFF5A5450 }

local function buildMountain()
    for x = 4, W - 5 do
        local top = slopeHeight(x)
        for y = top, H - 5 do
            local depth = y - top + (y - PEAK_Y) * 0.25
            local band = BANDS[math.floor(depth / 12) % #BANDS + 1]
            if y > GROUND + 10 then band = 0xFF5A5652 end
            put(x, y, E.DEFAULT_QX_BRCK, grain(band, 9))
        end
    end
end

local function isRock(x, y)
    local i = sim.pmap(x, y)
    return i and sim.partProperty(i, "type") == E.DEFAULT_QX_BRCK
end

-- Hollows out the pipe and the chamber, and lines them: titanium first, then ash. The layers are counted in steps in
-- any of the eight directions, so that no rock touches the titanium and its heat stays in.
local function hollowOut()
    local layer, seen = {}, {}
    local function key(x, y) return y * W + x end
    for x = CHAMBER_X - CHAMBER_RX, CHAMBER_X + CHAMBER_RX do
        for y = PEAK_Y - 10, CHAMBER_Y + CHAMBER_RY do
            if inChamber(x, y) or inPipe(x, y) then
                sim.partKill(x, y)
                seen[key(x, y)] = true
                layer[#layer + 1] = { x, y }
            end
        end
    end
    for d = 1, LINING + ASH do
        local next = {}
        for _, p in ipairs(layer) do
            for dx = -1, 1 do
                for dy = -1, 1 do
                    local x, y = p[1] + dx, p[2] + dy
                    if not seen[key(x, y)] and isRock(x, y) then
                        seen[key(x, y)] = true
                        next[#next + 1] = { x, y }
                        local i = sim.pmap(x, y)
                        if d <= LINING then
                            sim.partChangeType(i, E.DEFAULT_QX_TTAN)
                            sim.partProperty(i, "temp", MAGMA_HEAT)
                            sim.partProperty(i, "dcolour", grain(0xFF2C2826, 6))
                        else
                            sim.partChangeType(i, E.DEFAULT_QX_INSL)
                            sim.partProperty(i, "dcolour", grain(0xFF3A3430, 6))
                        end
                    end
                end
            end
        end
        layer = next
    end
end

local function fillMagma()
    -- The magma below has stood a while and is only red hot.
    local function magma(x, y)
        local i = put(x, y, E.DEFAULT_QX_LAVA)
        if i then sim.partProperty(i, "temp", MAGMA_HEAT + 100) end
    end
    for x = CHAMBER_X - CHAMBER_RX, CHAMBER_X + CHAMBER_RX do
        for y = CHAMBER_Y - CHAMBER_RY, CHAMBER_Y + CHAMBER_RY do
            if inChamber(x, y) then magma(x, y) end
        end
    end
    for y = PEAK_Y + GAS_DEPTH + 14, CHAMBER_Y do
        for x = PEAK_X - PIPE, PEAK_X + PIPE do magma(x, y) end
    end
    -- Cloners across the pipe, where the gas comes out, keep feeding it fresh lava.
    for x = PEAK_X - PIPE + 1, PEAK_X + PIPE - 1, 2 do
        local i = sim.partCreate(-3, x, PEAK_Y + GAS_DEPTH, E.DEFAULT_QX_CLNE)
        sim.partProperty(i, "ctype", E.DEFAULT_QX_LAVA)
        sim.partProperty(i, "temp", MAGMA_HEAT)
        sim.partProperty(i, "dcolour", 0xFF2C2826)
    end
    -- In the walls of the pipe, near the top: pumps, switched on, where the gas comes out of the magma. They drive the
    -- pressure up there, and the air that rushes out of the crater carries the lava with it.
    for y = PEAK_Y + GAS_DEPTH, PEAK_Y + GAS_DEPTH + 12 do
        for _, x in ipairs { PEAK_X - PIPE - 1, PEAK_X + PIPE + 1 } do
            local i = sim.partCreate(-3, x, y, E.DEFAULT_QX_PUMP)
            sim.partProperty(i, "life", PUMP_ON)
            sim.partProperty(i, "temp", 273.15 + GAS_PRESSURE)
            sim.partProperty(i, "dcolour", 0xFF2C2826)
        end
    end
end

-- The first burst, already in the air: a fan of lava thrown up out of the crater.
local function firstBurst()
    for _ = 1, 500 do
        local a = (math.random() - 0.5) * 1.6 -- radians from straight up
        local r = math.random() * 90
        local x = math.floor(PEAK_X + math.sin(a) * r)
        local y = math.floor(PEAK_Y - 6 - math.cos(a) * r * 0.8)
        local i = put(x, y, E.DEFAULT_QX_LAVA)
        if i then
            sim.partProperty(i, "vx", math.sin(a) * 2.0)
            sim.partProperty(i, "vy", -math.cos(a) * 2)
        end
    end
end

-- A tree: a trunk of wood under a crown of leaves.
local function tree(x, height, crown)
    local base = slopeHeight(x)
    for y = base - height, base + 1 do
        for dx = -1, 1 do
            sim.partKill(x + dx, y)
            put(x + dx, y, E.DEFAULT_QX_WOOD)
        end
    end
    local top = base - height
    for dy = -crown, crown do
        for dx = -crown - 3, crown + 3 do
            if (dx / (crown + 3)) ^ 2 + (dy / crown) ^ 2 <= 1 and math.random() < 0.93 then
                put(x + dx, top + dy, E.DEFAULT_QX_PLNT, grain(0xFF2A7F2A, 25))
            end
        end
    end
end

local function forest()
    -- Grass over the slopes, then trees on both flanks.
    for x = 4, W - 5 do
        local top = slopeHeight(x)
        if math.abs(x - PEAK_X) > 70 then
            for y = top, top + 2 do
                local i = sim.pmap(x, y)
                if i then
                    sim.partChangeType(i, E.DEFAULT_QX_PLNT)
                    sim.partProperty(i, "dcolour", grain(0xFF3C8A2C, 20))
                end
            end
        end
    end
    for _, t in ipairs {
        { 30, 20, 8 }, { 60, 24, 9 }, { 96, 18, 7 }, { 130, 16, 7 }, { 168, 14, 6 }, { 204, 12, 6 },
        { 408, 12, 6 }, { 444, 14, 6 }, { 482, 16, 7 }, { 516, 18, 7 }, { 552, 24, 9 }, { 584, 20, 8 },
    } do
        tree(t[1], t[2], t[3])
    end
end

scenery.enclose()
buildMountain()
hollowOut()
forest()
fillMagma()
firstBurst()
