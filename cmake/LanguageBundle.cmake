# Language files: tdx_add_language_bundle(<target> TS <file.ts> FLAG <file.png> OUTPUT <file.mui>)
# compiles the numbered strings of <file.ts> (message ids are the string numbers as the language
# file stores them) with `lrelease -idbased` into "strings.qm" and packs it with the flag image,
# named "FLAG", into a binary resource bundle with `rcc -binary`. <target> builds the bundle.

find_program(TDX_LRELEASE NAMES lrelease lrelease-qt6
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED)

function(tdx_add_language_bundle target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TS;FLAG;OUTPUT" "")
    foreach(argument TS FLAG OUTPUT)
        if(NOT ARG_${argument})
            message(FATAL_ERROR "tdx_add_language_bundle(${target}): ${argument} is missing")
        endif()
    endforeach()
    get_filename_component(ts "${ARG_TS}" ABSOLUTE)
    get_filename_component(flag "${ARG_FLAG}" ABSOLUTE)
    set(work "${CMAKE_CURRENT_BINARY_DIR}/${target}")
    set(qm "${work}/strings.qm")
    set(qrc "${work}/bundle.qrc")

    add_custom_command(OUTPUT "${qm}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${work}"
        COMMAND ${TDX_LRELEASE} -idbased -silent "${ts}" -qm "${qm}"
        DEPENDS "${ts}"
        COMMENT "Compiling the strings of ${ARG_TS}"
        VERBATIM)
    file(GENERATE OUTPUT "${qrc}" CONTENT
"<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">
<file alias=\"strings.qm\">${qm}</file>
<file alias=\"FLAG\">${flag}</file>
</qresource></RCC>
")
    add_custom_command(OUTPUT "${ARG_OUTPUT}"
        COMMAND Qt6::rcc -binary "${qrc}" -o "${ARG_OUTPUT}"
        DEPENDS "${qm}" "${flag}" "${qrc}"
        COMMENT "Packing the language file ${ARG_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${ARG_OUTPUT}")
endfunction()
