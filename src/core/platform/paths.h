#pragma once
// File names as the system keeps them: bytes, not necessarily UTF-8.

#include <string>
#include <vector>

namespace velorim::platform {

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
