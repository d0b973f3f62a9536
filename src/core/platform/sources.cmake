# The platform layer's sources for the system being built for, in
# VELORIM_PLATFORM_SOURCES: shared by the program's build and the Windows build
# of the layer alone (tests/win32), so both compile the same list.
set(VELORIM_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/files.h
    ${CMAKE_CURRENT_LIST_DIR}/local_peer.h
    ${CMAKE_CURRENT_LIST_DIR}/paths.h
    ${CMAKE_CURRENT_LIST_DIR}/pending_names.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pending_names.h
    ${CMAKE_CURRENT_LIST_DIR}/private_folder.h
    ${CMAKE_CURRENT_LIST_DIR}/program_file.h
    ${CMAKE_CURRENT_LIST_DIR}/system_random.h)
if(WIN32)
    set(velorim_platform_half win32)
else()
    set(velorim_platform_half posix)
endif()
foreach(unit files local_peer paths private_folder program_file system_random)
    list(APPEND VELORIM_PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${unit}_${velorim_platform_half}.cpp)
endforeach()
# What the Win32 half needs of the system: wide calls throughout, Windows 10's API.
set(VELORIM_PLATFORM_DEFINITIONS)
set(VELORIM_PLATFORM_LIBRARIES)
if(WIN32)
    list(APPEND VELORIM_PLATFORM_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/win32_support.cpp
        ${CMAKE_CURRENT_LIST_DIR}/win32_support.h)
    set(VELORIM_PLATFORM_DEFINITIONS UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
    set(VELORIM_PLATFORM_LIBRARIES bcrypt advapi32 shell32)
endif()
