#pragma once
// Who is at the other end of a local socket, and whose socket a name holds:
// the window hands files only to, and takes them only from, the same user.

#include <optional>
#include <string>

namespace velorim::platform {

// The user id of the process connected at the other end of the local socket fd
// (as the system recorded it when the connection was made); none when the
// system does not say.
std::optional<unsigned> socketPeerUserId(int fd);

enum class SocketNameState {
    Free,      // nothing has the name
    OwnSocket, // a socket of the current user's
    Other,     // anything else: a file, a folder, a link, another user's socket
};

// What the name path holds, looked at without following a symbolic link.
SocketNameState socketNameState(const std::string& path);

// Removes the current user's socket at path (one whose window has gone); other
// things of that name are left alone. False when something is still there.
bool removeOwnSocket(const std::string& path);

// The longest name a local socket may have here, in bytes.
std::size_t maxSocketPathLength();

} // namespace velorim::platform
