#pragma once
// The user's own private folder: owned by the user and closed to everyone else
// (mode 0700), where what no other user of the machine may see or replace
// lives, such as the window's socket. On Windows it is the user's own part of
// the named-pipe namespace, whose name holds the user's security identifier:
// the pipes in it admit the user alone, and a pipe someone else put there first
// is told apart by its peer.

#include <string>

namespace velorim::platform {

// Why a folder is not private, or None.
enum class FolderFault {
    None,
    NotAbsolute, // a relative name: it would depend on the working folder
    Missing,     // it does not exist and could not be made
    NotFolder,   // a file, or a symbolic link (even to a folder)
    NotOwned,    // another user owns it
    NotPrivate,  // others may enter or write it
};

struct PrivateFolder {
    std::string path; // absolute; set even when fault names what is wrong with it
    FolderFault fault = FolderFault::None;
    int error = 0; // the system's error number for Missing
    bool ok() const { return fault == FolderFault::None; }
};

// What is wrong with path as a private folder of the current user; None when
// it is one. A symbolic link is never followed.
FolderFault privateFolderFault(const std::string& path);

// $XDG_RUNTIME_DIR where it names a private folder of the user's; otherwise
// privateFolderName(currentUserKey()) in $TMPDIR (or /tmp), made when missing and
// checked the same way. A folder of that name that someone else made is never
// used. On Windows: \\.\pipe\ + privateFolderName(currentUserKey()).
PrivateFolder userPrivateFolder();

// The current user as the system tells users apart: the user id (POSIX), the
// security identifier "S-1-5-..." (Windows); empty when it cannot be told.
std::string currentUserKey();

// The name of the private folder of the user with key, different for each user.
std::string privateFolderName(const std::string& userKey);

#ifndef _WIN32
// The current user's id, as the system checks file owners and socket peers.
unsigned currentUserId();
#endif

} // namespace velorim::platform
