-- Crystal maze
--
-- A maze of glass walls, each stretch tinted its own crystal colour, with its way in at the top left and its way out
-- at the bottom right. Water springs up in the entrance and finds its way down through the passages, filling every
-- dead end it meets on the way; whatever leaves by the exit is taken away by an absorbing wall below it. Can you find
-- the way out before the water does?

math.randomseed(4242) -- the same maze every time

local FIELD_W, FIELD_H = 612, 384
local CELL = 24                      -- the size of one square of the maze, wall included
local WALL = 4                       -- the thickness of a wall
local COLUMNS, ROWS = 24, 14
local LEFT = math.floor((FIELD_W - COLUMNS * CELL - WALL) / 2)
local TOP = math.floor((FIELD_H - ROWS * CELL - WALL) / 2) + 4

local GLAS = elem.DEFAULT_QX_GLAS
local WALL_ABSORB = 7

-- The tints of the walls: pale crystal colours, picked at random for each stretch.
local TINTS = {
    {150, 220, 255}, {190, 160, 255}, {255, 170, 230}, {160, 255, 220}, {255, 240, 170}, {200, 255, 255},
}

local function wallBlock(x1, y1, x2, y2)
    sim.createBox(x1, y1, x2, y2, GLAS)
    local tint = TINTS[math.random(#TINTS)]
    sim.decoBox(x1, y1, x2, y2, nil, nil, tint[1], tint[2], tint[3], 255)
end

-- The maze itself, carved by a depth-first walk from the top left cell; every cell is reached by exactly one path.
-- open[c][r] holds which walls of the cell at column c, row r have been knocked through: "e" east, "s" south.
local function carve()
    local open, seen = {}, {}
    for c = 1, COLUMNS do
        open[c], seen[c] = {}, {}
        for r = 1, ROWS do
            open[c][r] = {}
        end
    end
    local stack = {{1, 1}}
    seen[1][1] = true
    while #stack > 0 do
        local c, r = stack[#stack][1], stack[#stack][2]
        local choices = {}
        if c > 1 and not seen[c - 1][r] then choices[#choices + 1] = {c - 1, r} end
        if c < COLUMNS and not seen[c + 1][r] then choices[#choices + 1] = {c + 1, r} end
        if r > 1 and not seen[c][r - 1] then choices[#choices + 1] = {c, r - 1} end
        if r < ROWS and not seen[c][r + 1] then choices[#choices + 1] = {c, r + 1} end
        if #choices == 0 then
            stack[#stack] = nil
        else
            local step = choices[math.random(#choices)]
            local nc, nr = step[1], step[2]
            -- Knock through the wall between the two, recorded on the upper or left one.
            if nc ~= c then
                open[math.min(c, nc)][r].e = true
            else
                open[c][math.min(r, nr)].s = true
            end
            seen[nc][nr] = true
            stack[#stack + 1] = step
        end
    end
    return open
end

-- Draws the walls of a carved maze: the posts at every corner, and every wall that was not knocked through.
local function build(open)
    for c = 0, COLUMNS do
        for r = 0, ROWS do
            local x, y = LEFT + c * CELL, TOP + r * CELL
            wallBlock(x, y, x + WALL - 1, y + WALL - 1) -- a post
            -- The wall running east from this post, along the bottom of cell (c + 1, r).
            if c < COLUMNS and (r == 0 or r == ROWS or not open[c + 1][r].s) then
                local entrance = r == 0 and c == 0
                local exit = r == ROWS and c == COLUMNS - 1
                if not entrance and not exit then
                    wallBlock(x + WALL, y, x + CELL - 1, y + WALL - 1)
                end
            end
            -- The wall running south from this post, along the right of cell (c, r + 1).
            if r < ROWS and (c == 0 or c == COLUMNS or not open[c][r + 1].e) then
                wallBlock(x, y + WALL, x + WALL - 1, y + CELL - 1)
            end
        end
    end
end

-- Water springs from a clone set in the entrance, which copies the first thing it touched for ever.
local function source()
    local x1, x2, y = LEFT + WALL, LEFT + CELL - 1, TOP
    sim.createBox(x1, y, x2, y + WALL - 1, elem.DEFAULT_QX_CLNE)
    sim.createBox(x1, y + WALL, x2, y + WALL + 1, elem.DEFAULT_QX_WATR)
end

-- Below the exit, an absorbing wall takes the water away.
local function drain()
    local x, y = LEFT + (COLUMNS - 1) * CELL, TOP + ROWS * CELL + WALL
    sim.createWallBox(x, y + 4, x + CELL, FIELD_H - 1, WALL_ABSORB)
end

-- Water equalisation lets the water rise again on the far side of a bend, as in a pipe, instead of stopping at the
-- first passage that climbs.
sim.waterEqualisation(1)
build(carve())
source()
drain()
