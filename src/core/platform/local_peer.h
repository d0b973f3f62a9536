#pragma once
// Who is at the other end of the window's local connection, and whose endpoint
// a name holds: the window hands files only to, and takes them only from, the
// same user. The endpoint is a local socket (POSIX) or a named pipe (Windows).

#include <cstddef>
#include <cstdint>
#include <string>

namespace velorim::platform {

// Whether the process connected at the other end of descriptor (a local
// socket's descriptor, or a named pipe's handle on Windows, at either end) runs
// as the current user, as the system recorded it when the connection was made.
// False when the system does not say.
bool peerIsCurrentUser(std::intptr_t descriptor);

enum class SocketNameState {
    Free,      // nothing has the name
    OwnSocket, // a socket of the current user's (on Windows: a pipe, whose peer must still be checked)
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
