-- What every test script can use. A failed check is an error that names the line of the test.

test = {}

-- The values as one text, so that their number counts too: none is "", and a lone nil is "nil".
function shown(...)
    local texts = {}
    for i = 1, select("#", ...) do
        texts[i] = tostring((select(i, ...)))
    end
    return table.concat(texts, " ")
end

function expect(actual, expected)
    if actual ~= expected then
        error(("expected <%s>, got <%s>"):format(tostring(expected), tostring(actual)), 2)
    end
end

-- Calling f with the arguments must raise an error that holds the text.
function fails(text, f, ...)
    local ran, message = pcall(f, ...)
    if ran or not message:find(text, 1, true) then
        error(("expected the error <%s>, got <%s>"):format(text, ran and "none" or message), 2)
    end
end

-- The particles of a type, or of all types.
function count(type)
    local found = 0
    for i in sim.parts() do
        if not type or sim.partProperty(i, "type") == type then
            found = found + 1
        end
    end
    return found
end
