# The content set of this build (the option MIV_CONTENT_SET, a folder with content.toml and its
# pictures). The content set tool (tools/content_set) is configured and built here, before any
# target, and checks the set through the test reader (src/content_reader) and writes, into
# content_set/ of the build tree:
#   content_set_data.cpp  the set as C++ data, compiled into miv_core (MIV_CONTENT_SET_SOURCE);
#   pictures/N.jpg        the pictures as they were checked (N@2x.jpg beside them);
#   content_set.cmake     the program's names and the picture files (MIV_SET_...).
# A broken set stops the configuration with the tool's FILE:LINE:COLUMN: message. Changing the
# set, the tool or the reader configures again.
if(MIV_CONTENT_SET MATCHES ";")
    message(FATAL_ERROR "The content set folder \"${MIV_CONTENT_SET}\" has a ';' in its path, "
                        "which CMake reads as a list separator; rename the folder.")
endif()
get_filename_component(content_set_dir "${MIV_CONTENT_SET}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
set(content_set_tool_dir "${PROJECT_BINARY_DIR}/content_set_tool")
set(MIV_CONTENT_SET_TOOL "${content_set_tool_dir}/content_set")
set(content_set_out "${PROJECT_BINARY_DIR}/content_set")

execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${PROJECT_SOURCE_DIR}/tools/content_set" -B "${content_set_tool_dir}"
            -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
            -DSANITIZE=${SANITIZE} -DWERROR=${WERROR}
    OUTPUT_QUIET RESULT_VARIABLE result)
if(result EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${content_set_tool_dir}"
                    OUTPUT_VARIABLE tool_output ERROR_VARIABLE tool_output RESULT_VARIABLE result)
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The content set tool (tools/content_set) did not build:\n${tool_output}")
endif()

# The built-in set keeps the hand-written desktop entry, metainfo and manual pages; another set
# cannot take the built-in program's names, so that both install side by side.
if(content_set_dir STREQUAL "${PROJECT_SOURCE_DIR}/content/plants")
    set(MIV_CONTENT_SET_BUILT_IN ON)
else()
    set(MIV_CONTENT_SET_BUILT_IN OFF)
endif()
# The program is written to the top of the build tree: its name cannot be one of the folders there.
set(taken_names)
foreach(folder IN ITEMS bench content_set content_set_tool package_docs src tests tools)
    list(APPEND taken_names --taken name ${folder} "a folder of the build tree")
endforeach()
if(NOT MIV_CONTENT_SET_BUILT_IN)
    list(APPEND taken_names --taken name miv "the built-in test's program"
         --taken package miv-bilki "the built-in test's package"
         --taken desktop_id io.github.miv_bilki.miv "the built-in test's program")
endif()

execute_process(COMMAND "${MIV_CONTENT_SET_TOOL}" "${content_set_dir}" "${content_set_out}"
                        ${taken_names}
                OUTPUT_VARIABLE set_output ERROR_VARIABLE set_output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    if(set_output STREQUAL "")
        set(set_output "(the tool ended with \"${result}\" and no message)\n")
    endif()
    message(FATAL_ERROR "The content set ${content_set_dir} is broken; nothing was generated:\n"
                        "${set_output}")
endif()
include("${content_set_out}/content_set.cmake")
set(MIV_CONTENT_SET_SOURCE "${content_set_out}/content_set_data.cpp")
message(STATUS "Content set: ${content_set_dir} (${MIV_SET_PROGRAM}, ${MIV_SET_ITEM_COUNT} pairs)")

# Configure again when the set, its pictures, the tool or the reader change.
file(GLOB content_set_inputs CONFIGURE_DEPENDS "${content_set_dir}/*"
     "${content_set_dir}/pictures/*" "${PROJECT_SOURCE_DIR}/tools/content_set/*"
     "${PROJECT_SOURCE_DIR}/src/content_reader/*"
     "${PROJECT_SOURCE_DIR}/src/content_reader/include/content_reader/*"
     "${PROJECT_SOURCE_DIR}/src/content_reader/jpeg/*"
     "${PROJECT_SOURCE_DIR}/src/limits/*" "${PROJECT_SOURCE_DIR}/cmake/flags.cmake")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${content_set_inputs})
