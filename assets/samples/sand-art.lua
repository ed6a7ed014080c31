-- Sand art
--
-- A glass frame of coloured sand, poured in wavy layers like a desert at sunset,
-- with five glass funnels above it. Each funnel trickles its own colour through a
-- narrow neck, and the streams pile into peaks that add new layers to the picture.
-- Try: tilt a heap with the air tool, or pour your own colour into a funnel.

local scenery = require("scenery")

math.randomseed(2718) -- the same grain every time

local W, H = sim.XRES, sim.YRES
local LEFT, RIGHT = 30, W - 31 -- the frame's inner sides
local FRAME_TOP = 112          -- where the frame's sides begin
local FLOOR = H - 5            -- the last row of sand
local NECK = 1                 -- half the width of a funnel's opening, in pixels
local FUNNEL_TOP, FUNNEL_BOTTOM = 12, 84

local SAND = elem.DEFAULT_QX_SAND
local GLAS = elem.DEFAULT_QX_GLAS

-- The layers from the bottom up: colour, and how thick each is in the middle.
local layers = {
    { 0x3A1C4A, 22 }, -- plum
    { 0xB8322C, 18 }, -- brick red
    { 0xF08A24, 16 }, -- orange
    { 0xF6D04D, 12 }, -- gold
    { 0xF4EBD8, 6 },  -- cream
    { 0x2B8C8C, 16 }, -- teal
    { 0x1F3F8F, 14 }, -- deep blue
    { 0xD95B8A, 10 }, -- rose
    { 0xF4EBD8, 5 },  -- cream
    { 0x7A3B1F, 14 }, -- rust
}

-- The funnels: where each stream falls, and its bands of colour from the neck
-- up. The neck's band runs out first, so every heap comes out striped.
local funnels = {
    { 90, { 0xF6D04D, 0xB8322C, 0xF4EBD8 } },
    { 200, { 0x2B8C8C, 0xF4EBD8, 0x3A1C4A } },
    { 306, { 0xB8322C, 0xF6D04D, 0xF08A24 } },
    { 412, { 0xF4EBD8, 0xD95B8A, 0x1F3F8F } },
    { 522, { 0x1F3F8F, 0xF08A24, 0x2B8C8C } },
}

-- A grain of sand in a colour, a touch lighter or darker than its neighbours.
local function grain(x, y, rgb)
    if sim.pmap(x, y) then sim.partKill(x, y) end -- never two in one pixel
    local i = sim.partCreate(-1, x, y, SAND)
    if i < 0 then return end
    local d = math.random(-14, 14)
    local r = math.max(0, math.min(255, math.floor(rgb / 0x10000) % 256 + d))
    local g = math.max(0, math.min(255, math.floor(rgb / 0x100) % 256 + d))
    local b = math.max(0, math.min(255, rgb % 256 + d))
    sim.partProperty(i, "dcolour", 0xFF000000 + r * 0x10000 + g * 0x100 + b)
end

local function glass(x1, y1, x2, y2)
    sim.createLine(x1, y1, x2, y2, 1, 1, GLAS, 0, 0)
end

-- How far above the layer below a layer's top lies at x: thick in some places,
-- thin in others, as the pouring made it.
local function swell(k, x)
    local t = x / (RIGHT - LEFT)
    return 1 + 0.7 * math.sin(t * (5 + k) + k * 1.7) + 0.4 * math.sin(t * 13 - k)
end

local function layeredSand()
    for x = LEFT, RIGHT do
        local y = FLOOR
        for k, layer in ipairs(layers) do
            local thickness = math.max(1, math.floor(layer[2] * swell(k, x)))
            for _ = 1, thickness do
                if y <= FRAME_TOP + 30 then break end
                grain(x, y, layer[1])
                y = y - 1
            end
        end
    end
end

local function frame()
    glass(LEFT - 3, FRAME_TOP, LEFT - 3, FLOOR)
    glass(RIGHT + 3, FRAME_TOP, RIGHT + 3, FLOOR)
end

-- A glass funnel, full of bands of colour, narrowing to a neck above x.
local function funnel(x, bands)
    local half = 46
    glass(x - half, FUNNEL_TOP, x - NECK - 2, FUNNEL_BOTTOM)
    glass(x + half, FUNNEL_TOP, x + NECK + 2, FUNNEL_BOTTOM)
    for y = FUNNEL_TOP + 4, FUNNEL_BOTTOM - 1 do
        local t = (y - FUNNEL_TOP) / (FUNNEL_BOTTOM - FUNNEL_TOP)
        local reach = math.floor(half - (half - NECK - 2) * t) - 3
        -- the bands hold about the same sand each, so the narrow ones are tall
        local band = t > 0.72 and 1 or (t > 0.42 and 2 or 3)
        for dx = -reach, reach do
            if sim.pmap(x + dx, y) == nil then
                grain(x + dx, y, bands[band])
            end
        end
    end
end

scenery.enclose()
frame()
layeredSand()
for _, f in ipairs(funnels) do
    funnel(f[1], f[2])
end
