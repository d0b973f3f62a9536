/*
 * Path helpers for POSIX, where '/' alone separates and roots a path. folderNames lists entries
 * through opendir/readdir and tells a failed read apart from the end of the listing.
 */
#include "core/platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velorim::platform {

bool isAbsolutePath(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

std::string absolutePath(const std::string& path) {
    if (path.empty() || path.front() == '/')
        return path;
    std::vector<char> buffer(PATH_MAX);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return path;
        buffer.resize(buffer.size() * 2);
    }
    std::string folder(buffer.data());
    // "." alone is the folder itself, and a leading "./" is dropped below, so "./a" in /home gives
    // /home/a.
    if (path == ".")
        return folder;
    std::string relative = path;
    if (relative.rfind("./", 0) == 0)
        relative.erase(0, 2);
    // The root "/" already ends in a separator, so "a" in "/" gives "/a" rather than "//a".
    return folder + (folder.back() == '/' ? "" : "/") + relative;
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Keeping at least one byte keeps the root: "/a" gives "/" rather than an empty string, and
    // "a/b" gives "a".
    return slash == std::string::npos ? std::string(".") : path.substr(0, std::max<std::size_t>(slash, 1));
}

bool folderNames(const char* folder, std::vector<std::string>* names, int* error) {
    DIR* listing = ::opendir(folder);
    if (!listing) {
        *error = errno;
        return false;
    }
    names->clear();
    for (;;) {
        // readdir returns null both at the end and on failure; only a reset errno tells the two
        // apart.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->emplace_back(entry->d_name);
    }
    const int readError = errno;
    ::closedir(listing);
    if (readError != 0) {
        *error = readError;
        return false;
    }
    return true;
}

} // namespace velorim::platform
