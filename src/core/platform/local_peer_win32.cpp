/*
 * On Windows the endpoint is a named pipe. peerIsCurrentUser finds the process at the pipe's other
 * end and compares its token's user with the current user. For a pipe name, socketNameState can
 * only tell whether some server holds it, so OwnSocket means the caller must still check the peer.
 */
#include "core/platform/local_peer.h"

#include "core/platform/files.h"
#include "core/platform/win32_support.h"

#include <cerrno>

namespace velorim::platform {

namespace {

constexpr wchar_t kPipeNamespace[] = L"\\\\.\\pipe\\";

bool isPipeName(const std::wstring& name) {
    return name.rfind(kPipeNamespace, 0) == 0;
}

} // namespace

bool peerIsCurrentUser(std::intptr_t descriptor) {
    const auto pipe = reinterpret_cast<HANDLE>(descriptor);
    DWORD flags = 0;
    if (!::GetNamedPipeInfo(pipe, &flags, nullptr, nullptr, nullptr))
        return false;
    ULONG process = 0;
    // PIPE_SERVER_END tells which end this handle is, so the process id of the opposite end is
    // asked for.
    const BOOL known = (flags & PIPE_SERVER_END) ? ::GetNamedPipeClientProcessId(pipe, &process)
                                                 : ::GetNamedPipeServerProcessId(pipe, &process);
    if (!known || process == 0)
        return false;
    const win32::Handle peer(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    if (!peer.valid())
        return false;
    const std::vector<unsigned char> user = win32::tokenUser(peer.get());
    return !user.empty() && win32::isCurrentUser(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
}

SocketNameState socketNameState(const std::string& path) {
    const std::wstring name = win32::wide(path);
    if (!isPipeName(name)) {
        const FileInfo info = fileInfo(path, false);
        // A non-pipe name is Free only when it is absent and the lookup failed with ENOENT; any
        // other error reads as Other.
        return info.exists || info.error != ENOENT ? SocketNameState::Other : SocketNameState::Free;
    }
    // Whose pipe it is shows only once connected: the caller checks the peer.
    if (!::WaitNamedPipeW(name.c_str(), 1) && ::GetLastError() == ERROR_FILE_NOT_FOUND)
        return SocketNameState::Free;
    // Any outcome but ERROR_FILE_NOT_FOUND, including a busy pipe or a timeout, counts as a live
    // pipe.
    return SocketNameState::OwnSocket;
}

bool removeOwnSocket(const std::string& path) {
    // A pipe ends with its last server; there is nothing to remove.
    return socketNameState(path) == SocketNameState::Free;
}

std::size_t maxSocketPathLength() {
    return 256;
}

} // namespace velorim::platform
