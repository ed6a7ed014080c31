-- Fireworks
--
-- A firework display over a park between the towers of a city at night. Racks of hot rockets stand on the grass and
-- on some of the roofs; every second or so one of them shoots up and bursts in a ball of sparks of a random colour,
-- and the show runs on for minutes. The first bursts are already in the sky when it opens.

math.randomseed(1605) -- the same skyline and the same opening bursts every time

local FIELD_W, FIELD_H = 612, 384
local GROUND_Y = 356          -- the top of the grass
local PARK_LEFT, PARK_RIGHT = 150, 462

local function colour(particle, argb)
    sim.partProperty(particle, "dcolour", argb)
end

-- Paints what is in a rectangle one colour, given as 0xAARRGGBB.
local function paint(x1, y1, x2, y2, argb)
    sim.decoBox(x1, y1, x2, y2, nil, nil, bit.rshift(argb, 16) % 256, bit.rshift(argb, 8) % 256, argb % 256, 255)
end

-- Fills a rectangle with an element and paints it.
local function paintedBox(x1, y1, x2, y2, element, argb)
    sim.createBox(x1, y1, x2, y2, element)
    paint(x1, y1, x2, y2, argb)
end

-- The city is built of diamond, painted over, so that the sparks that rain on it for minutes melt none of it.
local CITY = elem.DEFAULT_QX_DMND

local function ground()
    paintedBox(0, GROUND_Y, FIELD_W - 1, FIELD_H - 1, CITY, 0xFF0E2410) -- dark grass
end

-- A tower block: a dark silhouette with a few lit windows.
local WINDOW_LIT = 0xFFFFD870
local roofs = {} -- the left edge and the top of every tower wide enough for a rack
local function tower(x, width, height)
    local top = GROUND_Y - height
    if width >= 24 and x > 30 and x + width < FIELD_W - 30 then -- not against the side walls
        roofs[#roofs + 1] = {x + math.floor((width - 14) / 2), top}
    end
    paintedBox(x, top, x + width - 1, GROUND_Y - 1, CITY, 0xFF15152A)
    for wy = top + 6, GROUND_Y - 8, 8 do
        for wx = x + 4, x + width - 6, 7 do
            if math.random() < 0.35 then
                paint(wx, wy, wx + 2, wy + 3, WINDOW_LIT)
            end
        end
    end
end

local function skyline()
    local x = 0
    while x < PARK_LEFT - 16 do
        local width = math.min(math.random(22, 38), PARK_LEFT - 4 - x)
        tower(x, width, math.random(60, 170))
        x = x + width + math.random(0, 3)
    end
    x = FIELD_W
    while x > PARK_RIGHT + 16 do
        local width = math.min(math.random(22, 38), x - PARK_RIGHT - 4)
        tower(x - width, width, math.random(60, 170))
        x = x - width - math.random(0, 3)
    end
end

-- The rockets stand in open racks of insulator, which keeps their heat in. A rocket hotter than about 400 K goes off
-- now and then by itself, as long as it has room above it; at this temperature each rack sends one up every few
-- seconds, which keeps the show going for well over a minute. Sparks that fall back into a rack warm it further.
local ROCKET_HEAT = 2500 -- kelvin
local RACK_WIDTH, RACK_DEPTH = 12, 14
local PARK_RACKS = {190, 262, 334, 406}

-- A rack whose floor lies on the row above `ground`.
local function rack(left, ground)
    local right, bottom = left + RACK_WIDTH + 1, ground - 1
    local top = bottom - RACK_DEPTH
    local insulator = elem.DEFAULT_QX_INSL
    paintedBox(left, top, left, bottom, insulator, 0xFF505868)    -- the two sides
    paintedBox(right, top, right, bottom, insulator, 0xFF505868)
    paintedBox(left, bottom, right, bottom, insulator, 0xFF505868) -- and the floor
    for y = top + 2, bottom - 1 do
        for x = left + 1, right - 1 do
            local i = sim.partCreate(-1, x, y, elem.DEFAULT_QX_FWRK)
            if i >= 0 then
                sim.partProperty(i, "temp", ROCKET_HEAT)
            end
        end
    end
end

-- The park's racks, and one on every other roof that has room.
local function racks()
    for _, left in ipairs(PARK_RACKS) do
        rack(left, GROUND_Y)
    end
    for n = 1, #roofs, 2 do
        rack(roofs[n][1], roofs[n][2])
    end
end

-- A burst already under way: a ring of coloured sparks flying out from (x, y).
local EMBER_COLOURED = 1 -- the ember style that glows in its own colour
local function burst(x, y, rgb, radius)
    for n = 1, 160 do
        local angle = math.random() * 2 * math.pi
        local r = radius * (0.55 + 0.45 * math.random())
        local i = sim.partCreate(-1, math.floor(x + r * math.cos(angle)), math.floor(y + r * math.sin(angle)),
            elem.DEFAULT_QX_EMBR)
        if i >= 0 then
            local speed = 1.5 + math.random() * 2
            sim.partProperty(i, "ctype", rgb)
            sim.partProperty(i, "tmp", EMBER_COLOURED)
            sim.partProperty(i, "life", math.random(60, 100))
            sim.partProperty(i, "vx", math.cos(angle) * speed)
            sim.partProperty(i, "vy", math.sin(angle) * speed)
        end
    end
end

-- A pale moon over the right-hand towers, of diamond like the stars.
local function moon()
    sim.createParts(520, 50, 14, 14, elem.DEFAULT_QX_DMND)
    sim.decoBrush(520, 50, 14, 14, 240, 236, 210, 255)
end

-- A scatter of stars, each a single painted pixel of diamond, which no falling spark can melt.
local function stars()
    for n = 1, 60 do
        local x, y = math.random(4, FIELD_W - 5), math.random(4, 150)
        local i = sim.partCreate(-1, x, y, elem.DEFAULT_QX_DMND)
        if i >= 0 then
            colour(i, 0xFFB0B8D0)
        end
    end
end

-- Walls on the sides and the top keep the sparks on the field.
local WALL = 8
local function walls()
    sim.createWallLine(0, 0, FIELD_W - 1, 0, 0, 0, WALL)
    sim.createWallLine(0, 0, 0, FIELD_H - 1, 0, 0, WALL)
    sim.createWallLine(FIELD_W - 1, 0, FIELD_W - 1, FIELD_H - 1, 0, 0, WALL)
end

walls()
ground()
skyline()
stars()
moon()
racks()
burst(250, 120, 0xFF3060, 34)
burst(370, 90, 0x40C0FF, 40)
burst(320, 170, 0xFFD040, 26)
