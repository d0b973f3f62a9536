# Windows: what `cmake --install` lays out and the installer CPack builds from it
# with NSIS (Velorim-<version>-win64.exe): the programs with the Qt they
# need (windeployqt), a Start-menu entry, the three worksheet file types opened
# by Velorim, and an uninstaller that takes all of it away again.
# A recipe: built only on Windows, which the project's own machines are not.

set_target_properties(velorim PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS velorim velorim-cli velorim-cli-draw RUNTIME DESTINATION .)
install(FILES copyright DESTINATION . RENAME LICENSE.txt)

# Qt's libraries and plugins beside the program (Qt >= 6.3).
qt_generate_deploy_app_script(TARGET velorim OUTPUT_SCRIPT velorim_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
install(SCRIPT ${velorim_deploy_script})

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Velorim)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velorim)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/copyright)
# The Start-menu entry: program file name, then the entry's text.
set(CPACK_PACKAGE_EXECUTABLES velorim Velorim)
set(CPACK_NSIS_DISPLAY_NAME Velorim)
set(CPACK_NSIS_PACKAGE_NAME Velorim)
set(CPACK_NSIS_INSTALLED_ICON_NAME velorim.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)

# One registry class per worksheet kind, as the Linux package's MIME types name
# them; double-clicking such a file starts Velorim with it, which hands it to
# the window already open. The uninstaller removes the same keys.
set(velorim_associate)
set(velorim_dissociate)
foreach(kind "cm1;Velorim assembled-club sheet" "cm2;Velorim length-matching sheet"
             "cm3;Velorim component-matching sheet")
    list(GET kind 0 extension)
    list(GET kind 1 description)
    string(APPEND velorim_associate
        "WriteRegStr SHCTX 'Software\\\\Classes\\\\.${extension}' '' 'Velorim.${extension}'\n"
        "WriteRegStr SHCTX 'Software\\\\Classes\\\\Velorim.${extension}' '' '${description}'\n"
        "WriteRegStr SHCTX 'Software\\\\Classes\\\\Velorim.${extension}\\\\DefaultIcon' '' '$INSTDIR\\\\velorim.exe,0'\n"
        "WriteRegStr SHCTX 'Software\\\\Classes\\\\Velorim.${extension}\\\\shell\\\\open\\\\command' '' '\"$INSTDIR\\\\velorim.exe\" \"%1\"'\n")
    string(APPEND velorim_dissociate
        "DeleteRegKey SHCTX 'Software\\\\Classes\\\\Velorim.${extension}'\n"
        "DeleteRegValue SHCTX 'Software\\\\Classes\\\\.${extension}' ''\n"
        "DeleteRegKey /ifempty SHCTX 'Software\\\\Classes\\\\.${extension}'\n")
endforeach()
# Explorer reads the new types at once, not after the next log-in.
set(velorim_refresh "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'\n")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "${velorim_associate}${velorim_refresh}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "${velorim_dissociate}${velorim_refresh}")
include(CPack)
