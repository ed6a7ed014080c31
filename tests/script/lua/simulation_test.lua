local DUST, DMND, PHOT, WATR = elem.DEFAULT_QX_DUST, elem.DEFAULT_QX_DMND, elem.DEFAULT_QX_PHOT, elem.DEFAULT_QX_WATR
local NaN, HUGE = 0 / 0, 2 ^ 31 - 1

local function collect(iterator)
    local found = {}
    for _, x, y in iterator do
        found[#found + 1] = x .. "," .. y
    end
    return table.concat(found, " ")
end

function test.the_table_is_whole()
    local functions = 0
    for _, value in pairs(simulation) do
        functions = functions + (type(value) == "function" and 1 or 0)
    end
    expect(functions, 50)
    expect(sim, simulation)
    expect(shown(sim.XRES, sim.YRES, sim.R_TEMP, sim.MAX_TEMP, sim.TOOL_WIND, sim.DECO_CLEAR), "612 384 22 9999 6 6")
    expect(shown(sim.FIELD_TYPE, sim.FIELD_TEMP, sim.FIELD_DCOLOUR), "0 7 11")
end

function test.particles_are_made_found_changed_and_killed()
    expect(sim.partCreate(-4, 50, 50, DMND), -1)
    expect(sim.partCreate(7, 50, 50, DMND), 7)
    expect(sim.partCreate(-1, 50, 50, DMND), -1)
    expect(sim.partCreate(9, 60, 50, PHOT), 9)
    expect(shown(sim.partID(50, 50), sim.partID(60, 50), sim.partID(70, 50), sim.partID(612, 0)), "7 9 0 nil")
    expect(shown(sim.pmap(50, 50)), "7")
    expect(shown(sim.pmap(60, 50)), "")
    fails("coordinates out of range (612,5)", sim.pmap, 612, 5)

    sim.partChangeType(7, WATR)
    expect(sim.partProperty(7, "type"), WATR)
    sim.partPosition(9, 1.5, 2.25)
    expect(shown(sim.partPosition(9)), "1.5 2.25")
    expect(shown(sim.partPosition(8)), "nil nil")
    expect(shown(sim.partPosition(8, 1, 1)), "")

    sim.partKill(50, 50)
    expect(count(), 1)
    sim.partKill(9)
    expect(count(), 0)
    fails("Invalid element ID (256)", sim.elementCount, 256)
end

function test.properties_keep_their_kinds()
    local i = sim.partCreate(-1, 50, 50, DMND)
    for _, case in ipairs {
        { "flags", -1, 4294967295 }, { "dcolour", 0xFF102030, 0xFF102030 }, { "tmp", 0xFFFFFFFF, -1 },
        { "life", -3.9, -3 }, { "tmp2", "12", 12 }, { "ctype", NaN, 0 }, { "temp", 300.5, 300.5 }, { "vx", {}, 0 },
    } do
        sim.partProperty(i, case[1], case[2])
        expect(sim.partProperty(i, sim["FIELD_" .. case[1]:upper()]), case[3])
    end
    fails("Invalid field ID (12)", sim.partProperty, i, 12)
    fails("Unknown field (Temp)", sim.partProperty, i, "Temp")
    fails("Field ID must be an name", sim.partProperty, i)
    fails("Invalid element ID (256)", sim.partProperty, i, "type", 256)
    expect(sim.partProperty(i, "type"), DMND)
    expect(shown(sim.partProperty(i + 1, "no such field")), "")
    expect(shown(sim.partProperty(i + 1, "temp", 1)), "nil")

    sim.resetTemp()
    expect(sim.partProperty(i, "temp"), elem.property(DMND, "Temperature"))
    elem.property(DMND, "HeatConduct", 0)
    sim.partProperty(i, "temp", 5)
    sim.resetTemp(1)
    expect(sim.partProperty(i, "temp"), 5)
end

function test.loops_over_particles()
    sim.createBox(48, 48, 52, 52, DMND)
    sim.partChangeType(sim.pmap(51, 49), DUST)
    local around = sim.partNeighbours(50, 50, 1)
    expect(#around, 7)
    expect(shown(around[0], around[1], around[7]), shown(sim.pmap(49, 49), sim.pmap(49, 50), sim.pmap(51, 51)))
    expect(shown(unpack(sim.partNeighbors(50, 50, 1, DUST), 0, 1)), shown(sim.pmap(51, 49), nil))
    expect(#sim.partNeighbours(-5, -5, HUGE), 24)

    expect(collect(sim.neighbours(50, 50, 1, 1)), "49,49 51,49 49,51 51,51")
    expect(collect(sim.neighbours(50, 50)), collect(sim.neighbors(50, 50, HUGE, HUGE)))
    expect(select(2, collect(sim.neighbours(50, 50)):gsub(",", "")), 16)

    sim.clearSim()
    sim.partCreate(235007, 50, 50, DMND)
    local next = sim.parts()
    expect(next(), 235007)
    expect(shown(next()), "")

    sim.clearSim()
    kso.parts[1000].type = DMND -- behind the simulation's back
    expect(sim.parts()(), 1000)
end

function test.grids_clamp_values_and_clip_rectangles()
    for _, case in ipairs {
        { sim.pressure, 1000, 256 }, { sim.velocityX, -1000, -256 }, { sim.velocityY, 1.5, 1.5 },
        { sim.ambientHeat, -5, 0 }, { sim.ambientHeat, 1e9, 9999 }, { sim.pressure, NaN, 0 },
    } do
        case[1](3, 4, case[2])
        expect(case[1](3, 4), case[3])
    end
    sim.pressure(150, 94, HUGE, HUGE, 7)
    expect(shown(sim.pressure(150, 94), sim.pressure(152, 95), sim.pressure(149, 95), sim.pressure(152, 93)), "7 7 0 0")
    fails("coordinates out of range (153,0)", sim.pressure, 153, 0)
    fails("bad argument #1", sim.pressure, "1", 1)
    fails("bad argument #3", sim.gravMap, 1, 1)

    sim.pressure(0, 0, 153, 96, 9)
    sim.resetPressure(-5, -3)
    sim.resetPressure(10, 10, -2, 1)
    expect(shown(sim.pressure(5, 3), sim.pressure(6, 3), sim.pressure(11, 10), sim.pressure(11, 11)), "0 9 0 9")
    sim.resetPressure()
    expect(sim.pressure(152, 95), 0)
end

function test.settings_are_read_without_arguments_and_reset_by_nil()
    for _, name in ipairs { "waterEqualisation", "airMode", "gravityMode", "edgeMode", "gravityGrid", "prettyPowders" } do
        expect(shown(sim[name](1)), "")
        expect(sim[name](), 1)
        sim[name](nil)
        expect(sim[name](), 0)
    end
    sim.ambientAirTemp(300.9)
    expect(sim.ambientAirTemp(), 300)
    sim.decoColour(0x80102030)
    expect(sim.decoColor(), 0x80102030)
    sim.decoColour(-5, 300, 7)
    expect(sim.decoColour(), 0xFF00FF07)
    expect(shown(sim.adjustCoords(700, -3)), "611 0")
end

function test.particles_are_drawn()
    for _, case in ipairs {
        { 5, sim.createParts, 50, 50, 1, 1, DMND },
        { 15, sim.createParts, 50, 50, 2, 1, DMND, 1 },
        { 33, sim.createLine, 50, 50, 60, 50, 0, 1, DMND, 1 },
        { 6, sim.createBox, 52, 51, 50, 50, DMND },
        { 604 * 376, sim.floodParts, 50, 50, DMND },
    } do
        sim.clearSim()
        case[2](unpack(case, 3))
        expect(count(DMND), case[1])
    end
    sim.clearSim()
    sim.createParts(50, 50, 0, 0)
    expect(count(DUST), 1) -- the left button's tool
    fails("Invalid brush id '-1'", sim.createParts, 50, 50, 1, 1, DMND, -1)
    fails("Invalid brush radius", sim.createParts, 50, 50, HUGE, 1, DMND)
end

function test.walls_tools_and_decorations_are_drawn()
    sim.createWalls(40, 40, 4, 0)
    sim.createWallLine(80, 40, 100, 40, 0, 0, 3)
    sim.createWallBox(120, 40, 130, 50, 2)
    expect(shown(game.wall(44, 40), game.wall(40, 44), game.wall(90, 40), game.wall(128, 48)), "8 0 3 2")
    expect(sim.floodWalls(120, 40, 0), 1)
    expect(game.wall(128, 48), 0)
    fails("Unrecognised wall id '16'", sim.createWalls, 40, 40, 0, 0, 16)

    local i = sim.partCreate(-1, 200, 200, DMND)
    sim.partProperty(i, "temp", 300)
    sim.toolBrush(200, 200, 0, 0, sim.TOOL_HEAT, 0, 4)
    local heating = sim.partProperty(i, "temp") - 300
    assert(heating > 0)
    sim.toolBox(199, 199, 201, 201, sim.TOOL_HEAT, 2)
    sim.toolLine(190, 200, 210, 200, 0, 0, sim.TOOL_COOL, 0, 4)
    expect(sim.partProperty(i, "temp"), 300 + heating / 2)
    sim.toolLine(300, 200, 400, 200, 0, 0, sim.TOOL_WIND)
    assert(sim.velocityX(75, 50) > 0)
    expect(sim.toolBox(0, 0, 9, 9, sim.TOOL_WIND), 0)
    fails("Invalid tool id '7'", sim.toolBox, 0, 0, 9, 9, 7)

    sim.decoBrush(200, 200, 1, 1, 1, 2, 3, 4)
    expect(sim.partProperty(i, "dcolour"), 0x04010203)
    sim.decoBox(199, 199, 201, 201, 0, 0, 16, 32)
    expect(sim.partProperty(i, "dcolour"), 0xFF1020FF)
    sim.decoLine(190, 200, 210, 200, 1, 1, 0, 0, 0, 0, sim.DECO_CLEAR)
    expect(sim.partProperty(i, "dcolour"), 0)
end

function test.stamps_are_saved_and_placed()
    sim.createBox(40, 40, 43, 43, DMND)
    local id = sim.saveStamp(40, 40, 3, 3)
    expect(sim.loadStamp(id, 100, 100), 1)
    expect(sim.loadStamp(0, 200, 200), 1)
    game.frame()
    expect(sim.NUM_PARTS, 48)
    assert(sim.pmap(103, 103) and sim.pmap(200, 200))
    fails("Invalid stamp ID: 1", sim.loadStamp, 1)
    expect(shown(sim.loadStamp("missing")), "nil")
    expect(shown(sim.getSaveID()), "")
end
