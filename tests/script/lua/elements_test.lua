local DUST, DMND, CLNE = elem.DEFAULT_QX_DUST, elem.DEFAULT_QX_DMND, elem.DEFAULT_QX_CLNE

function test.elements_are_allocated_from_the_top_and_freed()
    expect(elem.allocate("my", "thing"), 255)
    expect(elements.MY_QX_THING, 255)
    fails("Element identifier already in use", elem.allocate, "MY", "Thing")
    fails("You cannot create elements in the 'default' group.", elem.allocate, "Default", "x")
    fails("bad argument #2", elem.allocate, "my", 1)
    for id = 254, 173, -1 do
        expect(elem.allocate("my", "n" .. id), id)
    end
    expect(elem.allocate("my", "spare"), 146) -- the one built-in element that is not enabled
    expect(elem.allocate("my", "last"), -1)

    fails("Cannot free default elements", elem.free, DUST)
    elem.free(200)
    expect(elem.MY_QX_N200, nil)
    fails("Invalid element", elem.property, 200, "Name")
    expect(elem.allocate("my", "last"), 200)
end

function test.elements_are_listed_by_identifier_and_by_name()
    expect(shown(elem.DEFAULT_QX_PLEX, elem["DEFAULT_QX_C-4"], elem.DEFAULT_QX_NBHL), "11 11 150")
    assert(elem.DEFAULT_QX_BHOL ~= 150)
    expect(shown(kso.element(1), kso.element(), kso.element("c4")), "DUST 1 11")
    fails("Unrecognised element number '256'", kso.element, 256)
    fails("Unrecognised element 'nothing'", kso.element, "nothing")

    fails("Unrecognised element ''", kso.element, "")
    local nameless = elem.allocate("my", "thing")
    expect(kso.element(""), nameless)
end

function test.properties_keep_their_kinds()
    for _, case in ipairs {
        { "Color", 0xFF102030, 0xFF102030 }, { "HeatConduct", 511, 255 }, { "State", 255, -1 }, { "Name", 12, "12" },
        { "Gravity", 0.25, 0.25 }, { "Gravity", nil, 0.25 }, { "Weight", "x", 0 }, { "LowPressureTransition", 256, 256 },
    } do
        elem.property(DUST, case[1], case[2])
        expect(elem.property(DUST, case[1]), case[3])
    end
    fails("Invalid element property", elem.property, DUST, "Update")
    fails("Invalid element property", elem.property, DUST, "name", 1)
    fails("bad argument #2", elem.property, 300, 5)
    fails("Invalid transition (257)", elem.property, DUST, "HighTemperatureTransition", 257)
end

function test.a_record_is_written_whole_or_not_at_all()
    local weight = elem.property(DUST, "Weight")
    elem.element(DUST, { Name = "SOOT" })
    fails("Invalid transition (-2)", elem.element, DUST, { Name = "ASH", LowPressureTransition = -2 })
    expect(shown(elem.element(DUST).Name, elem.element(DUST).Weight), shown("SOOT", weight))
end

function test.either_spelling_of_the_colour_can_be_edited()
    for n, spelling in ipairs { "Colour", "Color" } do
        for _, target in ipairs { DUST, elem.allocate("my", spelling) } do
            local record = elem.element(DUST)
            record[spelling] = target * 10 + n
            elem.element(target, record)
            expect(elem.property(target, "Colour"), target * 10 + n)
        end
    end
end

function test.defaults_come_back()
    local id = elem.allocate("my", "thing")
    elem.property(DUST, "Name", "SOOT")
    elem.property(DMND, "Name", "GEM")
    elem.loadDefault(DUST)
    expect(shown(kso.element(DUST), kso.element(DMND), elem.MY_QX_THING), "DUST GEM " .. id)
    elem.loadDefault()
    expect(shown(kso.element(DMND), elem.MY_QX_THING), "DMND nil")
    expect(require "elements", elem)

    local retained = elem
    elements, elem = nil, nil
    expect(retained.allocate("my", "other"), retained.MY_QX_OTHER)
end

function test.a_script_element_updates_and_draws_itself()
    local id = elem.allocate("my", "thing")
    local seen
    elem.element(id, {
        Colour = 0x102030,
        Update = function(...) seen = shown(...) end,
        Graphics = function(i, red, green, blue) return 1, ren.PMODE_FLAT, nil, blue, "x", red + i end,
    })
    sim.partCreate(3, 100, 100, id)
    sim.partCreate(4, 101, 100, DMND)
    game.frame()
    expect(seen, "3 100 100 7 8")
    expect(game.pixel(100, 100), 0x302013)

    elem.property(id, "Graphics", function() error("no paint", 0) end)
    game.frame()
    expect(shown(game.pixel(100, 100), game.log()), shown(0x102030, "no paint"))
    kso.graphics_func(nil, id)
    game.frame()
    elem.property(id, "Colour", 0x405060)
    game.frame()
    expect(game.pixel(100, 100), 0x405060)
    kso.graphics_func(function() return 0, nil, nil, 1, 2, 3 end, id)
    game.frame()
    expect(game.pixel(100, 100), 0x010203)
end

function test.updates_run_after_or_in_place_of_the_elements_own()
    local calls
    local function script() calls = calls + 1 end
    -- A cloner's own update learns the type of its neighbour.
    local function outcome()
        sim.clearSim()
        local cloner = sim.partCreate(-1, 100, 100, CLNE)
        sim.partCreate(-1, 101, 100, DMND)
        calls = 0
        game.frame()
        return shown(sim.partProperty(cloner, "ctype") == DMND, calls)
    end
    for _, case in ipairs {
        { "true 1", elem.property, CLNE, "Update", script },
        { "false 1", elem.property, CLNE, "Update", script, 1 },
        { "true 1", kso.element_func, script, CLNE },
        { "false 1", kso.element_func, script, CLNE, 5 },
        { "true 0", kso.element_func, nil, CLNE, 0 },
        { "false 0", elem.property, CLNE, "Update", false },
    } do
        case[2](unpack(case, 3, case[6] and 6 or 5))
        expect(outcome(), case[1])
    end
    fails("Not a function", kso.element_func, 1, CLNE)
    fails("bad argument #3", kso.element_func, script, 0, "x") -- read before the element is checked
    fails("Invalid element", kso.graphics_func, script, 0)
end

function test.only_true_from_an_update_ends_the_step()
    for _, case in ipairs { { true, false }, { 1, true } } do
        elem.property(DUST, "Update", function() return case[1] end)
        local i = sim.partCreate(0, 100, 100, DUST)
        game.frame(20)
        expect(select(2, sim.partPosition(i)) > 100, case[2])
    end
end

function test.element_functions_may_pull_the_field_from_under_the_game()
    for _, havoc in ipairs {
        sim.partKill,
        sim.clearSim,
        function() elem.loadDefault() end,
        function(i) sim.partPosition(i, 0 / 0, -1e9) end,
        function(i) sim.partProperty(i, "type", 255) end,
        function() elem.element(DUST, { Update = false, Graphics = false }) end,
    } do
        for _, hook in ipairs { "Update", "Graphics" } do
            elem.element(DUST, { Update = false, Graphics = false })
            elem.loadDefault(DUST)
            elem.property(DUST, hook, havoc)
            sim.createBox(100, 100, 102, 102, DUST)
            game.frame(2)
        end
    end
    expect(game.log(), nil)
end
