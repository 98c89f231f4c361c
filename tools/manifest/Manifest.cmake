# Runs a build-time generator whose outputs are the names in its manifest, so a deleted output is written again by
# the next build. The generator is called as `<tool> <folder> <manifest>` and checks its writes against the manifest.
if(NOT TARGET lustra_manifest)
    add_library(lustra_manifest STATIC ${CMAKE_CURRENT_LIST_DIR}/manifest.cpp)
    target_include_directories(lustra_manifest PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_compile_features(lustra_manifest PUBLIC cxx_std_20)
endif()

function(lustra_generate target)
    # EXTRA: files the generator writes besides the listed ones (in FOLDER).
    cmake_parse_arguments(arg "" "TOOL;MANIFEST;FOLDER;EXTENSION;COMMENT" "EXTRA" ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_MANIFEST})
    file(STRINGS ${arg_MANIFEST} names REGEX "^[^#]")
    list(TRANSFORM names PREPEND ${arg_FOLDER}/ OUTPUT_VARIABLE outputs)
    list(TRANSFORM outputs APPEND .${arg_EXTENSION})
    foreach(extra IN LISTS arg_EXTRA)
        list(APPEND outputs ${arg_FOLDER}/${extra})
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${arg_TOOL} ${arg_FOLDER} ${arg_MANIFEST}
        DEPENDS ${arg_TOOL} ${arg_MANIFEST}
        COMMENT ${arg_COMMENT}
        VERBATIM
    )
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
