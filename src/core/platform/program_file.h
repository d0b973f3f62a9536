#pragma once
// The running program's own file, and handing the process over to another program.

#include <string>

namespace velorim::platform {

// What the system's program files end in ("" but on Windows).
#ifdef _WIN32
inline constexpr const char* kProgramSuffix = ".exe";
#else
inline constexpr const char* kProgramSuffix = "";
#endif

// The path of the running program's file, byte for byte, symbolic links
// followed; empty, with the system's error in error, when the system cannot tell.
std::string runningProgramFile(int* error);

// Runs the program at path in this process's place, with this process's
// arguments (argv style, ending in a null pointer; the first is the program's
// name). Where the system can replace a process (POSIX) it does; on Windows the
// program runs as a child with this process's console and handles, and this
// process ends with its exit code. There the arguments are read again from the
// process's UTF-16 command line, which keeps what the narrow ones lost to the
// code page. Returns only when the program could not be run, with the
// system's error.
int replaceProcess(const std::string& path, char* const* arguments);

} // namespace velorim::platform
