# The help pages, built into the program as the resource "help" under :/help/. English is the
# source: help/*.html, help.css and the pictures at the top. Each other language keeps its own
# pages and pictures under the same names in help/<language>/ ("de", "ja"); the program shows
# the English page or picture wherever a language has none. Whatever lies in these folders goes
# in: adding a page or a language needs no list edited by hand.

include(${PROJECT_SOURCE_DIR}/cmake/compiled_resource.cmake)

set(VELORIM_HELP_SOURCES ${PROJECT_SOURCE_DIR}/help)

# Adds the help pages to `target` as the resource "help".
function(velorim_add_help target)
    set(source ${VELORIM_HELP_SOURCES})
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
    velorim_add_compiled_resource(${target} help FILES ${files} ALIASES ${aliases})
endfunction()
