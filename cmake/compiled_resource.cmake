# A Qt resource compiled into a target from files listed at configure time, each under a name
# of its own. qt_add_resources gives each file one alias, but the help needs one style sheet
# under several names, and the catalogues are built files: so the .qrc is written here.

include_guard(GLOBAL)

# Builds `FILES` into `target` as the resource `name`, under :/<name>/ and each by the name at
# the same place in `ALIASES` (a path inside the resource, e.g. "de/help.css"). The .qrc is
# rewritten only when the list changes, and rcc runs again when it or any file does.
function(velorim_add_compiled_resource target name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILES;ALIASES")
    list(LENGTH arg_FILES file_count)
    list(LENGTH arg_ALIASES alias_count)
    if(NOT file_count EQUAL alias_count)
        message(FATAL_ERROR "resource ${name}: ${file_count} files but ${alias_count} names for them")
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(lines)
    foreach(file alias IN ZIP_LISTS arg_FILES arg_ALIASES)
        string(APPEND lines "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${out}/${name}.qrc
         CONTENT "<RCC>\n  <qresource prefix=\"/${name}\">\n${lines}  </qresource>\n</RCC>\n")
    add_custom_command(OUTPUT ${out}/qrc_${name}.cpp
                       COMMAND Qt6::rcc --name ${name} ${out}/${name}.qrc -o ${out}/qrc_${name}.cpp
                       DEPENDS ${arg_FILES} ${out}/${name}.qrc VERBATIM)
    set_source_files_properties(${out}/qrc_${name}.cpp PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${out}/qrc_${name}.cpp)
endfunction()
