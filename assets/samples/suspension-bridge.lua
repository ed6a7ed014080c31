-- Suspension bridge
--
-- A suspension bridge spans a river gorge: two brick towers on the cliff edges, red steel cables sagging between
-- them and anchored beyond, hangers dropping to a deck of breakable metal. An ignition cord burns along the road to a
-- charge of TNT set into the middle of the span: a few seconds in, the flame gets there, the charge goes off all at
-- once and blows the middle out of the road, and the two halves are left hanging from their cables over the river.
-- Strong pressure crumbles the deck to powder and turns the brick towers to stone, so there is plenty more to knock
-- down.

local FIELD_W, FIELD_H = 612, 384

local BRCK = elem.DEFAULT_QX_BRCK
local METL = elem.DEFAULT_QX_METL
local WATR = elem.DEFAULT_QX_WATR
local TNT = elem.DEFAULT_QX_BANG -- a connected block of it goes off all at once

local WALL, WALL_ABSORB = 8, 7

local DECK_Y = 200                       -- the top of the road
local GORGE_LEFT, GORGE_RIGHT = 110, 502 -- the cliff edges
local TOWER_LEFT, TOWER_RIGHT = 124, 482 -- the middle of each tower
local TOWER_TOP = 70
local RIVER_Y = 330                      -- the surface of the river

local function paint(x1, y1, x2, y2, r, g, b)
    sim.decoBox(x1, y1, x2, y2, nil, nil, r, g, b, 255)
end

local function box(x1, y1, x2, y2, element, r, g, b)
    sim.createBox(x1, y1, x2, y2, element)
    if r then
        paint(x1, y1, x2, y2, r, g, b)
    end
end

-- The two cliffs, of brown brick with a grassy top, and a wall for the river bed.
local function cliff(x1, x2)
    box(x1, DECK_Y + 8, x2, FIELD_H - 9, BRCK, 110, 80, 52)
    paint(x1, DECK_Y + 8, x2, DECK_Y + 12, 60, 120, 40)
end

local function gorge()
    cliff(0, GORGE_LEFT - 1)
    cliff(GORGE_RIGHT + 1, FIELD_W - 1)
    sim.createWallBox(0, FIELD_H - 8, FIELD_W - 1, FIELD_H - 1, WALL)
end

-- The river filling the bottom of the gorge. A spring in the left-hand cliff, a clone that copies the water it
-- touched for ever, pours a little waterfall into it, and an overflow of absorbing wall at the river's surface on the
-- far side takes away whatever rises above it, which holds the level.
local function river()
    box(GORGE_LEFT, RIVER_Y, GORGE_RIGHT, FIELD_H - 9, WATR)
    local springTop = RIVER_Y - 60
    sim.createBox(GORGE_LEFT - 3, springTop, GORGE_LEFT - 1, springTop + 11, 0) -- a notch in the cliff face
    box(GORGE_LEFT - 3, springTop, GORGE_LEFT - 1, springTop + 11, elem.DEFAULT_QX_CLNE)
    box(GORGE_LEFT, springTop, GORGE_LEFT, springTop + 11, WATR)
    sim.createWalls(GORGE_RIGHT - 2, RIVER_Y - 1, 0, 0, WALL_ABSORB)
end

-- A tower: two brick legs joined by cross beams, standing on the cliff.
local function tower(x)
    local base = DECK_Y + 7
    box(x - 8, TOWER_TOP, x - 4, base, BRCK, 150, 70, 50)
    box(x + 4, TOWER_TOP, x + 8, base, BRCK, 150, 70, 50)
    for y = TOWER_TOP, DECK_Y - 30, 34 do
        box(x - 3, y, x + 3, y + 4, BRCK, 130, 60, 44)
    end
end

-- The road deck, of breakable metal, which a blast crumbles to powder, and its railings. The railing posts and the
-- hangers stop a pixel short of the road, which leaves room along it for the cord.
local function deck()
    box(0, DECK_Y, FIELD_W - 1, DECK_Y + 7, elem.DEFAULT_QX_BMTL, 120, 116, 110)
    for x = 2, FIELD_W - 3, 6 do
        box(x, DECK_Y - 5, x, DECK_Y - 2, METL, 90, 90, 100)
    end
end

-- A main cable: a parabola hanging from the top of one tower to the other, with vertical hangers down to the deck
-- every few pixels, and a straight run down to its anchor in the cliff beyond each tower.
local HANGER_SPACING = 8
local SAG_LOW = DECK_Y - 12 -- the lowest point of the cable, at the middle of the span
local function cable()
    local middle = (TOWER_LEFT + TOWER_RIGHT) / 2
    local half = (TOWER_RIGHT - TOWER_LEFT) / 2
    local previousX, previousY
    for x = TOWER_LEFT, TOWER_RIGHT do
        local t = (x - middle) / half
        local y = math.floor(SAG_LOW - (SAG_LOW - TOWER_TOP - 2) * t * t + 0.5)
        if previousX then
            sim.createLine(previousX, previousY, x, y, 1, 1, METL, 1)
        end
        if (x - TOWER_LEFT) % HANGER_SPACING == 0 and y < DECK_Y - 2 then
            sim.createLine(x, y, x, DECK_Y - 2, 0, 0, METL)
        end
        previousX, previousY = x, y
    end
    sim.createLine(TOWER_LEFT, TOWER_TOP + 2, 20, DECK_Y - 1, 1, 1, METL, 1)
    sim.createLine(TOWER_RIGHT, TOWER_TOP + 2, FIELD_W - 21, DECK_Y - 1, 1, 1, METL, 1)
    sim.decoBox(0, TOWER_TOP - 2, FIELD_W - 1, DECK_Y - 1, nil, nil, 200, 60, 50, 255, sim.DECO_DRAW)
end

-- The demolition: an ignition cord lying along the road from the left-hand tower to a charge of TNT set into the
-- middle of the span, with a flame already at its far end. The cord burns piece by piece, spitting sparks, and takes some
-- seconds to reach the charge.
local function demolition()
    local middle = math.floor((TOWER_LEFT + TOWER_RIGHT) / 2)
    local start = TOWER_LEFT + 10 -- just clear of the tower
    box(start, DECK_Y - 1, middle, DECK_Y - 1, elem.DEFAULT_QX_IGNT, 150, 40, 30) -- ends on top of the charge
    -- The charge takes the place of a slab of the deck itself, so its blast lands in the deck.
    local half = 24 -- half the width of the charge
    sim.createBox(middle - half, DECK_Y, middle + half, DECK_Y + 7, 0)
    box(middle - half, DECK_Y, middle + half, DECK_Y + 7, TNT)
    sim.partCreate(-1, start + 2, DECK_Y - 2, elem.DEFAULT_QX_FIRE) -- between a railing post and a hanger
end

-- Walls round the sky keep the debris on the field.
local function frame()
    sim.createWallLine(0, 0, FIELD_W - 1, 0, 0, 0, WALL)
    sim.createWallLine(0, 0, 0, FIELD_H - 1, 0, 0, WALL)
    sim.createWallLine(FIELD_W - 1, 0, FIELD_W - 1, FIELD_H - 1, 0, 0, WALL)
end

frame()
gorge()
river()
cable() -- first, so that painting it red paints nothing else
deck()
tower(TOWER_LEFT)
tower(TOWER_RIGHT)
demolition()
