# tdx_add_plugin(name OUTPUT_DIRECTORY dir SOURCES ... ICONS ...): a plug-in library `name`.so
# built against the plug-in contract and QtCore only, with its icons as Qt resources under
# ":/name/". The library's start-up code registers its plug-ins with the program that loads it.
function(tdx_add_plugin name)
    cmake_parse_arguments(PLUGIN "" "OUTPUT_DIRECTORY" "SOURCES;ICONS" ${ARGN})
    add_library(${name} MODULE ${PLUGIN_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE Qt6::Core)
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${PLUGIN_OUTPUT_DIRECTORY})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Without unique symbols the library really unloads, and runs its start-up code again
        # when it is loaded again.
        target_compile_options(${name} PRIVATE -fno-gnu-unique)
    endif()
    if(PLUGIN_ICONS)
        # The icons lie in one folder; their resource names leave it out.
        list(GET PLUGIN_ICONS 0 first_icon)
        get_filename_component(icon_folder ${CMAKE_CURRENT_SOURCE_DIR}/${first_icon} DIRECTORY)
        qt_add_resources(${name} ${name}-icons PREFIX /${name} BASE ${icon_folder}
            FILES ${PLUGIN_ICONS})
    endif()
endfunction()
