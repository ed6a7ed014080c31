-- Volcano valley
--
-- A volcano of banded rock stands over a green valley and a lake with a sandy beach. Lava wells up in its crater and
-- spills through a notch down the right-hand flank, where its hot crust keeps it molten; the trees in its path catch
-- fire one after another, and at the foot the lava cools into heaps of new stone that creep over the beach until,
-- within a minute, it reaches the lake and sends up a column of steam. A fumarole on the crater rim breathes out hot
-- smoke.
--
-- The vent never runs dry. Pour water on the flow, or cut a new notch in the rim, and see where it goes.

local scenery = require("scenery")

math.randomseed(1707)

local E = elem
local W, H = sim.XRES, sim.YRES

-- The lie of the land, in pixels.
local GROUND = 300        -- the level of the valley floor
local PEAK_X = 170        -- the volcano's axis
local PEAK_Y = 118        -- the rim of its crater
local FOOT = 165          -- half the width of its base
local CRATER = 18         -- half the width of its crater
local CRATER_DEPTH = 20
local NOTCH = 8           -- how far the right-hand lip is cut down
local VENT = 12           -- half the width of the vent
local LAKE_LEFT = 372     -- where the shore starts to fall away
local LAKE_RIGHT = 604
local LAKE_BOTTOM = 366

local put = scenery.put
local grain = scenery.grain

-- Bands of the volcano's rock, from the crater down: ash, basalt, baked red earth, basalt, brown earth.
local BANDS = { 0xFF3A3532, 0xFF55504C, 0xFF8A4B2E, 0xFF4A4541, 0xFF7A5A3A }

local HEIGHT = 240 -- of the cone as if it came to a point; the top of it has blown away, leaving the crater rim

local function slopeHeight(x)
    -- The surface of the cone: steep near the top, flaring out at the foot, and cut flat at the rim.
    local d = math.abs(x - PEAK_X)
    if d >= FOOT then return GROUND end
    return math.max(PEAK_Y, math.floor(GROUND - HEIGHT * (1 - d / FOOT) ^ 1.6))
end

local function craterFloor(x)
    local u = (x - PEAK_X) / CRATER
    return PEAK_Y + math.floor(CRATER_DEPTH * (1 - u * u))
end

local function isRock(x, y)
    local i = sim.pmap(x, y)
    return i and sim.partProperty(i, "type") == E.DEFAULT_QX_BRCK
end

local function buildVolcano()
    for x = PEAK_X - FOOT, PEAK_X + FOOT do
        local top = slopeHeight(x)
        for y = top, GROUND + 20 do
            -- The bands lean with the slope, as layers of old flows would.
            local depth = y - top + (y - PEAK_Y) * 0.35
            local band = BANDS[math.floor(depth / 14) % #BANDS + 1]
            put(x, y, E.DEFAULT_QX_BRCK, grain(band, 10))
        end
    end
    -- Scoop out the crater, and cut a notch in its right-hand lip so that the lava spills that way.
    for x = PEAK_X - CRATER, PEAK_X + CRATER do
        for y = 4, craterFloor(x) do sim.partKill(x, y) end
    end
    local x = PEAK_X + CRATER - 8
    while slopeHeight(x) <= PEAK_Y + NOTCH do
        for y = 4, PEAK_Y + NOTCH do sim.partKill(x, y) end
        x = x + 1
    end
end

-- Over the bands lies a crust of titanium-hard basalt, which lava does not melt, on a bed of insulating ash. The
-- crust is still hot where the flows run, in the crater and down the right-hand flank, so that there the lava keeps
-- molten and only sets as stone when it reaches the valley.
local CRUST = 5            -- its thickness, in pixels
local ASH = 2              -- the thickness of the insulating bed under it
local CRUST_HEAT = 1150    -- kelvin; plain lava sets as stone below 973 K
local HOT_LEFT, HOT_RIGHT = PEAK_X - CRATER - 6, PEAK_X + 115

-- How deep each pixel of rock lies, counted in steps to the nearest open air in any of the eight directions, up to
-- `reach`. Counting all eight keeps the layers closed: no pixel of one layer touches one two layers down.
local function rockDepths(reach)
    local depth, layer = {}, {}
    local function key(x, y) return y * W + x end
    for x = PEAK_X - FOOT, PEAK_X + FOOT do
        for y = PEAK_Y - 2, GROUND do
            if isRock(x, y) then
                for dx = -1, 1 do
                    for dy = -1, 1 do
                        if not depth[key(x, y)] and not sim.pmap(x + dx, y + dy) then
                            depth[key(x, y)] = 1
                            layer[#layer + 1] = { x, y }
                        end
                    end
                end
            end
        end
    end
    for d = 2, reach do
        local next = {}
        for _, p in ipairs(layer) do
            for dx = -1, 1 do
                for dy = -1, 1 do
                    local x, y = p[1] + dx, p[2] + dy
                    if not depth[key(x, y)] and isRock(x, y) then
                        depth[key(x, y)] = d
                        next[#next + 1] = { x, y }
                    end
                end
            end
        end
        layer = next
    end
    return function(x, y) return depth[key(x, y)] end
end

local function buildCrust()
    local crustColour, ashColour = 0xFF34302D, 0xFF4A4540
    local depthOf = rockDepths(CRUST + ASH)
    for x = PEAK_X - FOOT, PEAK_X + FOOT do
        for y = PEAK_Y - 2, GROUND do
            local d = depthOf(x, y)
            if d then
                local i = sim.pmap(x, y)
                local hot = x > HOT_LEFT and x < HOT_RIGHT
                -- Ash also parts the hot stretch of crust from the cool, so that the heat stays where it is.
                if d > CRUST or x == HOT_LEFT or x == HOT_RIGHT then
                    sim.partChangeType(i, E.DEFAULT_QX_INSL)
                    sim.partProperty(i, "dcolour", grain(d > CRUST and ashColour or crustColour, 8))
                else
                    sim.partChangeType(i, E.DEFAULT_QX_TTAN)
                    sim.partProperty(i, "dcolour", grain(crustColour, 8))
                    if hot then sim.partProperty(i, "temp", CRUST_HEAT) end
                end
            end
        end
    end
end

local function fillCrater()
    for x = PEAK_X - CRATER, PEAK_X + CRATER do
        for y = PEAK_Y + NOTCH + 1, craterFloor(x) do put(x, y, E.DEFAULT_QX_LAVA) end
    end
    -- The vent: cloners that learn lava and well it up for ever. They sit at the level of the notch, so that there is
    -- always room beside them and what they make runs straight out.
    for x = PEAK_X - VENT, PEAK_X + VENT do
        local i = sim.partCreate(-3, x, PEAK_Y + NOTCH, E.DEFAULT_QX_CLNE)
        sim.partProperty(i, "ctype", E.DEFAULT_QX_LAVA)
        sim.partProperty(i, "dcolour", 0xFF2E2A28)
        sim.partProperty(i, "temp", CRUST_HEAT)
    end
end

-- A vent in the crater wall breathes a thin plume of smoke.
local function fumarole()
    for x = PEAK_X - CRATER - 1, PEAK_X - CRATER + 1 do
        local i = sim.partCreate(-3, x, PEAK_Y, E.DEFAULT_QX_CLNE)
        sim.partProperty(i, "ctype", E.DEFAULT_QX_SMKE)
        sim.partProperty(i, "dcolour", 0xFF34302D)
    end
end

-- A tongue of lava already on its way down the right-hand flank.
local function lavaFlow()
    for x = PEAK_X + CRATER, PEAK_X + 65 do
        local top = slopeHeight(x)
        for y = top - 4, top - 1 do put(x, y, E.DEFAULT_QX_LAVA) end
    end
end

local function lakeBed(x)
    -- A shelving sandy beach, then a steady fall to the deep water.
    if x <= LAKE_LEFT then return GROUND end
    local t = math.min(1, (x - LAKE_LEFT) / 110)
    return math.floor(GROUND + (LAKE_BOTTOM - GROUND) * t)
end

local function buildGround()
    for x = 4, W - 5 do
        local top = lakeBed(x)
        for y = top, H - 5 do
            local depth = y - top
            if x > LAKE_LEFT - 40 and depth < 8 then
                put(x, y, E.DEFAULT_QX_SAND)
            elseif x > LAKE_LEFT - 40 then
                -- Under the lake the bed is firm rock, which keeps the beach from sliding into the water.
                put(x, y, E.DEFAULT_QX_BRCK, grain(0xFF4A3E34, 8))
            elseif depth < 5 then
                put(x, y, E.DEFAULT_QX_CLST, grain(0xFF4F7A2A, 12)) -- turf
            elseif y < GROUND + 40 then
                put(x, y, E.DEFAULT_QX_CLST, grain(0xFF6B4A2F, 12)) -- earth
            else
                put(x, y, E.DEFAULT_QX_STNE, grain(0xFF6E6A66, 10)) -- bedrock
            end
        end
    end
end

local function fillLake()
    for x = LAKE_LEFT, LAKE_RIGHT do
        for y = GROUND + 3, LAKE_BOTTOM + 10 do put(x, y, E.DEFAULT_QX_WATR) end
    end
end

-- A tree: a trunk of wood that forks into branches, under a crown of leaves.
local function tree(x, height, crown)
    local base = slopeHeight(x)
    for y = base - height, base + 2 do
        for dx = -1, 1 do
            local i = sim.pmap(x + dx, y)
            if i then sim.partKill(i) end
            put(x + dx, y, E.DEFAULT_QX_WOOD)
        end
    end
    local top = base - height
    for _, side in ipairs { -1, 1 } do
        for s = 0, crown do
            put(x + side * s, top + 6 - math.floor(s / 2), E.DEFAULT_QX_WOOD)
        end
    end
    for dy = -crown, crown do
        for dx = -crown - 4, crown + 4 do
            local r = (dx / (crown + 4)) ^ 2 + (dy / crown) ^ 2
            if r <= 1 and math.random() < 0.93 then
                put(x + dx, top + dy, E.DEFAULT_QX_PLNT, grain(0xFF2F8F2A, 25))
            end
        end
    end
end

local function buildTrees()
    -- On the left slope and the valley floor, and a few on the right slope in the lava's path.
    for _, t in ipairs {
        { 30, 26, 9 }, { 62, 22, 8 }, { 90, 18, 7 },
        { 252, 16, 7 }, { 281, 21, 9 }, { 309, 25, 10 }, { 336, 22, 9 },
    } do
        tree(t[1], t[2], t[3])
    end
end

scenery.enclose()
buildGround()
buildVolcano()
fillLake()
buildTrees()
buildCrust()
fillCrater()
fumarole()
lavaFlow()
