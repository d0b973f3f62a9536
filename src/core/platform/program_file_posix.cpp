/*
 * Finds the running program's file and replaces the process with execv. On macOS the path comes
 * from the loader and is resolved by realpath; elsewhere it is read from /proc/self/exe.
 */
#include "core/platform/program_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace velorim::platform {

#ifdef __APPLE__

std::string runningProgramFile(int* error) {
    std::uint32_t size = 0;
    ::_NSGetExecutablePath(nullptr, &size);
    std::vector<char> name(size + 1, '\0');
    if (::_NSGetExecutablePath(name.data(), &size) != 0) {
        *error = ENAMETOOLONG;
        return {};
    }
    // The name the program was started by, which may be a link.
    char* real = ::realpath(name.data(), nullptr);
    if (!real) {
        *error = errno;
        return {};
    }
    std::string path(real);
    std::free(real);
    return path;
}

#else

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
        // Doubling runs PATH_MAX, twice that, and so on, and gives up with ENAMETOOLONG once the
        // buffer passes 1 MiB.
        if (buffer.size() > (1u << 20)) {
            *error = ENAMETOOLONG;
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

#endif

// Reached only when execv failed, so errno holds the reason.
int replaceProcess(const std::string& path, char* const* arguments) {
    ::execv(path.c_str(), arguments);
    return errno;
}

} // namespace velorim::platform
