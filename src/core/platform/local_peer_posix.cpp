/*
 * Answers, on POSIX, whether a local socket's peer runs as the current effective user, and what a
 * socket name holds. peerIsCurrentUser narrows the descriptor to int and compares the uid the
 * kernel recorded for the peer. removeOwnSocket relies on socketNameState, so it unlinks only the
 * current user's socket.
 */
#include "core/platform/local_peer.h"

#include <cerrno>
#include <limits>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velorim::platform {

namespace {

// The user id of the process connected at the other end of the local socket fd.
std::optional<uid_t> socketPeerUserId(int fd) {
#if defined(SO_PEERCRED)
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    // A short reply is refused, so the zeroed struct's uid 0 never passes as the peer's.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
#else
    uid_t user = 0;
    gid_t group = 0;
    if (::getpeereid(fd, &user, &group) != 0)
        return std::nullopt;
    return user;
#endif
}

} // namespace

bool peerIsCurrentUser(std::intptr_t descriptor) {
    // A negative value, or one an int cannot hold, is no descriptor, so the cast below never
    // truncates.
    if (descriptor < 0 || descriptor > std::numeric_limits<int>::max())
        return false;
    const std::optional<uid_t> peer = socketPeerUserId(static_cast<int>(descriptor));
    return peer && *peer == ::geteuid();
}

SocketNameState socketNameState(const std::string& path) {
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to the user's own socket reads as Other.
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
    // ENOENT after the check means the socket vanished meanwhile, so the name is free either way.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::size_t maxSocketPathLength() {
    return sizeof(sockaddr_un{}.sun_path) - 1;
}

} // namespace velorim::platform
