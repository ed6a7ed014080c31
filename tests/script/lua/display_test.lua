function test.renderer_settings()
    ren.renderModes { ren.RENDER_EFFE, "x", ren.RENDER_BASC }
    expect(shown(unpack(renderer.renderModes())), "4278252144 0 67171201")
    ren.displayModes { ren.DISPLAY_AIRP }
    expect(shown(unpack(ren.displayModes())), "2")
    fails("bad argument #1", ren.displayModes, nil)
    ren.colourMode(ren.COLOUR_GRAD)
    expect(ren.colorMode(), 4)
    fails("bad argument #1", ren.colourMode, "1")

    for _, case in ipairs {
        { ren.decorations, nil, false }, { ren.decorations, 0, true }, { ren.grid, nil, -1 }, { ren.grid, 3, 3 },
        { ren.debugHUD, nil, 1 }, { ren.debugHUD, 0, 0 },
    } do
        case[1](case[2])
        expect(case[1](), case[3])
    end
end

function test.shapes_are_drawn_on_the_screen()
    -- A shape, a pixel that it covers, and one that it leaves.
    for _, case in ipairs {
        { gfx.drawLine, { 10, 10, 20, 20 }, { 20, 20 }, { 20, 10 } },
        { gfx.drawRect, { 10, 10, 20, 10 }, { 29, 19 }, { 15, 15 } },
        { gfx.fillRect, { 620, 420, 50, 50 }, { 628, 423 }, { 0, 421 } },
        { gfx.drawCircle, { 100, 100, -10, -5 }, { 110, 100 }, { 100, 100 } },
        { gfx.fillCircle, { 100, 100, -10, 5 }, { 100, 104 }, { 100, 106 } },
    } do
        gfx.fillRect(0, 0, gfx.WIDTH, gfx.HEIGHT, 0, 0, 0)
        local a, b, c, d = unpack(case[2])
        case[1](a, b, c, d, 300, -4, 16)
        expect(shown(game.pixel(unpack(case[3])), game.pixel(unpack(case[4]))), shown(0xFF0010, 0))
    end
end

function test.text_is_drawn_where_it_is_measured()
    gfx.fillRect(0, 0, gfx.WIDTH, gfx.HEIGHT, 0, 0, 0)
    gfx.drawText(20, 20, "Hi\nthere", 0, 255, 0)
    local width, height = graphics.textSize("Hi\nthere")
    expect(shown(width, height), shown(gfx.textSize("there"), 22))
    local lit = 0
    for y = 0, 99 do
        for x = 0, 99 do
            if game.pixel(x, y) ~= 0 then
                assert(x >= 20 and x < 20 + width and y >= 20 and y < 20 + height)
                expect(bit.band(game.pixel(x, y), 0xFF00FF), 0)
                lit = lit + 1
            end
        end
    end
    assert(lit > 0)
end
