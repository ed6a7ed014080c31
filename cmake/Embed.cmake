# quorva_embed(<target> <Name> [CONVERT <script> | EACH] FILES <file>...)
# Builds an asset into a target. Its sources include "embedded/<Name>.h" and find the bytes in the array
# embedded::<Name>, which converts to a ByteView. The bytes are those of the files, one after the other; or, with
# CONVERT, whatever that Python script writes to standard output when it is given the files as arguments. With EACH,
# embedded::<Name> is instead a table of the files in their order, each a pair of its name without folder or extension
# and its bytes. Relative paths start at the project's root. Call it from the folder that defines the target.
function(quorva_embed target name)
    cmake_parse_arguments(arg "EACH" "CONVERT" "FILES" ${ARGN})
    set(include_folder ${CMAKE_CURRENT_BINARY_DIR}/generated)
    set(header ${include_folder}/embedded/${name}.h)

    set(inputs tools/embed.py ${arg_CONVERT} ${arg_FILES})
    list(TRANSFORM inputs PREPEND ${PROJECT_SOURCE_DIR}/ REGEX "^[^/]")
    if(arg_CONVERT)
        set(conversion --convert ${arg_CONVERT})
    elseif(arg_EACH)
        set(conversion --each)
    endif()

    add_custom_command(OUTPUT ${header}
        COMMAND Python3::Interpreter tools/embed.py ${conversion} ${name} ${header} ${arg_FILES}
        DEPENDS ${inputs}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Embedding ${name}"
        VERBATIM)
    target_sources(${target} PRIVATE ${header})
    target_include_directories(${target} PRIVATE ${include_folder})
endfunction()
