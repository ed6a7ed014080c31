-- The functions of `kso` that need nobody to answer them, and its proxy tables.

local DUST, METL, PHOT, SPRK = elem.DEFAULT_QX_DUST, elem.DEFAULT_QX_METL, elem.DEFAULT_QX_PHOT, elem.DEFAULT_QX_SPRK
local Lowest = -2 ^ 31

local function assign(t, key, value)
    t[key] = value
end

local function index(t, key)
    return t[key]
end

function test.particles_are_created_walked_and_deleted()
    expect(shown(kso.create(-10, -20), kso.create(11, 20, "metl"), kso.create(12, 20, METL)), "0 1 2")
    expect(shown(kso.get_property("type", 10, 20), kso.get_property("type", 11, 20)), shown(DUST, METL))
    expect(kso.create(11, 20, "metl"), -1)
    fails("Coordinates out of range (612,3)", kso.create, -612, 3)
    fails("Coordinates out of range", kso.create, Lowest, 3)
    fails("Unrecognised element number '200'", kso.create, 5, 5, 200)
    fails("Unrecognised element 'cake'", kso.create, 5, 5, "cake")

    kso.delete(-1)
    local found = {}
    kso.start_getPartIndex()
    expect(kso.getPartIndex(), 0)
    while kso.next_getPartIndex() do
        found[#found + 1] = kso.getPartIndex()
    end
    expect(shown(unpack(found)), "0 2")
    expect(shown(kso.getPartIndex(), kso.get_numOfParts()), "0 2")

    kso.delete(-12, -20)
    expect(shown(count(DUST), count(METL)), "1 0")
    for _, arguments in ipairs { { 235008 }, { Lowest }, { 612, 0 }, { 0, Lowest } } do
        fails("Invalid coordinates or particle ID", kso.delete, unpack(arguments))
    end
end

function test.sparks_return_to_their_conductor_or_vanish()
    for i, ctype in ipairs { METL, 0, 256 } do
        kso.create(10 * i, 10, METL)
        kso.create(10 * i, 10, SPRK)
        kso.set_property("ctype", ctype, i - 1)
    end
    expect(count(SPRK), 3)
    kso.reset_spark()
    expect(shown(count(), count(METL), kso.get_property("life", 0)), "1 1 0")
end

function test.air_rectangles_fold_and_clip()
    kso.set_pressure(-150, -94, 2 ^ 31 - 1, Lowest, 1000)
    expect(shown(sim.pressure(152, 95), sim.pressure(150, 94), sim.pressure(149, 94), sim.pressure(0, 95)), "256 256 0 0")
    kso.set_pressure(500, 500, 1, 1, -2.9)
    expect(sim.pressure(152, 95), -2)
    kso.set_pressure()
    expect(sim.pressure(150, 94), 0)

    sim.velocityX(0, 0, 5, 5, 3)
    sim.velocityY(0, 0, 5, 5, 4)
    kso.reset_velocity(1, 1, 2, 2)
    expect(shown(sim.velocityX(2, 2), sim.velocityY(2, 2), sim.velocityX(3, 2), sim.velocityY(2, 3)), "0 0 3 4")
end

function test.maps_take_their_last_argument_as_the_value()
    for _, map in ipairs { { kso.set_wallmap, kso.get_wallmap }, { kso.set_elecmap, kso.get_elecmap } } do
        local set, get = unpack(map)
        set(10, 20, -2, 3, 8)
        expect(shown(get(-11, -22), get(12, 22), get(11, 23)), "8 0 0")
        set(153, 96, 5, 5, 9) -- a rectangle beyond the grid is empty, but a single cell moves into it
        expect(get(152, 95), 0)
        set(200, 100, 7)
        expect(get(152, 95), 7)
        set(30, 30, 5, 2)
        expect(shown(get(30, 30), get(31, 30)), "2 0")
        fails("Out of range", get, 153, 0)
        fails("Out of range", get, 0, Lowest)
    end
    expect(game.wall(40, 80), 8)
    fails("Unrecognised wall id '16'", kso.set_wallmap, 1, 1, 16)
    kso.set_elecmap(1, 1, 256 + 200)
    expect(shown(kso.get_wallmap(1, 1), kso.get_elecmap(1, 1)), "0 200")
end

function test.a_filled_rectangle_is_the_inside_of_its_outline()
    gfx.fillRect(0, 0, gfx.WIDTH, gfx.HEIGHT, 0, 0, 0)
    kso.drawrect(10, 10, 3, 2, 300, 0, -4)
    kso.fillrect(10, 10, 3, 2, 0, 0, 255)
    kso.drawpixel(14, 10)
    local letters, rows = { [0] = ".", [0xFF0000] = "r", [0x0000FF] = "b", [0xFFFFFF] = "w" }, {}
    for y = 10, 13 do
        rows[y - 9] = ""
        for x = 10, 14 do
            rows[y - 9] = rows[y - 9] .. letters[game.pixel(x, y)]
        end
    end
    expect(table.concat(rows, " "), "rrrrw rbbr. rrrr. .....")

    kso.drawrect(600, 400, 2 ^ 31 - 1, 100)
    expect(shown(game.pixel(628, 410), game.pixel(610, 423)), shown(0xFFFFFF, 0xFFFFFF))
    kso.fillrect(100, 100, Lowest, 5)
    expect(game.pixel(102, 102), 0)
    kso.drawline()
    expect(game.pixel(9, 9), 0xFFFFFF)
    expect(kso.textwidth("Hello"), gfx.textSize("Hello") - 1)

    fails("Screen coordinates out of range (629,0)", kso.drawtext, 629, 0, "x")
    fails("Screen coordinates out of range (629,1)", kso.fillrect, 628, 0)
    fails("Screen coordinates out of range (0,-1)", kso.drawpixel, 0, -1)
end

function test.screenshots_are_numbered_from_zero()
    local function size(name)
        local file = assert(io.open(name, "rb"))
        local _, _, w1, w2, _, _, h1, h2 = file:read(24):byte(17, 24)
        file:close()
        return shown(w1 * 256 + w2, h1 * 256 + h2)
    end
    kso.screenshot()
    kso.screenshot(1)
    expect(size("screenshot_000000.png"), "612 384")
    expect(size("screenshot_000001.png"), "629 424")

    fs.makeDirectory("screenshot_000002.png")
    kso.screenshot()
    expect(game.log(), "Could not write screenshot_000002.png")
end

function test.switches_are_read_and_set()
    for name, initial in pairs {
        set_pause = 0, hud = 1, newtonian_gravity = 0, ambient_heat = 0, decorations_enable = 1, heat = 1,
        set_shortcuts = 1,
    } do
        expect(shown(name, kso[name]()), shown(name, initial))
        for _, value in ipairs { 1 - initial, initial } do
            expect(shown(name, kso[name](value)), name)
            expect(shown(name, kso[name](-1)), shown(name, value))
        end
    end
    kso.set_pause(2)
    kso.heat(2)
    expect(shown(kso.set_pause(), kso.heat()), "1 0")
    expect(shown(kso.toggle_pause(), kso.toggle_pause(), kso.watertest(), kso.watertest()), "0 1 1 0")

    kso.active_menu(elem.SC_DECO)
    fails("Invalid menu", kso.active_menu, 15)
    kso.setfpscap(2)
    fails("fps cap too small", kso.setfpscap, 1)
    expect(shown(kso.active_menu(), kso.setfpscap()), "14 2")
    fails("Invalid display mode", kso.display_mode, 11)
    fails("Invalid display mode", kso.display_mode, -2)
    fails("setdebug: Deprecated", kso.setdebug)
end

function test.one_unregistering_removes_every_entry()
    local calls = ""
    local function a() calls = calls .. "a" end
    local function b() calls = calls .. "b" end
    for _, hook in ipairs { a, b, "no function", a } do
        kso.register_step(hook)
    end
    game.frame()
    kso.unregister_step(a)
    game.frame()
    expect(calls, "aba" .. "b")

    print(nil, true, 3, "x")
    expect(game.log(), "nil, true, 3, x")
    expect(print, kso.log)
end

function test.set_property_selects_particles()
    -- Slots 0 to 3; the photon shares a pixel with the dust.
    kso.create(10, 10, PHOT)
    sim.partCreate(-3, 10, 10, DUST)
    kso.create(11, 10, METL)
    kso.create(20, 20, DUST)
    for _, case in ipairs {
        { {}, "1111" },
        { { "dust" }, "0101" },
        { { "none" }, "0000" },
        { { -2 }, "0010" },
        { { "2", "dust" }, "0000" },
        { { 10, 10 }, "0100" },
        { { 10, 10, "phot" }, "1000" },
        { { 10, 10, "metl" }, "0000" },
        { { 11, 10, 50 }, "0010" },
        { { 10, 10, 10, 11 }, "1110" },
        { { 11, 0, 2 ^ 31 - 1, Lowest }, "0011" },
        { { 0, 0, 612, 384, "metl" }, "0010" },
    } do
        kso.set_property("tmp2", 0)
        kso.set_property("tmp2", 1, unpack(case[1]))
        local marks = ""
        for i = 0, 3 do
            marks = marks .. kso.get_property("tmp2", i)
        end
        expect(shown(marks, unpack(case[1])), shown(case[2], unpack(case[1])))
    end
    kso.set_property("tmp", 9, 4)
    expect(kso.parts[4].tmp, 0)
end

function test.properties_are_converted_and_checked()
    kso.create(10, 10, DUST)
    for _, case in ipairs {
        { "temp", 300.5, 300.5 }, { "life", 7.9, 7 }, { "ctype", "metl", METL }, { "vx", "metl", METL },
        { "dcolor", 0xFF000000, 4278190080 }, { "type", METL, METL }, { "type", nil, DUST },
    } do
        kso.set_property(case[1], case[2], 0)
        expect(kso.get_property(case[1], 10, 10), case[3])
    end
    expect(shown(kso.get_property("id", 10, 10), kso.get_property("type", 50, 50), kso.get_property("type", 9)), "0 0 0")

    fails("Invalid property 'flags'", kso.set_property, "flags", 1)
    fails("Unrecognised element number '200'", kso.set_property, "type", 200)
    fails("Unrecognised element 'cake'", kso.set_property, "life", "cake")
    fails("Unrecognised element 'cake'", kso.set_property, "life", 1, "cake")
    fails("Invalid particle ID '235008'", kso.set_property, "life", 1, 235008)
    fails("Invalid particle ID", kso.set_property, "life", 1, Lowest)
    fails("Coordinates out of range (5,384)", kso.set_property, "life", 1, 5, 384, 1, 1)
    fails("Invalid particle ID '-1'", kso.get_property, "type", -1)
    fails("Coordinates out of range (-1,5)", kso.get_property, "type", -1, 5)
    fails("Particle does not exist", kso.get_property, "life", 50, 50)
    fails("Particle does not exist", kso.get_property, "flags", 0)
end

function test.all_particles_share_one_proxy()
    kso.create(10, 10, DUST)
    kso.create(20, 10, METL)
    local first = kso.parts[0]
    first.dcolour, first.temp, first.life = 0xFF000000, 300.5, nil
    expect(shown(first.dcolor, sim.partProperty(0, "temp"), first.life), "-16777216 300.5 0")
    expect(kso.parts[1], first)
    expect(shown(first.id, first.type, first.x), shown(1, METL, 20))

    fails("array index out of bounds", index, kso.parts, 235008)
    fails("array index out of bounds", index, kso.parts, -1)
    fails("table readonly", assign, kso.parts, 1, 5)
    fails("Invalid property", index, first, "flags")
    fails("Invalid property", assign, first, "id", 0)
    fails("Invalid element ID (256)", assign, first, "type", 256)
    fails("number expected, got table", assign, first, "tmp", {})
end

function test.writes_to_free_slots_do_not_upset_the_field()
    kso.create(10, 10, METL)
    kso.create(11, 10, METL)
    kso.delete(0)
    kso.parts[0].life = 1e9
    kso.parts[3].type = 255
    kso.parts[235007].type = DUST
    for x = 20, 29 do
        assert(kso.create(x, 10, METL) >= 0)
    end
    game.frame(2)
    expect(count(METL), 11)
end

function test.element_keys_reach_their_own_fields()
    local value = 0
    for list, keys in pairs {
        el = {
            color = "Colour", colour = "Colour", advection = "Advection", airdrag = "AirDrag", airloss = "AirLoss",
            loss = "Loss", collision = "Collision", gravity = "Gravity", diffusion = "Diffusion", hotair = "HotAir",
            falldown = "Falldown", flammable = "Flammable", explosive = "Explosive", meltable = "Meltable",
            hardness = "Hardness", menu = "MenuVisible", weight = "Weight", heat = "Temperature",
            hconduct = "HeatConduct", state = "State", properties = "Properties",
        },
        eltransition = {
            presHighValue = "HighPressure", presHighType = "HighPressureTransition", presLowValue = "LowPressure",
            presLowType = "LowPressureTransition", tempHighValue = "HighTemperature", tempLowValue = "LowTemperature",
            tempHighType = "HighTemperatureTransition", tempLowType = "LowTemperatureTransition",
        },
    } do
        for key, property in pairs(keys) do
            value = value + 1
            kso[list].dust[key] = value
            expect(shown(key, kso[list].dust[key], elem.property(DUST, property)), shown(key, value, value))
        end
    end
end

function test.element_writes_are_checked()
    local dust = kso.el.dust
    dust.name, dust.description, dust.state, dust.menusection = "ab", 5, -1, elem.SC_GAS
    expect(shown(dust.name, dust.description, dust.state, dust.menusection, kso.element("Ab")), "AB 5 255 6 1")
    expect(shown(kso.el.ab, kso.el[""].id, kso.eltransition.metl.value), shown(nil, 255, METL))
    fails("Name too long", assign, dust, "name", "fives")
    fails("Name in use", assign, dust, "name", "aB")
    fails("Invalid menu", assign, dust, "menusection", 15)
    fails("Invalid property", index, dust, "presHighType")
    fails("Invalid transition (257)", assign, kso.eltransition.dust, "tempLowType", 257)
    fails("table expected", getmetatable(dust).__index, 1, "name")

    dust.id = METL
    expect(dust.name, "METL")
    dust.id = 256
    fails("Invalid property", index, dust, "name")
end
