/*
 * Finds and checks the user's private folder on POSIX. userPrivateFolder takes $XDG_RUNTIME_DIR
 * when privateFolderFault finds it private, and otherwise makes a per-user folder with mode 0700
 * in $TMPDIR or /tmp and checks that folder the same way. A folder that someone else made first is
 * therefore reported, not used. Both the folder's name and the owner check rest on the effective
 * user id.
 */
#include "core/platform/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace velorim::platform {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Trailing slashes are dropped, but a lone "/" stays, so "/tmp//" becomes "/tmp".
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

unsigned currentUserId() {
    return static_cast<unsigned>(::geteuid());
}

std::string currentUserKey() {
    return std::to_string(currentUserId());
}

std::string privateFolderName(const std::string& userKey) {
    return "runtime-velorim-" + userKey;
}

FolderFault privateFolderFault(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return FolderFault::NotAbsolute;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return FolderFault::Missing;
    if (!S_ISDIR(info.st_mode))
        return FolderFault::NotFolder;
    if (info.st_uid != ::geteuid())
        return FolderFault::NotOwned;
    // Any group or other permission bit counts, even read alone.
    if ((info.st_mode & 0077) != 0)
        return FolderFault::NotPrivate;
    return FolderFault::None;
}

PrivateFolder userPrivateFolder() {
    const std::string runtime = withoutTrailingSlashes(environment("XDG_RUNTIME_DIR"));
    if (!runtime.empty() && privateFolderFault(runtime) == FolderFault::None)
        return {runtime, FolderFault::None, 0};

    std::string temp = withoutTrailingSlashes(environment("TMPDIR"));
    if (temp.empty() || temp.front() != '/')
        temp = "/tmp";
    PrivateFolder folder;
    // A root of "/" is joined as "/runtime-velorim-1000" rather than with a doubled slash.
    folder.path = (temp == "/" ? std::string() : temp) + "/" + privateFolderName(currentUserKey());
    // EEXIST is not a failure: an existing folder, whoever made it, goes on to the check below,
    // which reports it when it is not the user's own.
    if (::mkdir(folder.path.c_str(), 0700) != 0 && errno != EEXIST) {
        folder.fault = FolderFault::Missing;
        folder.error = errno;
        return folder;
    }
    folder.fault = privateFolderFault(folder.path);
    return folder;
}

} // namespace velorim::platform
