#include "core/platform/files.h"

#include "core/platform/paths.h"
#include "core/platform/pending_names.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velorim::platform {

namespace {

FileType typeOf(mode_t mode) {
    if (S_ISREG(mode))
        return FileType::Regular;
    if (S_ISDIR(mode))
        return FileType::Folder;
    if (S_ISFIFO(mode))
        return FileType::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileType::Device;
    if (S_ISSOCK(mode))
        return FileType::Socket;
    if (S_ISLNK(mode))
        return FileType::Link;
    return FileType::Other;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    void reset(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and says whether the system took the last writes.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Where a write to path really goes: the file at the end of its symbolic links
// (a link to a file not yet there gives the path of that file).
bool resolveLinks(const std::string& path, std::string* target, int* error) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                *error = errno;
                return false;
            }
            *target = current;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            *target = current;
            return true;
        }
        std::string link(static_cast<std::size_t>(std::max<off_t>(st.st_size, 255)) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            *error = length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        if (link.front() == '/') {
            current = link;
        } else {
            const std::size_t slash = current.rfind('/');
            current = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + link;
        }
    }
    *error = ELOOP;
    return false;
}

bool writeAll(int fd, const char* data, std::size_t size, int* error) {
    std::size_t left = size;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (written == 0) {
            *error = ENOSPC;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Flushed to the disk itself: on macOS fsync() only hands the data to the drive,
// whose cache may still lose it.
bool flushToDisk(int fd) {
#ifdef F_FULLFSYNC
    if (::fcntl(fd, F_FULLFSYNC) == 0)
        return true;
#endif
    return ::fsync(fd) == 0;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a file looks like what a save of this user leaves under a pending
// name: a regular file of its own with no other name. Anything else there is
// somebody else's (in a shared folder, another user's), and never touched.
bool ownLeftoverShape(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

// Removes the pending file at name when it is what a save killed part way left.
// A save still running holds a lock on its file (the lock dies with its
// process), and its file is left alone.
void clearLeftover(const std::string& name) {
    struct stat named {};
    if (::lstat(name.c_str(), &named) != 0 || !ownLeftoverShape(named))
        return;
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 && errno == EACCES) // a file its save gave no read permission
        fd.reset(::open(name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return; // what cannot be checked is left alone
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return;
    // Removed only while the name still holds the file just looked at.
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !ownLeftoverShape(opened) || ::lstat(name.c_str(), &named) != 0 ||
        !sameFile(opened, named))
        return;
    ::unlink(name.c_str());
}

// Clears what saves of the file at path killed part way left beside it. Best
// effort: a leftover that stays (in a folder that cannot be listed) is in no
// save's way, as every save takes a fresh name.
void clearLeftovers(const std::string& path) {
    const std::string folder = parentFolder(path);
    std::vector<std::string> names;
    int error = 0;
    if (!folderNames(folder.c_str(), &names, &error))
        return;
    for (const std::string& name : names) {
        if (isPendingNameOf(name, path))
            clearLeftover(inFolder(folder, name));
    }
}

// The new content's file while it is written. Where the file system allows,
// it has no name until it is complete (O_TMPFILE), so a killed save leaves
// nothing behind; elsewhere it has a short hidden name of pendingName().
// Either way it holds a lock while the save runs, which tells a leftover of a
// killed save from the file of a save still going.
class PendingFile {
public:
    PendingFile(const std::string& target, PendingKind kind)
        : m_target(target), m_folder(parentFolder(target)), m_kind(kind) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (m_holdsName)
            releaseName();
    }

    // Where the new content is written.
    int fd() const { return m_writer.get(); }

    bool open(int* error) {
        clearLeftovers(m_target);
        if (!openUnnamed(error) && (*error != 0 || !openNamed(error)))
            return false;
        // A second handle on the file keeps it (and its lock) once the writing
        // one is closed. Only a save of the same file in another process looks at
        // the lock: where the system has no such locks, a running save is still
        // told apart from a leftover by the check before the rename.
        m_handle.reset(::fcntl(fd(), F_DUPFD_CLOEXEC, 0));
        if (m_handle.get() < 0) {
            *error = errno;
            return false;
        }
        ::flock(m_handle.get(), LOCK_EX | LOCK_NB);
        return true;
    }

    // Closes the writing handle, which reports what the disk refused late (a
    // full disk over NFS).
    bool closeWriter(int* error) {
        if (!m_writer.close()) {
            *error = errno;
            return false;
        }
        return true;
    }

    // Puts the complete file in target's place in one step. When there is
    // nothing there yet, an unnamed file takes the target's name directly.
    bool publish(const std::string& target, bool targetExists, int* error) {
        if (!m_holdsName) {
            if (!targetExists) {
                if (link(target))
                    return true;
                if (errno != EEXIST) {
                    *error = errno;
                    return false;
                }
                // A file came there meanwhile: it is replaced like any old file.
            }
            if (!claimName([this](const std::string& name) { return link(name); }, error))
                return false;
        }
        if (!stillOurs()) {
            // Another save took this one's file for a leftover before it was
            // locked, and cleared it: what the name holds now is not ours.
            m_holdsName = false;
            *error = EBUSY;
            return false;
        }
        if (::rename(m_pending.c_str(), target.c_str()) != 0) {
            *error = errno;
            return false;
        }
        m_holdsName = false;
        return true;
    }

private:
    // False with error 0 where the system or its file system has no unnamed files.
    bool openUnnamed(int* error) {
        *error = 0;
#ifdef O_TMPFILE
        if (m_kind == PendingKind::Best) {
            m_writer.reset(::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
            if (fd() >= 0)
                return true;
            // EISDIR: a system older than O_TMPFILE; EOPNOTSUPP: a file system without it.
            if (errno != EOPNOTSUPP && errno != EISDIR)
                *error = errno;
        }
#endif
        return false;
    }

    bool openNamed(int* error) {
        return claimName(
            [this](const std::string& name) {
                m_writer.reset(
                    ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
                return fd() >= 0;
            },
            error);
    }

    // Makes a fresh pending name this save's file with take(name), which
    // refuses a name that is already there, whatever holds it: a name somebody
    // else took is skipped for another, never cleared or followed.
    template <typename Take> bool claimName(Take take, int* error) {
        for (int attempt = 0; attempt < kPendingNameTries; ++attempt) {
            std::string name;
            if (!pendingName(m_target, &name, error))
                return false;
            if (take(name)) {
                m_pending = name;
                m_holdsName = true;
                return true;
            }
            if (errno != EEXIST) {
                *error = errno;
                return false;
            }
        }
        *error = EEXIST;
        return false;
    }

    // Gives the unnamed file the name path.
    bool link(const std::string& path) {
#if defined(O_TMPFILE) && defined(AT_EMPTY_PATH)
        if (::linkat(m_handle.get(), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        // Linking by the descriptor itself takes a privilege; its name under
        // /proc does not.
        if (errno != ENOENT && errno != EPERM)
            return false;
        const std::string self = "/proc/self/fd/" + std::to_string(m_handle.get());
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
#else
        (void)path;
        errno = EOPNOTSUPP;
        return false;
#endif
    }

    bool stillOurs() const {
        struct stat own {};
        struct stat named {};
        return ::fstat(m_handle.get(), &own) == 0 && ::lstat(m_pending.c_str(), &named) == 0 &&
               sameFile(own, named);
    }

    void releaseName() {
        if (stillOurs())
            ::unlink(m_pending.c_str());
    }

    std::string m_target;
    std::string m_folder;
    PendingKind m_kind;
    std::string m_pending; // this save's pending name, once it has one
    FileDescriptor m_writer;
    FileDescriptor m_handle;
    bool m_holdsName = false; // the pending name is this save's file
};

} // namespace

FileInfo fileInfo(const std::string& path, bool followLinks) {
    FileInfo info;
    struct stat st {};
    if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) {
        info.error = errno;
        return info;
    }
    info.exists = true;
    info.type = typeOf(st.st_mode);
    info.size = static_cast<std::uint64_t>(st.st_size);
    return info;
}

BoundedRead readBoundedFile(const std::string& path, std::uint64_t maxBytes) {
    // The type is checked before opening: opening a pipe waits for a writer,
    // and opening some devices already does something.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return BoundedRead::failed(errno);
    if (!S_ISREG(st.st_mode))
        return BoundedRead::notRegular(typeOf(st.st_mode));
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return BoundedRead::tooLarge();

    // O_NONBLOCK: should the name have become a pipe since, opening returns at once.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return BoundedRead::failed(errno);
    if (::fstat(fd.get(), &st) != 0)
        return BoundedRead::failed(errno);
    if (!S_ISREG(st.st_mode))
        return BoundedRead::notRegular(typeOf(st.st_mode));

    // Files of the system (/proc) tell a size of 0 and go on and on: the cap,
    // not the size told, ends the read.
    BoundedRead result;
    result.bytes.resize(static_cast<std::size_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), maxBytes) + 1));
    std::size_t total = 0;
    for (;;) {
        if (total == result.bytes.size()) {
            if (total > maxBytes)
                return BoundedRead::tooLarge();
            result.bytes.resize(
                static_cast<std::size_t>(std::min<std::uint64_t>(2 * total + 4096, maxBytes + 1)));
        }
        const ssize_t got = ::read(fd.get(), result.bytes.data() + total, result.bytes.size() - total);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return BoundedRead::failed(errno);
        }
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    if (total > maxBytes)
        return BoundedRead::tooLarge();
    result.bytes.resize(total);
    result.status = BoundedRead::Status::Ok;
    return result;
}

ReplaceResult replaceWholeFile(const std::string& path, const char* data, std::size_t size,
                               PendingKind kind) {
    int error = 0;
    std::string target;
    if (!resolveLinks(path, &target, &error))
        return ReplaceResult::failed(error);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return ReplaceResult::refusedFor(typeOf(old.st_mode));

    PendingFile file(target, kind);
    if (!file.open(&error))
        return ReplaceResult::failedIn(parentFolder(target), error);

    // The new file takes the old one's permissions (and owner, where allowed); a
    // new file gets what the user's umask gives any new file.
    if (exists) {
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(file.fd(), old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; the file then stays the user's.
        }
        if (::fchmod(file.fd(), old.st_mode & 07777) != 0)
            return ReplaceResult::failed(errno);
    } else if (::fchmod(file.fd(), 0666 & ~currentUmask()) != 0) {
        return ReplaceResult::failed(errno);
    }
    if (!writeAll(file.fd(), data, size, &error))
        return ReplaceResult::failed(error);
    if (!flushToDisk(file.fd()))
        return ReplaceResult::failed(errno);
    if (!file.closeWriter(&error))
        return ReplaceResult::failed(error);
    if (!file.publish(target, exists, &error))
        return ReplaceResult::failedIn(parentFolder(target), error);
    return ReplaceResult::done();
}

bool renameFile(const std::string& from, const std::string& to, int* error) {
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    *error = errno;
    return false;
}

bool makeFolder(const std::string& path, int* error) {
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    *error = errno;
    return false;
}

FileLock::Status FileLock::take(const std::string& path, int waitMs) {
    release();
    m_path = path;
    m_error = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // Never blocks on a pipe put there, never follows a link.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == ELOOP) {
                m_type = FileType::Link;
                return Status::NotRegular;
            }
            m_error = errno;
            if (m_error == EISDIR) {
                m_type = FileType::Folder;
                return Status::NotRegular;
            }
            return Status::Failed;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            m_type = typeOf(opened.st_mode);
            ::close(fd);
            return Status::NotRegular;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before may have removed the file while this one
            // waited for it: a lock on a file without the name is no lock.
            struct stat named {};
            if (::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                named.st_ino == opened.st_ino) {
                m_handle = fd;
                m_held = true;
                return Status::Taken;
            }
            ::close(fd);
            continue;
        }
        const int failure = errno;
        ::close(fd);
        if (failure != EWOULDBLOCK) {
            m_error = failure;
            return Status::Failed;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return Status::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void FileLock::release() {
    if (!m_held)
        return;
    // Removed while still locked, so that no one finds the name holding a
    // file that is no longer anybody's lock.
    ::unlink(m_path.c_str());
    ::close(static_cast<int>(m_handle));
    m_handle = -1;
    m_held = false;
}

void ignoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace velorim::platform
