# lanterra_embed_resources(<target> NAME <name> TYPE <type> FILES <file>...)
#
# Builds the files into <target> (an executable or a shared library) as resources of
# type <type>, each named after its file name in upper case: "strings_en.xml" becomes
# the resource "STRINGS_EN.XML". At build time a generated source holds the bytes of
# every file; when the module is loaded it registers them with the Windows stand-in
# under the module's handle (its load address) and unregisters them when the module is
# unloaded, as the resource compiler's output is part of a module on the original
# platform. At run time the module finds them with FindResourceW, LoadResource,
# LockResource and SizeofResource; nothing is read from the source tree.
#
# <name> tells several resource sets of one target apart. Relative file paths are
# taken from the current source directory.
include_guard(GLOBAL)

function(lanterra_embed_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAME;TYPE" "FILES")
    if(NOT ARG_NAME MATCHES "^[A-Za-z0-9_]+$")
        message(FATAL_ERROR "lanterra_embed_resources(${target}): NAME must be letters, digits and _")
    endif()
    # Type and names become wide text literals of the generated source.
    if(NOT ARG_TYPE MATCHES "^[A-Za-z0-9_.-]+$")
        message(FATAL_ERROR "lanterra_embed_resources(${target}): TYPE must be letters, digits, _ . and -")
    endif()
    if(NOT ARG_FILES)
        message(FATAL_ERROR "lanterra_embed_resources(${target}): no FILES")
    endif()
    # The generated source registers its table from a load-time constructor, which a
    # static library would drop when nothing refers to it.
    get_target_property(kind ${target} TYPE)
    if(NOT kind MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
        message(FATAL_ERROR "lanterra_embed_resources(${target}): resources go into an executable or a shared library")
    endif()

    set(paths)
    set(names)
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(path ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        get_filename_component(name ${path} NAME)
        string(TOUPPER ${name} name)
        if(NOT name MATCHES "^[A-Z0-9_.-]+$")
            message(FATAL_ERROR "lanterra_embed_resources(${target}): file name ${name} must be letters, digits, _ . and -")
        endif()
        if(name IN_LIST names)
            message(FATAL_ERROR "lanterra_embed_resources(${target}): two files are named ${name}")
        endif()
        list(APPEND names ${name})
        list(APPEND paths ${path})
    endforeach()

    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LanterraEmbedResources.cmake)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${ARG_NAME}_resources.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DTYPE=${ARG_TYPE}
                -P ${script} -- ${paths}
        DEPENDS ${paths} ${script}
        COMMENT "Embedding the ${ARG_NAME} resources into ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    target_link_libraries(${target} PRIVATE platform_win32 ${CMAKE_DL_LIBS})
endfunction()
