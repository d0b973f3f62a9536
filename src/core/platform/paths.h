#pragma once
// File names as the system keeps them: bytes, not necessarily UTF-8 (on
// Windows, UTF-8 for the system's UTF-16 names, where '\\' separates as '/' does).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velorim::platform {

constexpr bool isSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

// The separator the system writes between folder names.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// A name in folder, joined.
inline std::string inFolder(const std::string& folder, std::string_view name) {
    std::string joined = folder;
    if (joined.empty() || !isSeparator(joined.back()))
        joined += kSeparator;
    joined += name;
    return joined;
}

// Where the name of the file starts in path (after its last separator).
inline std::size_t fileNameStart(const std::string& path) {
    std::size_t start = path.size();
    while (start > 0 && !isSeparator(path[start - 1]))
        --start;
    return start;
}

// True when path names its file without the working folder's help.
bool isAbsolutePath(const std::string& path);

// path made absolute against the current working folder, byte for byte (a
// relative name that is not UTF-8 keeps its bytes). An absolute path, or one
// when the working folder cannot be told, comes back as it is.
std::string absolutePath(const std::string& path);

// True when something has the name path (a symbolic link is followed; a link
// to nothing counts as nothing).
bool pathExists(const std::string& path);

// The folder path names its file in ("." for a bare name, "/" for a file at the root).
std::string parentFolder(const std::string& path);

// The names in folder, "." and ".." left out, or false with the system's error in error.
bool folderNames(const char* folder, std::vector<std::string>* names, int* error);

} // namespace velorim::platform
