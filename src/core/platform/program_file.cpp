/*
 * Reads the running program's path from /proc/self/exe and replaces the process with execv.
 */
#include "core/platform/program_file.h"

#include <cerrno>
#include <climits>
#include <unistd.h>
#include <vector>

namespace velorim::platform {

std::string runningProgramFile(int* error) {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            *error = errno;
            return {};
        }
        // A full buffer may hold a cut path: ask again with more room.
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        // The buffer doubles from PATH_MAX until a read leaves room to spare, and stops with
        // ENAMETOOLONG once it passes 1 MiB.
        if (buffer.size() > (1u << 20)) {
            *error = ENAMETOOLONG;
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

// execv returns only on failure, so the errno it left is the result.
int replaceProcess(const std::string& path, char* const* arguments) {
    ::execv(path.c_str(), arguments);
    return errno;
}

} // namespace velorim::platform
