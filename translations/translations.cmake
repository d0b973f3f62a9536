# The windows' catalogues: translations/velorim_<language>.ts, kept up to date from
# the sources with the update_translations target (lupdate), compiled by lrelease
# at every build and built into the program as :/translations/velorim_<language>.qm.

find_program(VELORIM_LRELEASE NAMES lrelease
             PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
find_program(VELORIM_LUPDATE NAMES lupdate
             PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)

include(${PROJECT_SOURCE_DIR}/cmake/compiled_resource.cmake)

set(VELORIM_TRANSLATION_SOURCES ${PROJECT_SOURCE_DIR}/translations)
file(GLOB VELORIM_TS_FILES CONFIGURE_DEPENDS ${VELORIM_TRANSLATION_SOURCES}/velorim_*.ts)

# Adds the compiled catalogues to `target` as the resource "translations".
function(velorim_add_translations target)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/translations)
    set(qms)
    set(names)
    foreach(ts ${VELORIM_TS_FILES})
        get_filename_component(name ${ts} NAME_WE)
        add_custom_command(OUTPUT ${out}/${name}.qm
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                           COMMAND ${VELORIM_LRELEASE} -silent ${ts} -qm ${out}/${name}.qm
                           DEPENDS ${ts} VERBATIM)
        list(APPEND qms ${out}/${name}.qm)
        list(APPEND names ${name}.qm)
    endforeach()
    velorim_add_compiled_resource(${target} translations FILES ${qms} ALIASES ${names})
endfunction()

# Brings every catalogue up to date with the texts of the sources: new texts come
# in unfinished, texts gone from the sources go. Run it after changing texts, then
# translate what it marked.
add_custom_target(update_translations
                  COMMAND ${VELORIM_LUPDATE} -silent -locations none -no-obsolete
                          ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/app -ts ${VELORIM_TS_FILES}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
