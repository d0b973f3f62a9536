#pragma once
// The running program's own file, and handing the process over to another program.

#include <string>

namespace velorim::platform {

// The path of the running program's file, byte for byte, symbolic links
// followed; empty, with the system's error in error, when the system cannot tell.
std::string runningProgramFile(int* error);

// Replaces this process by the program at path, run with arguments (argv style,
// ending in a null pointer). Returns only when it could not, with the system's error.
int replaceProcess(const std::string& path, char* const* arguments);

} // namespace velorim::platform
