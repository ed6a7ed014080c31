// The `virtualMachine` table, which compiles particle programs for use as elements' update functions.

#include "common/Files.h"
#include "script/lua/Call.h"
#include "script/lua/tables/Tables.h"
#include "script/zel/Parser.h"

#include <iostream>
#include <tuple>

namespace lua {

namespace {

/// (source) gives a machine as a light userdata. What is wrong with the program is a script error.
int LoadProgram(Call& call)
{
    const Bytes image = zel::compiler::Parser(luaL_checkstring(call.state, 1), std::cout).Compile();
    std::ignore = WriteWholeFile("test.zvm", image); // only an aid to debugging

    auto machine = std::make_unique<zel::VirtualMachine>(call.Sim());
    machine->LoadProgram(image, std::cout);
    lua_pushlightuserdata(call.state, call.host.elementScripts.KeepMachine(std::move(machine)));
    return 1;
}

constexpr NamedFunction Functions[] = {{"loadProgram", Bind<LoadProgram>}};

} // namespace

void OpenVirtualMachineTable(lua_State* state)
{
    PushGlobalTable(state, "virtualMachine", "vm", Functions);
}

} // namespace lua
