-- What the scenes share: placing particles, their colours, and the wall around the field. A scene takes it with
-- require("scenery"); the sample maker puts this folder on the path.

local W, H = sim.XRES, sim.YRES
local MARGIN = 4 -- the wall's width: one cell
local PLAIN_WALL = 8

local scenery = {}

-- An opaque colour 0xAARRGGBB, each channel held to 0..255.
function scenery.argb(r, g, b)
    local function clamp(v) return math.max(0, math.min(255, math.floor(v))) end
    return 0xFF000000 + clamp(r) * 0x10000 + clamp(g) * 0x100 + clamp(b)
end

-- The colour a little lighter or darker, at random, by the same amount in every channel.
function scenery.vary(r, g, b, spread)
    local d = math.random(-spread, spread)
    return scenery.argb(r + d, g + d, b + d)
end

-- The same for a colour given as 0xRRGGBB or 0xAARRGGBB.
function scenery.grain(colour, spread)
    local function channel(shift) return math.floor(colour / 2 ^ shift) % 256 end
    return scenery.vary(channel(16), channel(8), channel(0), spread)
end

-- Onto an empty pixel inside the wall, decorated with the colour if one is given. Gives the index, or nil.
function scenery.put(x, y, kind, colour)
    if x < MARGIN or x > W - MARGIN - 1 or y < MARGIN or y > H - MARGIN - 1 or sim.pmap(x, y) then return nil end
    local i = sim.partCreate(-1, x, y, kind)
    if i >= 0 and colour then sim.partProperty(i, "dcolour", colour) end
    return i
end

-- The same, but whatever is at the pixel goes first, so that no two particles share it.
function scenery.replace(x, y, kind, colour)
    x, y = math.floor(x), math.floor(y)
    if x < MARGIN or x >= W - MARGIN or y < MARGIN or y >= H - MARGIN then return nil end
    if sim.pmap(x, y) then sim.partKill(x, y) end
    local i = sim.partCreate(-1, x, y, kind)
    if i >= 0 and colour then sim.partProperty(i, "dcolour", colour) end
    return i
end

-- A plain wall a cell wide around the field, since the edge mode is not saved.
function scenery.enclose()
    sim.createWallBox(0, 0, W - 1, MARGIN - 1, PLAIN_WALL)
    sim.createWallBox(0, H - MARGIN, W - 1, H - 1, PLAIN_WALL)
    sim.createWallBox(0, 0, MARGIN - 1, H - 1, PLAIN_WALL)
    sim.createWallBox(W - MARGIN, 0, W - 1, H - 1, PLAIN_WALL)
end

return scenery
