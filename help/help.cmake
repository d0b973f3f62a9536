# The help pages, built into the program as the resource "help" under :/help/. English is the
# source: help/*.html, help.css and the pictures at the top. Each other language keeps its own
# pages and pictures under the same names in help/<language>/ ("de", "ja"); the program shows
# the English page or picture wherever a language has none. Whatever lies in these folders goes
# in: adding a page or a language needs no list edited by hand.

set(VELORIM_HELP_SOURCES ${PROJECT_SOURCE_DIR}/help)

# Adds the help pages to `target` as the resource "help".
function(velorim_add_help target)
    set(source ${VELORIM_HELP_SOURCES})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/help)
    file(GLOB english CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.html ${source}/*.css ${source}/*.png)
    # The folders are globbed too, so that a new language (even one with no page yet) is seen.
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${source} ${source}/*)
    set(files)
    set(aliases)
    foreach(name IN LISTS english)
        list(APPEND files ${source}/${name})
        list(APPEND aliases ${name})
    endforeach()
    foreach(language IN LISTS entries)
        if(NOT IS_DIRECTORY ${source}/${language})
            continue()
        endif()
        file(GLOB pages CONFIGURE_DEPENDS RELATIVE ${source}/${language}
             ${source}/${language}/*.html ${source}/${language}/*.css ${source}/${language}/*.png)
        foreach(name IN LISTS pages)
            list(APPEND files ${source}/${language}/${name})
            list(APPEND aliases ${language}/${name})
        endforeach()
        # A page links its style sheet by a name relative to itself, so each language
        # folder needs one; the English one unless the language brings its own.
        if(NOT EXISTS ${source}/${language}/help.css)
            list(APPEND files ${source}/help.css)
            list(APPEND aliases ${language}/help.css)
        endif()
    endforeach()
    set(lines)
    foreach(file alias IN ZIP_LISTS files aliases)
        string(APPEND lines "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${out}/help.qrc
         CONTENT "<RCC>\n  <qresource prefix=\"/help\">\n${lines}  </qresource>\n</RCC>\n")
    add_custom_command(OUTPUT ${out}/qrc_help.cpp
                       COMMAND Qt6::rcc --name help ${out}/help.qrc -o ${out}/qrc_help.cpp
                       DEPENDS ${files} ${out}/help.qrc VERBATIM)
    set_source_files_properties(${out}/qrc_help.cpp PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${out}/qrc_help.cpp)
endfunction()
