-- Circuit board
--
-- A green printed circuit board: a battery and a clock on the left drive copper traces that run to a large processor
-- in the middle, to two memory chips above and below it, and on to a row of coloured indicator lamps on the right.
-- When it opens, pulses of current run out from the clock twice a second along every trace and through the chips,
-- keep the lamps (liquid crystal, lit through p-type silicon) alight, and make a light barrier near the lower right
-- fire its ray across a slot in the board.

local FIELD_W, FIELD_H = 612, 384
local MARGIN = 6

local INSL = elem.DEFAULT_QX_INSL
local METL = elem.DEFAULT_QX_METL
local BTRY = elem.DEFAULT_QX_BTRY
local PSCN = elem.DEFAULT_QX_PSCN
local LCRY = elem.DEFAULT_QX_LCRY
local ARAY = elem.DEFAULT_QX_ARAY

local BOARD_GREEN = {14, 82, 40}
local CHIP_BLACK = {24, 24, 28}
local COPPER = {200, 130, 60}

local function paint(x1, y1, x2, y2, rgb)
    sim.decoBox(x1, y1, x2, y2, nil, nil, rgb[1], rgb[2], rgb[3], 255)
end

-- Replaces what is in a rectangle with an element, painted one colour (or left in its own colour).
local function block(x1, y1, x2, y2, element, rgb)
    sim.createBox(x1, y1, x2, y2, 0) -- clears the way first
    if element ~= 0 then
        sim.createBox(x1, y1, x2, y2, element)
    end
    if rgb then
        paint(x1, y1, x2, y2, rgb)
    end
end

-- The bare board: insulator all over, which keeps the current in the traces.
local function board()
    block(MARGIN, MARGIN, FIELD_W - 1 - MARGIN, FIELD_H - 1 - MARGIN, INSL, BOARD_GREEN)
end

-- A copper trace three pixels wide through a list of points {x1, y1, x2, y2, ...}.
local function trace(points)
    for n = 1, #points - 3, 2 do
        local x1, y1, x2, y2 = points[n], points[n + 1], points[n + 2], points[n + 3]
        sim.createLine(x1, y1, x2, y2, 1, 1, 0, 1)
        sim.createLine(x1, y1, x2, y2, 1, 1, METL, 1)
        sim.decoLine(x1, y1, x2, y2, 1, 1, COPPER[1], COPPER[2], COPPER[3], 255, 0, 1)
    end
end

-- A chip: a black body with metal pins all round, every `pitch` pixels. Inside its rim runs a ring of metal, painted
-- as black as the rest, which joins all its pins: current that reaches one pin comes out of all the others.
local function chip(x1, y1, x2, y2, pitch)
    block(x1, y1, x2, y2, METL, CHIP_BLACK)
    block(x1 + 1, y1 + 1, x2 - 1, y2 - 1, INSL, CHIP_BLACK)
    local pin = {180, 180, 186}
    for x = x1 + pitch, x2 - pitch, pitch do
        block(x, y1 - 5, x + 1, y1 - 1, METL, pin)
        block(x, y2 + 1, x + 1, y2 + 5, METL, pin)
    end
    for y = y1 + pitch, y2 - pitch, pitch do
        block(x1 - 5, y, x1 - 1, y + 1, METL, pin)
        block(x2 + 1, y, x2 + 5, y + 1, METL, pin)
    end
    -- A small notch marks pin one.
    block(x1 + 4, y1 + 4, x1 + 7, y1 + 7, INSL, {70, 70, 76})
end

-- The clock: the battery feeds a delay through p-type silicon, and the delay passes each spark on to n-type silicon
-- and so to the traces, but only once it has counted as many frames as it has degrees Celsius. A steady battery
-- becomes a pulse every half second or so, and each pulse runs out over the board.
local DLAY = elem.DEFAULT_QX_DLAY
local NSCN = elem.DEFAULT_QX_NSCN
local CLOCK_FRAMES = 30

local function clock(x1, y1, x2, y2)
    block(x1, y1, x2, y2, BTRY)
    block(x2 + 1, y1, x2 + 2, y2, PSCN)
    block(x2 + 3, y1, x2 + 5, y2, DLAY)
    for i in sim.parts() do
        if sim.partProperty(i, "type") == DLAY then
            sim.partProperty(i, "temp", 273.15 + CLOCK_FRAMES)
        end
    end
    block(x2 + 6, y1, x2 + 7, y2, NSCN)
end

-- An indicator lamp: a square of liquid crystal, painted the colour it lights up in, fed by a pad of p-type silicon.
-- It starts lit, as if the board had been running: `tmp` 3 is the crystal's lit state, and `life` its brightness,
-- of which `tmp2` is the copy that is drawn.
local CRYSTAL_LIT, FULL_BRIGHTNESS = 3, 10
local function lamp(x, y, rgb)
    block(x, y, x + 13, y + 13, LCRY, rgb)
    block(x - 4, y + 5, x - 1, y + 8, PSCN)
    for px = x, x + 13 do
        for py = y, y + 13 do
            local i = sim.pmap(px, py)
            if i then
                sim.partProperty(i, "tmp", CRYSTAL_LIT)
                sim.partProperty(i, "life", FULL_BRIGHTNESS)
                sim.partProperty(i, "tmp2", FULL_BRIGHTNESS)
            end
        end
    end
end

-- A light barrier: an emitter fed by the trace, facing a receiving trace across a slot cut out of the board.
local function lightBarrier(x, y)
    block(x, y - 12, x + 30, y + 12, 0)          -- the slot
    block(x - 2, y - 2, x - 1, y + 2, ARAY)       -- the emitter, on the near edge
end

board()

-- Power comes in from the battery and splits into a bus.
clock(20, 170, 38, 214)
trace {46, 176, 80, 176, 100, 156, 100, 60, 120, 40, 300, 40}
trace {46, 192, 250, 192}
trace {46, 208, 80, 208, 100, 228, 100, 324, 120, 344, 300, 344}

-- The processor and its fan-out.
chip(250, 132, 362, 252, 10)
trace {100, 120, 140, 120, 160, 140, 244, 140}
trace {100, 260, 140, 260, 160, 242, 244, 242}
trace {260, 40, 260, 126}
trace {300, 344, 300, 258}

-- The memory chips above and below.
chip(390, 30, 470, 70, 8)
chip(390, 314, 470, 354, 8)
trace {300, 40, 340, 40, 360, 60, 384, 60}
trace {300, 344, 340, 344, 360, 324, 384, 324}

-- From the processor's right side to the lamps.
local LAMP_COLOURS = {{255, 40, 40}, {255, 170, 20}, {250, 240, 40}, {40, 230, 60}, {40, 160, 255}, {200, 60, 255}}
for n, rgb in ipairs(LAMP_COLOURS) do
    local y = 96 + (n - 1) * 32
    local pinY = 142 + (n - 1) * 20
    trace {368, pinY, 480, pinY, 500, y + 6, 553, y + 6}
    lamp(556, y, rgb)
end

-- The light barrier's feed and its receiving side.
trace {474, 62, 500, 62, 520, 42, 590, 42}
lightBarrier(440, 290)
trace {368, 222, 420, 222, 436, 238, 436, 290}
trace {469, 290, 520, 290, 540, 310, 590, 310}
