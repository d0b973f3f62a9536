// A neighbour on the same machine for the single-instance tests, in plain POSIX
// so that it can run as another user or misbehave on purpose:
//
//   neighbour listen PATH answer|silent LOG   a socket at PATH open to everyone; each
//                                             connection and every byte it sends is
//                                             appended to LOG; "answer" replies 'k'
//   neighbour file PATH                       a plain file at PATH
//   neighbour dir PATH MODE                   a folder at PATH with the octal MODE
//   neighbour hold PATH N SECONDS             N connections to PATH that send nothing;
//                                             prints how many the other end closed
//                                             within SECONDS
//   neighbour send PATH KIND                  one request of KIND (oversized, too-many,
//                                             junk, trickle, huge-count); prints what
//                                             came back ("answer k", "closed")
//
// It prints "ready" once set up, and a listener runs until it is killed.
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <vector>

namespace {

bool socketAddress(const char* path, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address->sun_path)
        return false;
    std::strcpy(address->sun_path, path);
    return true;
}

int connectTo(const char* path) {
    sockaddr_un address{};
    if (!socketAddress(path, &address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void ready() {
    std::printf("ready\n");
    std::fflush(stdout);
}

void appendTo(const char* log, const void* bytes, std::size_t size) {
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    if (::write(fd, bytes, size) < 0) {
    }
    ::close(fd);
}

int listenAt(const char* path, bool answer, const char* log) {
    sockaddr_un address{};
    if (!socketAddress(path, &address))
        return 2;
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path, 0777) != 0 || ::listen(server, 64) != 0) {
        std::perror("listen");
        return 2;
    }
    ready();
    for (;;) {
        const int peer = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            continue;
        appendTo(log, "connection\n", 11);
        // Whatever comes within half a second is kept; the caller waits on the answer.
        if (answer && ::write(peer, "k", 1) < 0) {
        }
        char buffer[4096];
        pollfd watched{peer, POLLIN, 0};
        while (::poll(&watched, 1, 500) > 0) {
            const ssize_t got = ::read(peer, buffer, sizeof buffer);
            if (got <= 0)
                break;
            appendTo(log, buffer, static_cast<std::size_t>(got));
        }
        ::close(peer);
    }
}

int plantFile(const char* path) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        std::perror("file");
        return 2;
    }
    if (::write(fd, "planted\n", 8) < 0) {
    }
    ::close(fd);
    ready();
    return 0;
}

int plantFolder(const char* path, const char* mode) {
    const auto bits = static_cast<mode_t>(std::strtoul(mode, nullptr, 8));
    if (::mkdir(path, 0700) != 0 || ::chmod(path, bits) != 0) {
        std::perror("dir");
        return 2;
    }
    ready();
    return 0;
}

void allowManyFiles() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int hold(const char* path, int count, int seconds) {
    allowManyFiles();
    std::vector<pollfd> held;
    for (int i = 0; i < count; ++i) {
        const int fd = connectTo(path);
        if (fd >= 0)
            held.push_back({fd, POLLIN, 0});
    }
    std::printf("held %zu\n", held.size());
    ready();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::size_t closed = 0;
    while (closed < held.size() && std::chrono::steady_clock::now() < end) {
        if (::poll(held.data(), held.size(), 100) <= 0)
            continue;
        for (pollfd& one : held) {
            if (one.fd >= 0 && (one.revents & (POLLIN | POLLHUP | POLLERR))) {
                char byte = 0;
                if (::read(one.fd, &byte, 1) <= 0) {
                    ::close(one.fd);
                    one.fd = -1;
                    ++closed;
                }
            }
        }
    }
    std::printf("closed %zu\n", closed);
    return 0;
}

void appendNumber(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string request(const std::vector<std::string>& paths) {
    std::string body;
    appendNumber(body, static_cast<std::uint32_t>(paths.size()));
    for (const std::string& path : paths) {
        appendNumber(body, static_cast<std::uint32_t>(path.size()));
        body += path;
    }
    std::string out("VLRM");
    appendNumber(out, static_cast<std::uint32_t>(body.size()));
    out.append(body);
    return out;
}

// Sends the bytes (pausing between pieces when asked) and tells what came back.
int sendRequest(const char* path, const std::string& bytes, std::size_t piece, int pauseMs) {
    const int fd = connectTo(path);
    if (fd < 0) {
        std::printf("no connection\n");
        return 0;
    }
    ready();
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t size = std::min(piece, bytes.size() - at);
        if (::send(fd, bytes.data() + at, size, MSG_NOSIGNAL) < 0)
            break;
        if (pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    char answer = 0;
    pollfd watched{fd, POLLIN, 0};
    if (::poll(&watched, 1, 10000) > 0 && ::read(fd, &answer, 1) == 1)
        std::printf("answer %c\n", answer);
    else
        std::printf("closed\n");
    ::close(fd);
    return 0;
}

int send(const char* path, const std::string& kind) {
    if (kind == "oversized") // a single name far past the limit
        return sendRequest(path, request({std::string(2 * 1024 * 1024, '/')}), 65536, 0);
    if (kind == "too-many") {
        std::vector<std::string> paths(257, "/tmp/a.cm1");
        return sendRequest(path, request(paths), 65536, 0);
    }
    if (kind == "huge-count") { // says four billion names, sends one
        std::string body;
        appendNumber(body, 0xFFFFFFFFu);
        appendNumber(body, 10);
        body += "/tmp/a.cm1";
        std::string out("VLRM");
        appendNumber(out, static_cast<std::uint32_t>(body.size()));
        out.append(body);
        return sendRequest(path, out, 65536, 0);
    }
    if (kind == "junk") {
        std::string junk(4096, '\0');
        for (std::size_t i = 0; i < junk.size(); ++i)
            junk[i] = static_cast<char>((i * 2654435761u) >> 13);
        return sendRequest(path, junk, 4096, 0);
    }
    if (kind == "trickle") // a byte at a time, each within the idle limit
        return sendRequest(path, request({"/tmp/a.cm1"}), 1, 1500);
    std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "listen" && argc == 5)
        return listenAt(argv[2], std::strcmp(argv[3], "answer") == 0, argv[4]);
    if (command == "file" && argc == 3)
        return plantFile(argv[2]);
    if (command == "dir" && argc == 4)
        return plantFolder(argv[2], argv[3]);
    if (command == "hold" && argc == 5)
        return hold(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "send" && argc == 4)
        return send(argv[2], argv[3]);
    std::fprintf(stderr, "usage: neighbour listen|file|dir|hold|send ...\n");
    return 2;
}
