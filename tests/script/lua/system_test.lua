local function write(path, content)
    local file = assert(io.open(path, "wb"))
    file:write(content)
    file:close()
end

local function read(path)
    local file = assert(io.open(path, "rb"))
    local content = file:read("*a")
    file:close()
    return content
end

function test.files_and_directories()
    local function kinds(path) return shown(fs.exists(path), fs.isFile(path), fs.isDirectory(path)) end
    expect(shown(fs.list("box"), fs.list(), kinds("box")), "nil nil false false false")
    expect(shown(fs.makeDirectory("box"), fs.makeDirectory("box"), #fs.list("box")), "true false 0")
    write("note", "text")
    expect(fileSystem.move("note", "box/note"), true)
    expect(shown(kinds("box"), kinds("box/note"), unpack(fs.list("box"))), "true false true true true false note")
    expect(shown(fs.removeDirectory("box"), fs.removeFile("box/note"), fs.removeFile("box")), "false true false")
    expect(fs.removeDirectory("box"), true)
end

function test.a_failed_copy_leaves_its_target_alone()
    write("original", "a\0b")
    expect(fs.copy("original", "copy"), true)
    for _, source in ipairs { "missing", ".", "./copy", "/dev/zero", {} } do
        expect(fs.copy(source, "copy"), false)
        expect(read("copy"), "a\0b")
    end
end

function test.bit_and_socket_are_built_in()
    expect(bit.tohex(bit.bxor(0xFF00, 0x0FF0)), "0000f0f0")
    fails("bad argument #1", bit.band, {})
    expect(require "socket", socket)

    local server = assert(socket.bind("127.0.0.1", 0))
    local address, port = server:getsockname()
    local client = assert(socket.connect(address, port))
    local peer = assert(server:accept())
    client:send("hello\n")
    expect(peer:receive(), "hello")
end
