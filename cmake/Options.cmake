set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(QUORVA_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(QUORVA_FUZZ "Build the fuzzers in place of the tests (needs clang)" OFF)
option(QUORVA_WERROR "Treat warnings as errors" OFF)

# The same seed must give the same field on every build: no fused multiply-add, and integers wrap.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -fwrapv -fno-math-errno)
if(QUORVA_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports an impossible overlap inside std::string's own concatenation (its bug 105329).
    add_compile_options(-Wno-restrict)
endif()

if(QUORVA_SANITIZE)
    add_compile_options(-fsanitize=${QUORVA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORVA_SANITIZE})
    add_compile_definitions(QUORVA_SANITIZED _GLIBCXX_ASSERTIONS)
endif()

if(QUORVA_FUZZ)
    add_compile_options(
        -fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/untraced.txt)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Paths are hashed relative to the checkout, so that several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
