find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(X11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl)
pkg_check_modules(FFTW REQUIRED IMPORTED_TARGET fftw3f)
pkg_check_modules(BSON REQUIRED IMPORTED_TARGET libbson-1.0)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Lua's C++ build, in which a script error unwinds the stack and runs destructors. The two libraries are not looked up
# through pkg-config, which would bring in the C build as well.
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1-c++)
find_library(LUA_SOCKET_LIBRARY lua5.1-socket REQUIRED)
find_library(LUA_BITOP_LIBRARY lua5.1-bitop REQUIRED)
find_file(LUA_SOCKET_MODULE socket.lua PATH_SUFFIXES share/lua/5.1 REQUIRED)
add_library(Lua INTERFACE)
target_link_libraries(Lua INTERFACE ${LUA_SOCKET_LIBRARY} ${LUA_BITOP_LIBRARY} PkgConfig::LUA)
