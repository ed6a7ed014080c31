-- City at night
--
-- A harbour city after dark: towers with lit windows against a starry sky and a
-- crescent moon, a dimmer skyline behind, and the river in front. The beacon on
-- the tallest tower and the neon bar over the hotel are fed by batteries, so
-- they fizz with sparks all night, and the power station's furnace sends
-- flame and smoke up its tall chimney without end.
-- Try: rub out a gap in the neon bar, and the far end falls quiet.

local scenery = require("scenery")

math.randomseed(2030) -- the same skyline every time

local W, H = sim.XRES, sim.YRES
local STREET = 320      -- the embankment's top, where the towers stand
local RIVER = 334       -- the water line

local BRCK = elem.DEFAULT_QX_BRCK
local DMND = elem.DEFAULT_QX_DMND -- the stars and the moon: fixed points of light
local WATR = elem.DEFAULT_QX_WATR
local METL = elem.DEFAULT_QX_METL
local BTRY = elem.DEFAULT_QX_BTRY
local CLNE = elem.DEFAULT_QX_CLNE
local FIRE = elem.DEFAULT_QX_FIRE
local GLAS = elem.DEFAULT_QX_GLAS

local argb = scenery.argb
local vary = scenery.vary
local put = scenery.replace

local function stars(count)
    for _ = 1, count do
        local x, y = math.random(6, W - 7), math.random(6, 200)
        local b = math.random(110, 255)
        put(x, y, DMND, argb(b, b, b * 0.9 + 25))
    end
end

-- A crescent: the full disc, less a disc shifted toward the lower left.
local function moon(cx, cy, r)
    for y = cy - r, cy + r do
        for x = cx - r, cx + r do
            local inDisc = (x - cx) ^ 2 + (y - cy) ^ 2 <= r * r
            local inShadow = (x - cx + r * 0.45) ^ 2 + (y - cy + r * 0.2) ^ 2 <= r * r
            if inDisc and not inShadow then
                put(x, y, DMND, vary(245, 235, 190, 6))
            end
        end
    end
end

local function block(x1, y1, x2, y2, r, g, b)
    for y = y1, y2 do
        for x = x1, x2 do
            put(x, y, BRCK, vary(r, g, b, 4))
        end
    end
end

-- A distant skyline: dark shapes, a few pinprick windows.
local function farSkyline()
    local x = 4
    while x < W - 4 do
        local width = math.random(14, 34)
        local top = STREET - math.random(60, 150)
        block(x, top, math.min(x + width, W - 5), STREET, 28, 32, 52)
        for _ = 1, width / 5 do
            put(x + math.random(2, width - 2), math.random(top + 4, STREET - 4), BRCK, argb(150, 130, 80))
        end
        x = x + width + 1
    end
end

-- A tower with rows of windows, most of them lit in warm or cold light.
local function tower(x, width, height, shade)
    local top = STREET - height
    block(x, top, x + width, STREET, shade[1], shade[2], shade[3])
    for wy = top + 6, STREET - 8, 7 do
        for wx = x + 4, x + width - 5, 6 do
            local roll = math.random()
            local colour
            if roll < 0.45 then
                colour = argb(255, 210, 110)      -- lamplight
            elseif roll < 0.6 then
                colour = argb(200, 225, 255)      -- a screen, or strip lights
            else
                colour = argb(22, 26, 40)         -- dark
            end
            for dy = 0, 3 do
                for dx = 0, 2 do
                    put(wx + dx, wy + dy, GLAS, colour)
                end
            end
        end
    end
    return top
end

-- A mast on a roof, with a red lamp of metal at its tip round a battery that
-- keeps it sparking.
local function beacon(x, roof, height)
    for y = roof - height, roof - 1 do
        put(x, y, METL, argb(120, 120, 130))
    end
    local lamp = roof - height - 2
    for dy = -1, 1 do
        for dx = -1, 1 do
            put(x + dx, lamp + dy, METL, argb(255, 40, 30))
        end
    end
    put(x, lamp, BTRY)
end

-- A strip of metal along a roof edge, sparked from a battery at one end: the
-- sparks run along it in flickering waves.
local function neon(x1, x2, y)
    put(x1 - 1, y, BTRY)
    for x = x1, x2 do
        put(x, y, METL, argb(255, 60, 160))
        put(x, y + 1, METL, argb(255, 60, 160))
    end
end

-- A fire that never goes out: a cloner that has learnt fire, at the bottom of a flue.
local function stove(x, y)
    local i = put(x, y, CLNE)
    if i then sim.partProperty(i, "ctype", FIRE) end
end

-- The power station: a squat hall and a tall brick chimney, with a furnace at
-- the foot of its flue.
local function powerStation(x)
    block(x, STREET - 40, x + 60, STREET, 70, 50, 45)
    for wx = x + 6, x + 54, 8 do
        block(wx, STREET - 32, wx + 3, STREET - 20, 255, 140, 50)
    end
    local cx, top = x + 40, STREET - 150
    for y = top, STREET - 40 do
        for dx = 0, 11 do
            if dx < 3 or dx > 8 then
                put(cx + dx, y, BRCK, vary(120, 60, 50, 8))
            elseif sim.pmap(cx + dx, y) then
                sim.partKill(cx + dx, y) -- clear the flue of the skyline behind
            end
        end
    end
    stove(cx + 5, STREET - 41)
    stove(cx + 6, STREET - 41)
    -- white bands near the top, for the aircraft
    for _, band in ipairs { 8, 20 } do
        for dx = 0, 11 do
            if dx < 3 or dx > 8 then
                put(cx + dx, top + band, BRCK, argb(225, 225, 225))
                put(cx + dx, top + band + 1, BRCK, argb(225, 225, 225))
            end
        end
    end
end

local function embankment()
    block(4, STREET + 1, W - 5, RIVER - 1, 60, 60, 66)
    for x = 10, W - 10, 40 do           -- the street lamps' glow on the quay
        block(x, STREET + 1, x + 3, STREET + 3, 255, 200, 120)
    end
end

-- The river, with the lights of the towers smeared across it.
local function river(glints)
    for y = RIVER, H - 5 do
        for x = 4, W - 5 do
            local depth = (y - RIVER) / (H - RIVER)
            put(x, y, WATR, vary(14, 24 - 10 * depth, 60 - 20 * depth, 4))
        end
    end
    for _ = 1, glints do
        local x = math.random(6, W - 20)
        local y = math.random(RIVER + 2, H - 8)
        local colour = math.random() < 0.7 and argb(200, 160, 80) or argb(150, 170, 210)
        for dx = 0, math.random(3, 10) do
            put(x + dx, y, WATR, colour)
        end
    end
end

scenery.enclose()
stars(260)
moon(520, 62, 26)
farSkyline()
powerStation(20)
tower(100, 44, 190, { 44, 48, 70 })
local hotel = tower(150, 60, 150, { 60, 44, 48 })
neon(154, 206, hotel - 3)
local tallest = tower(222, 50, 262, { 38, 44, 62 })
beacon(247, tallest, 30)
tower(280, 36, 120, { 52, 56, 64 })
tower(324, 56, 205, { 40, 40, 54 })
tower(388, 40, 160, { 58, 50, 60 })
tower(436, 66, 230, { 36, 46, 66 })
beacon(469, STREET - 230, 18)
tower(510, 38, 140, { 54, 50, 58 })
tower(556, 50, 180, { 44, 52, 60 })
embankment()
river(120)
