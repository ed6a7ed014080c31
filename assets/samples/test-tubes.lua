-- Test tubes
--
-- Six glass test tubes in a metal rack, each with an experiment under way. From the left: liquids that float on one
-- another by weight (mercury, glow, salt water, oil); quartz crystals growing in salt water; salt dissolving in water;
-- acid eating an iron nail; glow liquid turning red as a burner heats it; and a sprig of plant that grows to fill its
-- tube of water.
--
-- Swap the tubes' contents, or move the burner under another tube, and see what changes.

local scenery = require("scenery")

math.randomseed(7)

local E = elem
local W, H = sim.XRES, sim.YRES

local TUBE_TOP, TUBE_BOTTOM = 64, 292 -- the rim, and the lowest point of the round bottom
local BORE = 12                       -- the inner half-width of a tube
local GLASS = 2
local FILL = 120                      -- how high the tubes are filled
local RACK_Y = 100                    -- the bar that holds the tubes
local BENCH = 338                     -- the top of the bench
local TUBES = { 66, 162, 258, 354, 450, 546 }

local put = scenery.put

-- Whether a pixel lies inside a tube centred at cx: a straight bore with a round bottom.
local function inside(cx, x, y)
    local dx = x - cx
    if y < TUBE_TOP or y > TUBE_BOTTOM then return false end
    local centre = TUBE_BOTTOM - BORE
    if y <= centre then return math.abs(dx) <= BORE end
    return dx * dx + (y - centre) ^ 2 <= BORE * BORE
end

local function buildTube(cx)
    for y = TUBE_TOP, TUBE_BOTTOM + GLASS do
        for x = cx - BORE - GLASS, cx + BORE + GLASS do
            if not inside(cx, x, y) then
                local near = false
                for dx = -GLASS, GLASS do
                    for dy = -GLASS, GLASS do
                        if inside(cx, x + dx, y + dy) then near = true end
                    end
                end
                if near then put(x, y, E.DEFAULT_QX_GLAS, 0xFFB8D8E0) end
            end
        end
    end
end

-- Fills a tube from `from` up to `to` (heights in pixels) with an element, optionally decorated.
local function pour(cx, from, to, kind, colour)
    for y = to, from do
        for x = cx - BORE, cx + BORE do
            if inside(cx, x, y) then put(x, y, kind, colour) end
        end
    end
end

local function layered(cx)
    -- Each liquid floats on the heavier ones: mercury, then glow, then salt water, then oil.
    local step = math.floor((TUBE_BOTTOM - FILL) / 4)
    pour(cx, TUBE_BOTTOM, TUBE_BOTTOM - step, E.DEFAULT_QX_MERC)
    pour(cx, TUBE_BOTTOM - step - 1, TUBE_BOTTOM - 2 * step, E.DEFAULT_QX_GLOW)
    pour(cx, TUBE_BOTTOM - 2 * step - 1, TUBE_BOTTOM - 3 * step, E.DEFAULT_QX_SLTW, 0xFF30A8E0)
    pour(cx, TUBE_BOTTOM - 3 * step - 1, FILL, E.DEFAULT_QX_OIL, 0xFFE8B020)
end

local function crystals(cx)
    -- A pinch of powdered quartz on the bottom seeds crystals, which grow up through the salt water.
    pour(cx, TUBE_BOTTOM, TUBE_BOTTOM - 6, E.DEFAULT_QX_PQRT)
    pour(cx, TUBE_BOTTOM - 7, FILL, E.DEFAULT_QX_SLTW, 0xFFE85A8A) -- dyed pink, to show the crystals off
end

local function salting(cx)
    -- A heap of salt under fresh water. It dissolves grain by grain under a growing layer of salt water, a paler blue.
    pour(cx, TUBE_BOTTOM, TUBE_BOTTOM - 40, E.DEFAULT_QX_SALT)
    pour(cx, TUBE_BOTTOM - 41, FILL, E.DEFAULT_QX_WATR)
end

local function dissolving(cx)
    -- The nail stands on its head in the acid.
    for y = FILL + 30, TUBE_BOTTOM - 4 do
        for x = cx - 2, cx + 2 do put(x, y, E.DEFAULT_QX_IRON) end
    end
    for x = cx - 6, cx + 6 do
        for y = TUBE_BOTTOM - 14, TUBE_BOTTOM - 11 do put(x, y, E.DEFAULT_QX_IRON) end
    end
    pour(cx, TUBE_BOTTOM, FILL, E.DEFAULT_QX_ACID)
end

local function glowing(cx)
    pour(cx, TUBE_BOTTOM, FILL, E.DEFAULT_QX_GLOW)
end

local function growing(cx)
    -- A sprig at the bottom; plants grow into the water around them.
    for y = TUBE_BOTTOM - 6, TUBE_BOTTOM - 2 do put(cx, y, E.DEFAULT_QX_PLNT) end
    pour(cx, TUBE_BOTTOM, FILL, E.DEFAULT_QX_WATR, 0xFF40A0E8)
end

-- A gas burner under a tube: a metal body with a flame that never goes out.
local function burner(cx)
    local mouth = TUBE_BOTTOM + GLASS + 5 -- just below the glass, so that the flame licks it
    for y = mouth, BENCH - 1 do
        local flare = math.max(0, 4 - math.floor((y - mouth) / 3)) -- the mouth is wider than the stem
        for x = cx - 4 - flare, cx + 4 + flare do put(x, y, E.DEFAULT_QX_IRON, 0xFF4A5A70) end
    end
    for x = cx - 7, cx + 7 do
        local i = sim.partCreate(-3, x, mouth, E.DEFAULT_QX_CLNE)
        sim.partProperty(i, "ctype", E.DEFAULT_QX_FIRE)
        sim.partProperty(i, "dcolour", 0xFF3050C0)
    end
end

local function buildRack()
    local steel = 0xFF8C949C
    -- The bar, with a hole for each tube.
    for x = 20, W - 21 do
        for y = RACK_Y, RACK_Y + 5 do
            local clear = true
            for _, cx in ipairs(TUBES) do
                if math.abs(x - cx) <= BORE + GLASS then clear = false end
            end
            if clear then put(x, y, E.DEFAULT_QX_METL, steel) end
        end
    end
    for _, x in ipairs { 20, W - 26 } do
        for y = RACK_Y, BENCH - 1 do
            for dx = 0, 5 do put(x + dx, y, E.DEFAULT_QX_METL, steel) end
        end
    end
    -- The bench.
    for y = BENCH, H - 5 do
        for x = 4, W - 5 do put(x, y, E.DEFAULT_QX_BRCK, 0xFF5A4E44) end
    end
end

scenery.enclose()
for _, cx in ipairs(TUBES) do buildTube(cx) end
buildRack()
local experiments = { layered, crystals, salting, dissolving, glowing, growing }
for n, cx in ipairs(TUBES) do experiments[n](cx) end
burner(TUBES[5])
