-- First snow
--
-- Nightfall over the hills, and the first snow of the year coming down. Flakes
-- fill the whole sky and settle on the spruces, the cabin roof and the frozen
-- pond, while the stove's fire roars up the cabin's chimney and its smoke
-- drifts up into the night. The land is frozen, so the snow stays.
-- Try: pour salt on the pond, or heat the cabin roof.

local scenery = require("scenery")

math.randomseed(1211) -- the same snowfall every time

local W, H = sim.XRES, sim.YRES
local FROZEN = 263      -- kelvin: the land, trees and cabin are below freezing
local FLAKE = 258       -- kelvin: a falling flake, colder still
local HILLS = 300       -- the hills' mean height
local POND_LEFT, POND_RIGHT = 360, 470

local WOOD = elem.DEFAULT_QX_WOOD
local PLNT = elem.DEFAULT_QX_PLNT
local INSL = elem.DEFAULT_QX_INSL -- the earth and the roof: they carry no heat
local BRCK = elem.DEFAULT_QX_BRCK -- the flue: it does not burn
local WATR = elem.DEFAULT_QX_WATR
local ICEI = elem.DEFAULT_QX_ICEI
local SNOW = elem.DEFAULT_QX_SNOW
local GLAS = elem.DEFAULT_QX_GLAS
local CLNE = elem.DEFAULT_QX_CLNE
local FIRE = elem.DEFAULT_QX_FIRE

local argb = scenery.argb
local vary = scenery.vary

-- One particle, replacing what is there, at a given colour and temperature.
local function put(x, y, type, colour, kelvin)
    x, y = math.floor(x), math.floor(y)
    if x < 4 or x >= W - 4 or y < 4 or y >= H - 4 then return nil end
    if sim.pmap(x, y) then sim.partKill(x, y) end -- never two in one pixel
    local i = sim.partCreate(-1, x, y, type)
    if i < 0 then return nil end
    if colour then sim.partProperty(i, "dcolour", colour) end
    sim.partProperty(i, "temp", kelvin or FROZEN)
    return i
end

local function groundTop(x)
    local y = HILLS + 22 * math.sin(x / 110 + 0.4) + 7 * math.sin(x / 31)
    if x > POND_LEFT and x < POND_RIGHT then
        local t = (x - POND_LEFT) / (POND_RIGHT - POND_LEFT)
        y = y + 20 * math.sin(t * math.pi)
    end
    return math.floor(y)
end

-- Frozen earth under withered grass, and a pond with a skin of ice.
local function hills()
    local ice = math.min(groundTop(POND_LEFT), groundTop(POND_RIGHT)) + 3
    for x = 4, W - 5 do
        local top = groundTop(x)
        for y = top, H - 5 do
            if y < top + 2 then -- painted on: living grass would grow in the melt
                put(x, y, INSL, vary(95, 110, 60, 12))
            else
                put(x, y, INSL, vary(70, 56, 44, 8))
            end
        end
        local pond = x > POND_LEFT and x < POND_RIGHT
        for y = pond and ice or top, top - 1 do
            if y < ice + 3 then
                put(x, y, ICEI, vary(170, 210, 235, 10), 250)
            else
                put(x, y, WATR, vary(30, 60, 120, 8), 274)
            end
        end
    end
end

-- A spruce: a thin trunk and tiers of dark needles, each tier a triangle.
local function spruce(x, height)
    local base = groundTop(x) + 1
    for y = base - height, base do
        put(x, y, WOOD, vary(70, 45, 30, 8))
        put(x + 1, y, WOOD, vary(70, 45, 30, 8))
    end
    local tiers = 4
    for t = 0, tiers - 1 do
        local top = base - height + t * height * 0.2
        local depth = height * 0.32
        for dy = 0, depth do
            local half = (dy / depth) * (height * 0.16 + t * height * 0.05)
            for dx = -half, half do
                if math.random() < 0.92 then
                    put(x + dx, top + dy, PLNT, vary(25, 75, 45, 10))
                end
            end
        end
    end
end

-- A log cabin with a glowing window, and a stone chimney over a stove.
local function cabin(x, width, height)
    local floor = groundTop(x + width / 2) + 3
    local top = floor - height
    for y = top, floor do
        for dx = 0, width do
            local stripe = (y % 5 == 0) and -18 or 0
            put(x + dx, y, WOOD, vary(120 + stripe, 78 + stripe, 42, 6))
        end
    end
    -- the window, lit from inside
    for y = top + 8, top + 18 do
        for dx = 12, 26 do
            local bar = (dx == 19 or y == top + 13)
            put(x + dx, y, bar and WOOD or GLAS, bar and argb(70, 45, 25) or vary(255, 200, 90, 10))
        end
    end
    -- the roof, a wide triangle of dark red tiles
    local eaves = 8
    for dy = 0, 26 do
        local half = (width / 2 + eaves) * (dy / 26)
        for dx = -half, half do
            put(x + width / 2 + dx, top - 26 + dy, INSL, vary(110, 40, 35, 8))
        end
    end
    -- the chimney: a brick flue standing on the roof, with the stove's fire at
    -- its foot: a cloner that has learnt fire, so it never goes out
    local cx, cTop, hearth = x + width - 14, top - 34, top - 6
    for y = cTop, hearth do
        for dx = 0, 9 do
            if dx < 2 or dx > 7 or y > hearth - 2 then -- the walls, and a hearth
                put(cx + dx, y, BRCK, vary(95, 90, 88, 8))
            elseif sim.pmap(cx + dx, y) then
                sim.partKill(cx + dx, y) -- the shaft runs clear through the roof
            end
        end
    end
    for dx = 4, 5 do
        local i = put(cx + dx, hearth - 2, CLNE)
        if i then sim.partProperty(i, "ctype", FIRE) end
    end
    return cx, cx + 9
end

-- Flakes everywhere in the sky, cold enough to last; none straight over the
-- chimney, where they would melt and put out the fire.
local function snowfall(flakes, chimneyLeft, chimneyRight)
    for _ = 1, flakes do
        local x = math.random(5, W - 6)
        local y = math.random(5, groundTop(x) - 30)
        local overChimney = x >= chimneyLeft - 6 and x <= chimneyRight + 6
        if sim.pmap(x, y) == nil and not overChimney then
            put(x, y, SNOW, vary(235, 240, 255, 10), FLAKE)
        end
    end
end

scenery.enclose()
hills()
spruce(40, 120)
spruce(78, 90)
spruce(250, 80)
spruce(520, 110)
spruce(566, 140)
local chimneyLeft, chimneyRight = cabin(120, 80, 46)
snowfall(9000, chimneyLeft, chimneyRight)
