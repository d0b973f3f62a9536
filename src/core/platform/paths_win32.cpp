/*
 * Path helpers for Windows: paths stay UTF-8 and are turned into UTF-16 for system calls.
 * rootLength measures a drive, UNC or device root, which isAbsolutePath and parentFolder build on.
 * folderNames lists entries with FindFirstFileW and FindNextFileW.
 */
#include "core/platform/paths.h"

#include "core/platform/win32_support.h"

namespace velorim::platform {

namespace {

bool hasDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// How much of path is its root: "C:\", "\\server\share\", "\\?\C:\" and the like.
std::size_t rootLength(const std::string& path) {
    // Only a drive followed by a separator is a root, so "C:a" counts as relative.
    if (path.size() >= 3 && hasDrive(path) && isSeparator(path[2]))
        return 3;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        // \\server\share, \\?\C:\..., \\.\pipe\...: the first two names are the root.
        std::size_t at = 2;
        // Each pass skips one name and its separator: for \\server\share\dir the root is
        // \\server\share\, 15 bytes; without a further separator the whole path is root.
        for (int names = 0; names < 2 && at < path.size(); ++names) {
            while (at < path.size() && !isSeparator(path[at]))
                ++at;
            if (at < path.size())
                ++at;
        }
        return at;
    }
    return 0;
}

} // namespace

bool isAbsolutePath(const std::string& path) {
    return rootLength(path) > 0;
}

std::string absolutePath(const std::string& path) {
    if (path.empty() || isAbsolutePath(path))
        return path;
    const std::wstring name = win32::wide(path);
    const std::wstring full = win32::fullPath(name);
    // When the full form equals the input, the caller's own bytes come back rather than a UTF-8
    // round trip.
    if (full == name)
        return path;
    return win32::utf8(full);
}

bool pathExists(const std::string& path) {
    return !path.empty() && ::GetFileAttributesW(win32::systemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string parentFolder(const std::string& path) {
    const std::size_t start = fileNameStart(path);
    if (start == 0)
        return ".";
    const std::size_t root = rootLength(path);
    // A file directly in the root keeps the root with its separator: C:\a gives C:\, and C:\dir\a
    // gives C:\dir.
    if (start <= root)
        return path.substr(0, root);
    return path.substr(0, start - 1);
}

bool folderNames(const char* folder, std::vector<std::string>* names, int* error) {
    const std::wstring pattern = win32::systemPath(inFolder(folder, "*"));
    WIN32_FIND_DATAW entry{};
    const HANDLE listing = ::FindFirstFileW(pattern.c_str(), &entry);
    names->clear();
    if (listing == INVALID_HANDLE_VALUE) {
        const DWORD failure = ::GetLastError();
        if (failure == ERROR_FILE_NOT_FOUND) // an empty folder (a root has not even "." and "..")
            return true;
        *error = win32::errnoFrom(failure);
        return false;
    }
    do {
        const std::wstring_view name(entry.cFileName);
        if (name != L"." && name != L"..")
            names->push_back(win32::utf8(name));
    } while (::FindNextFileW(listing, &entry));
    // The failure that ended the loop is read before FindClose can change it; only
    // ERROR_NO_MORE_FILES marks a complete listing.
    const DWORD failure = ::GetLastError();
    ::FindClose(listing);
    if (failure != ERROR_NO_MORE_FILES) {
        *error = win32::errnoFrom(failure);
        return false;
    }
    return true;
}

} // namespace velorim::platform
