/*
 * Windows versions of the same two calls. The running program's file comes from GetModuleFileNameW
 * in a growing buffer. replaceProcess has no exec to use, so it runs the program as a child that
 * inherits this process's handles, waits for it, and exits with its code.
 */
#include "core/platform/program_file.h"
#include "core/platform/win32_support.h"

#include <shellapi.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace velorim::platform {

std::string runningProgramFile(int* error) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            *error = win32::errnoFrom(::GetLastError());
            return {};
        }
        // A full buffer holds a cut name: ask again with more room.
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        // The buffer doubles from MAX_PATH and gives up at 32768 characters.
        if (name.size() >= 32768) {
            *error = ENAMETOOLONG;
            return {};
        }
        name.resize(name.size() * 2);
    }
    return win32::utf8(name);
}

int replaceProcess(const std::string& path, char* const*) {
    int count = 0;
    LPWSTR* given = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!given)
        return win32::errnoFrom(::GetLastError());
    // The split strings are copied before LocalFree releases their array.
    std::vector<std::wstring> arguments(given, given + count);
    ::LocalFree(given);
    const std::wstring program = win32::wide(path);
    // The first argument is set to path, so the child sees the program it runs as its own name.
    if (arguments.empty())
        arguments.push_back(program);
    else
        arguments.front() = program;
    std::wstring commandLine = win32::commandLine(arguments);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Passing TRUE for inheritance is what gives the child this process's console and standard
    // handles.
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &process))
        return win32::errnoFrom(::GetLastError());
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    // The code stays 1 if GetExitCodeProcess cannot read it.
    DWORD code = 1;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    std::exit(static_cast<int>(code));
}

} // namespace velorim::platform
