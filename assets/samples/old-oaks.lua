-- Old oaks
--
-- Three old oaks on a rolling meadow, with a pond between them, in a spring shower.
-- The rain patters through the crowns and fills the pond; where a drop rests on a
-- leaf the plant drinks it and the crown grows a little fuller, and where the runoff
-- passes the ivy, fresh green springs up. The ivy climbs the trunks as you watch.
-- Try: set a crown alight, or pour water over the ivy.

local scenery = require("scenery")

math.randomseed(1872) -- the same meadow every time

local W, H = sim.XRES, sim.YRES
local GROUND = 322      -- the meadow's mean height
local POND_LEFT, POND_RIGHT = 250, 372
local POND_DEPTH = 26

local WOOD = elem.DEFAULT_QX_WOOD
local PLNT = elem.DEFAULT_QX_PLNT
local BRCK = elem.DEFAULT_QX_BRCK
local WATR = elem.DEFAULT_QX_WATR

local argb = scenery.argb
local vary = scenery.vary
local put = scenery.replace

-- True for an empty pixel well inside the walls.
local function vacant(x, y)
    x, y = math.floor(x), math.floor(y)
    return x >= 4 and x < W - 4 and y >= 4 and y < H - 4 and sim.pmap(x, y) == nil
end

-- The height of the meadow at x: two slow swells, and a hollow for the pond.
local function groundTop(x)
    local y = GROUND + 10 * math.sin(x / 70) + 6 * math.sin(x / 23 + 1)
    if x > POND_LEFT and x < POND_RIGHT then
        local t = (x - POND_LEFT) / (POND_RIGHT - POND_LEFT)
        y = y + POND_DEPTH * math.sin(t * math.pi)
    end
    return math.floor(y)
end

local function waterLevel()
    return math.min(groundTop(POND_LEFT), groundTop(POND_RIGHT)) + 4
end

-- Soil of brick (it must not slump), green at the top. The turf is painted on,
-- not planted: living grass would grow along the runoff and over the pond.
local function meadow()
    local level = waterLevel()
    for x = 4, W - 5 do
        local top = groundTop(x)
        local pond = x > POND_LEFT and x < POND_RIGHT
        for y = top, H - 5 do
            if y < top + 3 and not pond then
                put(x, y, BRCK, vary(60, 140, 40, 20))
            else
                put(x, y, BRCK, vary(92, 62, 38, 10))
            end
        end
        if pond then
            for y = level, top - 1 do
                put(x, y, WATR, vary(40, 90, 190, 12))
            end
        end
    end
end

-- A bough of wood, thick at the base, forking into thinner boughs `depth` times.
local function bough(x, y, angle, length, thickness, depth)
    local steps = math.floor(length)
    for s = 0, steps do
        local t = s / steps
        local r = thickness * (1 - 0.45 * t)
        local px = x + math.cos(angle) * s
        local py = y - math.sin(angle) * s
        if px > r + 4 and px < W - r - 5 and py > r + 4 and py < H - r - 5 then
            sim.createParts(px, py, r, r, WOOD, 0, 0)
        end
    end
    local ex = x + math.cos(angle) * length
    local ey = y - math.sin(angle) * length
    if depth == 0 or thickness < 1.5 then
        return
    end
    local children = depth > 2 and 2 or 3
    for c = 1, children do
        local turn = (c - (children + 1) / 2) * 0.7 + (math.random() - 0.5) * 0.4
        bough(ex, ey, angle + turn, length * (0.62 + math.random() * 0.15), thickness * 0.6, depth - 1)
    end
end

-- Leaves in round clumps over the crown, darker at the bottom of each clump.
local function crown(cx, cy, rx, ry)
    for _ = 1, 60 do
        local a = math.random() * 2 * math.pi
        local d = math.sqrt(math.random())
        local x = cx + math.cos(a) * rx * d
        local y = cy + math.sin(a) * ry * d
        local r = 9 + math.random(0, 9)
        for dy = -r, r do
            for dx = -r, r do
                if dx * dx + dy * dy <= r * r and math.random() < 0.9 then
                    local shade = -(dy / r) * 30
                    local px, py = x + dx, y + dy
                    if vacant(px, py) then
                        put(px, py, PLNT, vary(50 + shade * 0.5, 120 + shade, 35, 12))
                    end
                end
            end
        end
    end
end

-- Ivy at the foot of a trunk: plant that sends vines along the wood.
local function ivy(x, y, height)
    for dy = 0, height do
        for side = -1, 1, 2 do
            local px = x + side * (7 + math.random(0, 2))
            local i = put(px, y - dy, PLNT, vary(30, 110, 30, 10))
            if i then sim.partProperty(i, "tmp", 1) end
        end
    end
end

local function bark()
    for i in sim.parts() do
        if sim.partProperty(i, "type") == WOOD then
            sim.partProperty(i, "dcolour", vary(88, 58, 34, 12))
        end
    end
end

local function oak(x, height, spread)
    local base = groundTop(x) + 2
    bough(x, base, math.pi / 2, height, 8, 0)
    local top = base - height
    bough(x, top, math.pi / 2 + 0.75, spread, 5, 2)
    bough(x, top, math.pi / 2 - 0.75, spread, 5, 2)
    bough(x, top, math.pi / 2 + 0.1, spread * 0.8, 4, 2)
    crown(x, top - spread * 0.9, spread * 1.35, spread * 0.75)
    ivy(x, base - 2, 24)
end

-- Raindrops scattered through the sky above the crowns.
local function shower(drops)
    for _ = 1, drops do
        local x = math.random(6, W - 7)
        local y = math.random(6, 160)
        if vacant(x, y) then
            put(x, y, WATR, vary(90, 140, 230, 15))
        end
    end
end

scenery.enclose()
meadow()
oak(120, 110, 62)
oak(470, 120, 66)
oak(590, 90, 40)
bark()
shower(1400)
