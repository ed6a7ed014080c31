-- Hourglass
--
-- A tall hourglass in a wooden stand. The upper bulb is full of sand in coloured bands, which trickles through the
-- narrow neck and builds a striped heap in the lower bulb, until after about a minute the heap reaches the neck.
--
-- Break the glass with a little pressure, or heat the neck until it melts, and the clock runs very differently.

local scenery = require("scenery")

math.randomseed(60)

local E = elem

local CX, CY = 306, 194   -- the middle of the neck
local HALF_HEIGHT = 164   -- from the neck to the top or the bottom of the glass
local BULB = 104          -- the widest half-width of a bulb, inside the glass
local NECK = 2            -- the half-width of the neck, inside the glass
local GLASS = 3           -- the thickness of the glass
local STAND = 134         -- from the middle to the posts of the stand

local put = scenery.put
local grain = scenery.grain

-- The inner half-width of the glass at a height: narrow at the neck, swelling into round bulbs, and drawing in again
-- towards the caps.
local function halfWidth(y)
    local t = math.abs(y - CY) / HALF_HEIGHT
    if t > 1 then return nil end
    return NECK + (BULB - NECK) * math.sin(math.pi * 0.9 * t) ^ 0.7
end

local function buildGlass()
    -- Glass wherever the inside is near but not here, so that the wall is as thick on the slopes as on the sides.
    local rows = {}
    for y = CY - HALF_HEIGHT, CY + HALF_HEIGHT do rows[y] = halfWidth(y) end
    for y = CY - HALF_HEIGHT, CY + HALF_HEIGHT do
        for x = CX - BULB - GLASS - 1, CX + BULB + GLASS + 1 do
            local off = math.abs(x - CX)
            if off > rows[y] then
                for dy = -GLASS, GLASS do
                    local w = rows[y + dy]
                    if w and off - w <= GLASS and off - w > 0 and math.abs(dy) <= GLASS then
                        put(x, y, E.DEFAULT_QX_GLAS, 0xFF9CC4CC)
                        break
                    end
                end
            end
        end
    end
end

local function buildStand()
    local wood = 0xFF7A4A24
    local top, bottom = CY - HALF_HEIGHT - 10, CY + HALF_HEIGHT + 1
    for x = CX - STAND - 10, CX + STAND + 10 do
        for y = top, top + 9 do put(x, y, E.DEFAULT_QX_WOOD, grain(wood, 10)) end
        for y = bottom, bottom + 9 do put(x, y, E.DEFAULT_QX_WOOD, grain(wood, 10)) end
    end
    for side = -1, 1, 2 do
        for x = CX + side * STAND - 3, CX + side * STAND + 3 do
            for y = top + 10, bottom - 1 do put(x, y, E.DEFAULT_QX_WOOD, grain(0xFF8A5A2C, 8)) end
        end
    end
end

-- The sand, in bands of colour so that its flow can be followed.
local BANDS = { 0xFFE8C890, 0xFFC8643C, 0xFFF0E0B0, 0xFF8C5A3C, 0xFFE0A040, 0xFFB0C8D8 }
local BAND = 12 -- rows of sand to a band

local function fillSand()
    local first = CY - HALF_HEIGHT + 18
    for y = first, CY - 12 do
        local w = math.floor(halfWidth(y))
        local band = BANDS[math.floor((y - first) / BAND) % #BANDS + 1]
        for x = CX - w, CX + w do put(x, y, E.DEFAULT_QX_SAND, grain(band, 10)) end
    end
    -- What has already run through: a low heap on the bottom.
    for y = CY + HALF_HEIGHT - 12, CY + HALF_HEIGHT do
        local w = math.floor(halfWidth(y))
        local heap = math.floor((CY + HALF_HEIGHT - y) * 4)
        for x = CX - math.min(w, 60 - heap), CX + math.min(w, 60 - heap) do
            put(x, y, E.DEFAULT_QX_SAND, grain(BANDS[#BANDS], 10))
        end
    end
end

scenery.enclose()
buildGlass()
buildStand()
fillSand()
