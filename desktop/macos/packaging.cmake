# macOS: Velorim.app, its Info.plist naming the three worksheet kinds as
# documents it opens, its icon made from the program's own picture, Qt inside
# the bundle (macdeployqt), velorim-cli and velorim-cli-draw beside the program
# in the bundle, and a disk image from CPack (Velorim-<version>-Darwin.dmg).
# A recipe: built only on macOS, which the project's own machines are not.

set(velorim_icon_source ${PROJECT_SOURCE_DIR}/resources/velorim-256.png)
set(velorim_iconset ${CMAKE_CURRENT_BINARY_DIR}/velorim.iconset)
set(velorim_icns ${CMAKE_CURRENT_BINARY_DIR}/velorim.icns)
set(velorim_icon_commands)
foreach(size 16 32 64 128 256)
    math(EXPR double "${size} * 2")
    list(APPEND velorim_icon_commands
        COMMAND sips -z ${size} ${size} ${velorim_icon_source} --out ${velorim_iconset}/icon_${size}x${size}.png
        COMMAND sips -z ${double} ${double} ${velorim_icon_source}
                --out ${velorim_iconset}/icon_${size}x${size}@2x.png)
endforeach()
add_custom_command(OUTPUT ${velorim_icns}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${velorim_iconset}
    ${velorim_icon_commands}
    COMMAND iconutil -c icns ${velorim_iconset} -o ${velorim_icns}
    DEPENDS ${velorim_icon_source} VERBATIM)
target_sources(velorim PRIVATE ${velorim_icns})
set_source_files_properties(${velorim_icns} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)

set_target_properties(velorim PROPERTIES
    MACOSX_BUNDLE ON
    OUTPUT_NAME Velorim
    MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_SOURCE_DIR}/macos/Info.plist.in
    MACOSX_BUNDLE_GUI_IDENTIFIER example.velorim.Velorim
    MACOSX_BUNDLE_BUNDLE_NAME Velorim
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_ICON_FILE velorim.icns)

install(TARGETS velorim BUNDLE DESTINATION .)
install(TARGETS velorim-cli velorim-cli-draw RUNTIME DESTINATION Velorim.app/Contents/MacOS)
qt_generate_deploy_app_script(TARGET velorim OUTPUT_SCRIPT velorim_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
install(SCRIPT ${velorim_deploy_script})

set(CPACK_GENERATOR DragNDrop)
set(CPACK_PACKAGE_NAME Velorim)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/copyright)
include(CPack)
