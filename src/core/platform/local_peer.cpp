/*
 * Reports, for a local socket, the user id connected at the other end, and for a name, whether it
 * is free, the current user's socket or anything else. removeOwnSocket asks socketNameState first,
 * so only the current user's socket is ever unlinked.
 */
#include "core/platform/local_peer.h"

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velorim::platform {

std::optional<unsigned> socketPeerUserId(int fd) {
#if defined(SO_PEERCRED)
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    // A short reply is refused, so the zeroed struct's uid 0 is never taken for the peer's.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return static_cast<unsigned>(credentials.uid);
#else
    uid_t user = 0;
    gid_t group = 0;
    if (::getpeereid(fd, &user, &group) != 0)
        return std::nullopt;
    return static_cast<unsigned>(user);
#endif
}

SocketNameState socketNameState(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? SocketNameState::Free : SocketNameState::Other;
    if (S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid())
        return SocketNameState::OwnSocket;
    return SocketNameState::Other;
}

bool removeOwnSocket(const std::string& path) {
    const SocketNameState state = socketNameState(path);
    if (state != SocketNameState::OwnSocket)
        return state == SocketNameState::Free;
    // ENOENT here means the socket went away after the check, which leaves the name free all the
    // same.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::size_t maxSocketPathLength() {
    // One byte of sun_path is kept for the terminating NUL.
    return sizeof(sockaddr_un{}.sun_path) - 1;
}

} // namespace velorim::platform
