/*
 * Makes a relative path absolute against the working folder, and tells whether a path names
 * something.
 */
#include "core/platform/paths.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velorim::platform {

std::string absolutePath(const std::string& path) {
    if (path.empty() || path.front() == '/')
        return path;
    std::vector<char> buffer(PATH_MAX);
    // getcwd fails with ERANGE when the buffer is short; the buffer doubles from PATH_MAX, and
    // past 1 MiB path comes back unchanged.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return path;
        buffer.resize(buffer.size() * 2);
    }
    std::string folder(buffer.data());
    if (path == ".")
        return folder;
    std::string relative = path;
    if (relative.rfind("./", 0) == 0)
        relative.erase(0, 2);
    return folder + (folder.back() == '/' ? "" : "/") + relative;
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

} // namespace velorim::platform
