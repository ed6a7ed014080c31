-- Sailing boat
--
-- A little sloop under full sail on the evening sea, with the sun going down
-- behind her. A swell is rolling in from the left: it runs under the hull, slaps
-- against her side and sloshes back and forth across the bay, while a squall
-- rains into the sea from the cloud at the left.
-- Try: make a storm with the air tool, or drop a stone on the deck.

local scenery = require("scenery")

math.randomseed(1805) -- the same sea every time

local W, H = sim.XRES, sim.YRES
local SEA = 262         -- the calm water line
local SWELL = 30        -- how high the swell stands above it at the left wall
local CHOP = 5          -- the height of the small waves
local BOAT_X = 300      -- the middle of the hull

local WATR = elem.DEFAULT_QX_WATR
local WOOD = elem.DEFAULT_QX_WOOD
local INSL = elem.DEFAULT_QX_INSL -- canvas and clouds: a solid that does nothing
local DMND = elem.DEFAULT_QX_DMND -- the sun
local BRCK = elem.DEFAULT_QX_BRCK
local METL = elem.DEFAULT_QX_METL
local BTRY = elem.DEFAULT_QX_BTRY

local argb = scenery.argb
local vary = scenery.vary
local put = scenery.replace

-- The setting sun, half sunk: warm at the rim, pale in the middle.
local function sun(cx, cy, r)
    for y = cy - r, SEA - 1 do
        for x = cx - r, cx + r do
            local d = math.sqrt((x - cx) ^ 2 + (y - cy) ^ 2) / r
            if d <= 1 then
                put(x, y, DMND, argb(255, 230 - 90 * d, 120 - 100 * d))
            end
        end
    end
end

-- A cloud of round puffs, grey at the bottom.
local function cloud(cx, cy, width, dark)
    for _ = 1, width / 6 do
        local x = cx + (math.random() - 0.5) * width
        local y = cy + (math.random() - 0.5) * width * 0.15
        local r = width * (0.08 + math.random() * 0.08)
        for dy = -r, r do
            for dx = -r, r do
                if dx * dx + dy * dy <= r * r then
                    local light = (dark and 120 or 220) - 40 * (dy / r)
                    put(x + dx, y + dy, INSL, vary(light, light, light + 15, 6))
                end
            end
        end
    end
end

-- Rain under the squall cloud, all the way down to the sea.
local function squall(left, right, top, drops)
    for _ = 1, drops do
        local x = math.random(left, right)
        local y = math.random(top, SEA - 4)
        if sim.pmap(x, y) == nil then
            put(x, y, WATR, vary(120, 150, 220, 15))
        end
    end
end

-- The sea, deepening in colour with depth, choppy, and heaped up at the left into
-- a swell.
local function sea()
    for x = 4, W - 5 do
        local chop = CHOP * math.abs(math.sin(x / 17)) -- peaked crests, as wind waves have
        local surface = SEA - chop - SWELL * math.exp(-((x - 4) / 70) ^ 2)
        for y = math.floor(surface), H - 5 do
            local depth = (y - SEA) / (H - SEA)
            put(x, y, WATR, vary(30 - 20 * depth, 90 - 50 * depth, 170 - 60 * depth, 10))
        end
    end
end

-- The hull: a curved keel, planked sides with a white stripe, and a deck.
local function hull(cx)
    local half, depth, freeboard = 74, 26, 14
    for dy = -freeboard, depth do
        local y = SEA + dy
        local t = math.max(0, dy) / depth
        local reach = half * math.sqrt(1 - t * t)
        -- the bow (right) rises and reaches further than the stern
        local bow = dy < 0 and (-dy) * 1.2 or 0
        for x = cx - reach, cx + reach + bow do
            local colour
            if dy == -freeboard or dy == -freeboard + 1 then
                colour = vary(150, 110, 70, 6)  -- the deck's edge
            elseif dy >= -5 and dy <= -3 then
                colour = vary(235, 235, 225, 5) -- the stripe
            else
                colour = vary(130, 40, 30, 8)   -- red paint
            end
            put(x, y, WOOD, colour)
        end
    end
end

local function mast(x, top, bottom)
    for y = top, bottom do
        put(x, y, WOOD, vary(110, 75, 40, 6))
        put(x + 1, y, WOOD, vary(90, 60, 35, 6))
    end
end

-- A sail: a triangle between the mast and a corner, bellied a little by the wind.
local function sail(mastX, top, bottom, reach, shade)
    for y = top, bottom do
        local t = (y - top) / (bottom - top)
        local width = reach * t + 6 * math.sin(t * math.pi)
        local lo, hi = mastX, mastX + width
        if reach < 0 then lo, hi = mastX + width, mastX end
        for x = lo, hi do
            local seam = (math.floor(y) % 12 == 0) and -25 or 0
            put(x, y, INSL, vary(shade + seam, shade + seam, shade - 15 + seam, 4))
        end
    end
end

local function pennant(x, y)
    for dx = 0, 16 do
        for dy = -3 + dx / 6, 3 - dx / 6 do
            put(x + dx, y + dy, INSL, argb(210, 30, 40))
        end
    end
end

-- A rock with a striped lighthouse, whose lamp is metal round a battery.
local function lighthouse(x)
    for y = SEA - 22, SEA + 30 do
        local half = 26 + (y - SEA) * 0.5
        for dx = -half, half do
            put(x + dx, y, BRCK, vary(70, 62, 58, 10))
        end
    end
    local base, top = SEA - 22, SEA - 92
    for y = top, base do
        local half = 7 + (y - top) * 0.05
        local red = math.floor((y - top) / 14) % 2 == 0
        for dx = -half, half do
            put(x + dx, y, BRCK, red and vary(190, 40, 40, 6) or vary(235, 235, 230, 6))
        end
    end
    for y = top - 9, top - 1 do
        for dx = -5, 5 do
            put(x + dx, y, METL, argb(255, 230, 140))
        end
    end
    put(x, top - 5, BTRY)
    for dx = -7, 7 do -- the cap
        put(x + dx, top - 10, BRCK, argb(40, 40, 40))
        put(x + dx, top - 11, BRCK, argb(40, 40, 40))
    end
end

scenery.enclose()
sun(470, 200, 56)
cloud(120, 70, 170, true)
cloud(420, 50, 120, false)
cloud(560, 110, 80, false)
squall(60, 180, 95, 700)
sea()
lighthouse(575)
hull(BOAT_X)
local mastX = BOAT_X - 10
mast(mastX, 90, SEA - 14)
sail(mastX + 3, 96, SEA - 26, 96, 245)   -- the mainsail
sail(mastX - 3, 104, SEA - 22, -70, 225) -- the jib ahead of it
pennant(mastX + 2, 92)
