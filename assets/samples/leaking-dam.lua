-- Leaking dam
--
-- A concrete dam holds back a deep reservoir above a village. It is old, and cracked right through: water streams
-- out of four cracks and down its face. The river below swells faster than the narrow culvert in the right-hand wall
-- can carry it away, and the village on its banks slowly floods while the reservoir drains.
--
-- Help it along: crack the dam with a little pressure, or drop a bomb on it, and watch the reservoir empty.

local scenery = require("scenery")

math.randomseed(1931)

local E = elem
local W, H = sim.XRES, sim.YRES

local GROUND = 344                  -- the valley floor
local DAM_FOOT = { 206, 292 }       -- the dam's base, left and right
local DAM_TOP = { 240, 262 }        -- its crest
local CREST = 70                    -- the height of the crest
local WATER_LEVEL = 84
local RIVER = { 300, 606 }          -- the river bed below the dam
local RIVER_DEPTH = 14
local CULVERT = 3                   -- its height, in the right-hand wall
local CRACK_WIDTH = 3

local put = scenery.put
local grain = scenery.grain

-- The faces of the dam, as the x of each at a height.
local function damFaces(y)
    local t = (y - CREST) / (GROUND - CREST)
    return math.floor(DAM_TOP[1] + (DAM_FOOT[1] - DAM_TOP[1]) * t),
        math.floor(DAM_TOP[2] + (DAM_FOOT[2] - DAM_TOP[2]) * t)
end

local CONCRETE = 0xFF9A968C

local function buildDam()
    for y = CREST, GROUND + 4 do
        local left, right = damFaces(math.min(y, GROUND))
        for x = left, right do
            -- The joints between the pours show as darker lines.
            local joint = (y - CREST) % 24 == 0
            put(x, y, E.DEFAULT_QX_BRCK, grain(joint and 0xFF6E6A62 or CONCRETE, 6))
        end
    end
end

-- Cracks right through the dam, through which water spurts.
local CRACKS = { 124, 176, 236, 300 }

local function crackDam()
    for _, y in ipairs(CRACKS) do
        local left, right = damFaces(y)
        for x = left - 1, right + 1 do
            local lean = math.floor((x - left) / 12) -- cracks are never quite level
            for dy = 0, CRACK_WIDTH - 1 do sim.partKill(x, y + lean + dy) end
        end
    end
end

local function buildValley()
    for x = 4, W - 5 do
        local bed = GROUND
        if x > RIVER[1] and x < RIVER[2] then
            -- A shallow river bed that deepens a little downstream.
            bed = GROUND + math.floor(RIVER_DEPTH * math.min(1, (x - RIVER[1]) / 20))
        end
        for y = bed, H - 5 do
            local depth = y - bed
            if depth < 3 and x > RIVER[1] then
                put(x, y, E.DEFAULT_QX_SAND)
            elseif depth < 4 then
                put(x, y, E.DEFAULT_QX_CLST, grain(0xFF4F7A2A, 12))
            else
                put(x, y, E.DEFAULT_QX_STNE, grain(0xFF6E5A48, 10))
            end
        end
    end
end

-- The village on the banks: small wooden houses with red roofs.
local function house(x, width, height)
    local floor = GROUND - 1
    for y = floor - height, floor do
        for dx = 0, width do
            local wall = dx == 0 or dx == width or y == floor - height
            -- A window in each house, lit.
            local window = y > floor - height + 4 and y < floor - height + 9 and dx > 3 and dx < 8
            if window then
                put(x + dx, y, E.DEFAULT_QX_GLAS, 0xFFFFD870)
            elseif wall then
                put(x + dx, y, E.DEFAULT_QX_WOOD, grain(0xFF8C6A44, 8))
            end
        end
    end
    for r = 0, math.floor(width / 2) + 2 do
        local y = floor - height - 1 - r
        for dx = -2 + r, width + 2 - r do put(x + dx, y, E.DEFAULT_QX_BRCK, grain(0xFFA83A2A, 10)) end
    end
end

local function buildVillage()
    -- No trees: plants grow into standing water, and these would climb the flood right up into the reservoir.
    for _, h in ipairs {
        { 318, 18, 14 }, { 350, 24, 20 }, { 390, 16, 12 }, { 420, 22, 16 }, { 460, 28, 22 },
        { 504, 18, 14 }, { 536, 24, 18 }, { 576, 20, 14 },
    } do
        house(h[1], h[2], h[3])
    end
end

local function fillReservoir()
    for y = WATER_LEVEL, GROUND + 10 do
        local left = damFaces(math.min(y, GROUND))
        for x = 4, left - 1 do put(x, y, E.DEFAULT_QX_WATR) end
    end
end

-- The culvert: a drain in the right-hand wall that the river runs into.
local function buildCulvert()
    for y = GROUND + RIVER_DEPTH - CULVERT, GROUND + RIVER_DEPTH - 1 do
        sim.partKill(W - 5, y)
        sim.partCreate(-1, W - 5, y, E.DEFAULT_QX_VOID)
    end
end

scenery.enclose()
buildValley()
buildDam()
crackDam()
buildVillage()
fillReservoir()
buildCulvert()
