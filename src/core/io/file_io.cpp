#include "core/io/file_io.h"

#include "core/platform/paths.h"
#include "core/platform/system_random.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velorim {

namespace {

constexpr char32_t kEscapeBase = 0xDC00; // stray byte b is kept as U+DC00 + b

// The length of the valid UTF-8 sequence at the front of bytes and its code
// point, or 0 when the first byte does not start one.
int utf8Sequence(const unsigned char* bytes, qsizetype available, char32_t* codePoint) {
    const unsigned char lead = bytes[0];
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (available < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    *codePoint = value;
    return length;
}

void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out.append(static_cast<char>(c));
    } else if (c < 0x800) {
        out.append(static_cast<char>(0xC0 | (c >> 6)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(static_cast<char>(0xE0 | (c >> 12)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (c >> 18)));
        out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

QString describeType(mode_t mode) {
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileIo", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileIo", "it is a pipe (FIFO), not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileIo", "it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileIo", "it is a socket, not a regular file");
    return QCoreApplication::translate("FileIo", "it is not a regular file");
}

} // namespace

QString errorReason(int error) {
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("FileIo", "the disk is full");
    case EDQUOT:
        return QCoreApplication::translate("FileIo", "the disk quota is used up");
    case EFBIG:
        return QCoreApplication::translate(
            "FileIo", "the file is larger than the system allows here (the disk may be full)");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileIo", "permission denied");
    case EROFS:
        return QCoreApplication::translate("FileIo", "the disk is read-only");
    case EIO:
        return QCoreApplication::translate("FileIo", "the disk reported an input/output error");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("FileIo", "the folder does not exist");
    case EISDIR:
        return QCoreApplication::translate("FileIo", "it is a folder, not a file");
    case ELOOP:
        return QCoreApplication::translate("FileIo", "its symbolic links lead round in a loop");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileIo", "its name is too long");
    case EBUSY:
        return QCoreApplication::translate("FileIo", "another save of the same file is under way");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString pathAndReason(const QString& path, const QString& reason) {
    const QString shown = QDir::toNativeSeparators(path);
    if (reason.isEmpty())
        return shown;
    //: %1 is a file's path, %2 why it was refused ("it is a pipe (FIFO), not a regular file").
    return QCoreApplication::translate("FileIo", "%1: %2").arg(shown, reason);
}

namespace {

bool usableName(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar(u'\0'));
}

QString megabytes(qint64 bytes) {
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'g', 3);
}

FileReadResult readFailure(FileReadStatus status, QString reason) {
    FileReadResult result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

FileReadResult tooLarge(qint64 maxBytes) {
    return readFailure(
        FileReadStatus::TooLarge,
        QCoreApplication::translate("FileIo", "it is larger than %1 MB, more than any sheet holds")
            .arg(megabytes(maxBytes)));
}

FileReadResult failureFromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return readFailure(FileReadStatus::NotFound,
                           QCoreApplication::translate("FileIo", "it does not exist"));
    case ELOOP:
        return readFailure(FileReadStatus::NotFound, errorReason(error));
    default:
        return readFailure(FileReadStatus::Unreadable, errorReason(error));
    }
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
bool resolveLinks(const QByteArray& path, QByteArray* target, int* error) {
    QByteArray current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.constData(), &st) != 0) {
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
        QByteArray link(qMax<qsizetype>(st.st_size, 255) + 1, '\0');
        const ssize_t length = ::readlink(current.constData(), link.data(), static_cast<size_t>(link.size()));
        if (length < 0 || length >= link.size()) {
            *error = length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        link.truncate(length);
        if (link.startsWith('/')) {
            current = link;
        } else {
            const qsizetype slash = current.lastIndexOf('/');
            current = (slash < 0 ? QByteArray() : current.left(slash + 1)) + link;
        }
    }
    *error = ELOOP;
    return false;
}

bool writeAll(int fd, QByteArrayView bytes, int* error) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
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
        left -= written;
    }
    return true;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The folder a path names a file in.
QByteArray folderOf(const QByteArray& path) {
    return QByteArray::fromStdString(platform::parentFolder(path.toStdString()));
}

QString shownFolder(const QByteArray& folder) {
    return QDir::toNativeSeparators(
        pathFromNative(QByteArray::fromStdString(platform::absolutePath(folder.toStdString()))));
}

// Why the new content could not be given a file, or put in the target's place,
// in the folder that holds target. A folder that refuses it is named: the user
// sees a file they may write to, and would not think of its folder.
QString folderReason(const QByteArray& target, int error) {
    if (error != EACCES && error != EPERM)
        return errorReason(error);
    //: %1 is the folder that holds the file being saved.
    return QCoreApplication::translate("FileIo",
                                       "the folder %1 does not allow new files (permission denied), and a "
                                       "save writes its new content beside the file first")
        .arg(shownFolder(folderOf(target)));
}

QByteArray inFolder(const QByteArray& folder, QByteArrayView name) {
    return folder + (folder.endsWith('/') ? "" : "/") + name.toByteArray();
}

std::mutex g_plannedRandomsMutex;
std::deque<quint64> g_plannedRandoms; // what tests ask the next names to take

bool nextRandomPart(quint64* value, int* error) {
    {
        const std::lock_guard lock(g_plannedRandomsMutex);
        if (!g_plannedRandoms.empty()) {
            *value = g_plannedRandoms.front();
            g_plannedRandoms.pop_front();
            return true;
        }
    }
    return platform::systemRandomBytes(value, sizeof *value, error);
}

QByteArray hex16(quint64 value) {
    return QByteArray::number(value, 16).rightJustified(16, '0');
}

// The part of the temporary names of the file at path that every save of it
// shares, so that one save finds what a killed one left: a hash of the file's
// name, short whatever that name's length (a 255-byte name must still save).
QByteArray stablePrefix(const QByteArray& path) {
    quint64 hash = 14695981039346656037ULL; // FNV-1a: stable from run to run
    for (const char c : path.mid(path.lastIndexOf('/') + 1)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return ".velorim-" + hex16(hash);
}

// A fresh name beside the file at path for the new content while it is not yet
// in place. Its random part keeps anybody else from taking it first.
bool temporaryName(const QByteArray& path, QByteArray* name, int* error) {
    quint64 random = 0;
    if (!nextRandomPart(&random, error))
        return false;
    *name = inFolder(folderOf(path), stablePrefix(path) + "-" + hex16(random) + ".tmp");
    return true;
}

// Whether fileName is a temporary name of the file at path: its own form, or
// the one without a random part that saves used before.
bool isTemporaryNameOf(QByteArrayView fileName, const QByteArray& path) {
    const QByteArray prefix = stablePrefix(path);
    if (fileName.size() < prefix.size() + 4 || !fileName.startsWith(prefix) || !fileName.endsWith(".tmp"))
        return false;
    const QByteArrayView middle = fileName.sliced(prefix.size(), fileName.size() - prefix.size() - 4);
    if (middle.isEmpty())
        return true;
    if (middle.size() != 17 || middle.front() != '-')
        return false;
    for (const char c : middle.sliced(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a file looks like what a save of this user leaves under a temporary
// name: a regular file of its own with no other name. Anything else there is
// somebody else's (in a shared folder, another user's), and never touched.
bool ownLeftoverShape(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

// Removes the temporary file at name when it is what a save killed part way
// left. A save still running holds a lock on its file (the lock dies with its
// process), and its file is left alone.
void clearLeftover(const QByteArray& name) {
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0 || !ownLeftoverShape(named))
        return;
    FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 && errno == EACCES) // a file its save gave no read permission
        fd.reset(::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return; // what cannot be checked is left alone
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return;
    // Removed only while the name still holds the file just looked at.
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !ownLeftoverShape(opened) ||
        ::lstat(name.constData(), &named) != 0 || !sameFile(opened, named))
        return;
    ::unlink(name.constData());
}

// Clears what saves of the file at path killed part way left beside it. Best
// effort: a leftover that stays (in a folder that cannot be listed) is in no
// save's way, as every save takes a fresh name.
void clearLeftovers(const QByteArray& path) {
    const QByteArray folder = folderOf(path);
    std::vector<std::string> names;
    int error = 0;
    if (!platform::folderNames(folder.constData(), &names, &error))
        return;
    for (const std::string& name : names) {
        const QByteArrayView fileName(name.data(), static_cast<qsizetype>(name.size()));
        if (isTemporaryNameOf(fileName, path))
            clearLeftover(inFolder(folder, fileName));
    }
}

// The new content's file while it is written. Where the file system allows,
// it has no name until it is complete (O_TMPFILE), so a killed save leaves
// nothing behind; elsewhere it has a short hidden name of temporaryName().
// Either way it holds a lock while the save runs, which tells a leftover of a
// killed save from the file of a save still going.
class PendingFile {
public:
    explicit PendingFile(const QByteArray& target) : m_target(target), m_folder(folderOf(target)) {}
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
        m_writer.reset(::open(m_folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (fd() < 0) {
            // EISDIR: a system older than O_TMPFILE; EOPNOTSUPP: a file system without it.
            if (errno != EOPNOTSUPP && errno != EISDIR) {
                *error = errno;
                return false;
            }
            if (!openNamed(error))
                return false;
        }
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
    bool publish(const QByteArray& target, bool targetExists, int* error) {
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
            if (!claimName([this](const QByteArray& name) { return link(name); }, error))
                return false;
        }
        if (!stillOurs()) {
            // Another save took this one's file for a leftover before it was
            // locked, and cleared it: what the name holds now is not ours.
            m_holdsName = false;
            *error = EBUSY;
            return false;
        }
        if (::rename(m_temporary.constData(), target.constData()) != 0) {
            *error = errno;
            return false;
        }
        m_holdsName = false;
        return true;
    }

private:
    bool openNamed(int* error) {
        return claimName(
            [this](const QByteArray& name) {
                m_writer.reset(
                    ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
                return fd() >= 0;
            },
            error);
    }

    // Makes a fresh temporary name this save's file with take(name), which
    // refuses a name that is already there, whatever holds it: a name somebody
    // else took is skipped for another, never cleared or followed.
    template <typename Take> bool claimName(Take take, int* error) {
        for (int attempt = 0; attempt < kPendingNameTries; ++attempt) {
            QByteArray name;
            if (!temporaryName(m_target, &name, error))
                return false;
            if (take(name)) {
                m_temporary = name;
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
    bool link(const QByteArray& path) {
        if (::linkat(m_handle.get(), "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0)
            return true;
        // Linking by the descriptor itself takes a privilege; its name under
        // /proc does not.
        if (errno != ENOENT && errno != EPERM)
            return false;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_handle.get());
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0;
    }

    bool stillOurs() const {
        struct stat own {};
        struct stat named {};
        return ::fstat(m_handle.get(), &own) == 0 && ::lstat(m_temporary.constData(), &named) == 0 &&
               sameFile(own, named);
    }

    void releaseName() {
        if (stillOurs())
            ::unlink(m_temporary.constData());
    }

    QByteArray m_target;
    QByteArray m_folder;
    QByteArray m_temporary; // this save's temporary name, once it has one
    FileDescriptor m_writer;
    FileDescriptor m_handle;
    bool m_holdsName = false; // the temporary name is this save's file
};

} // namespace

QString pathFromNative(QByteArrayView bytes) {
    QString path;
    path.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype i = 0;
    while (i < bytes.size()) {
        char32_t c = 0;
        const int length = utf8Sequence(data + i, bytes.size() - i, &c);
        if (length == 0) {
            path.append(QChar(static_cast<char16_t>(kEscapeBase + data[i])));
            ++i;
            continue;
        }
        const char32_t one[] = {c};
        path.append(QString::fromUcs4(one, 1));
        i += length;
    }
    return path;
}

QByteArray nativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() &&
            QChar::isLowSurrogate(path[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes.append(static_cast<char>(unit - kEscapeBase));
        } else if (QChar::isSurrogate(unit)) {
            bytes.append('?');
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString absoluteFilePath(const QString& path) {
    if (!usableName(path))
        return path;
    return pathFromNative(platform::absolutePath(nativePath(path).toStdString()));
}

bool pathExists(const QString& path) {
    return usableName(path) && platform::pathExists(nativePath(path).toStdString());
}

FileReadResult readRegularFile(const QString& path, qint64 maxBytes) {
    if (!usableName(path))
        return readFailure(FileReadStatus::NotFound,
                           QCoreApplication::translate("FileIo", "it does not exist"));
    const QByteArray native = nativePath(path);
    // The type is checked before opening: opening a pipe waits for a writer,
    // and opening some devices already does something.
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return failureFromErrno(errno);
    if (!S_ISREG(st.st_mode))
        return readFailure(FileReadStatus::NotRegular, describeType(st.st_mode));
    if (st.st_size > maxBytes)
        return tooLarge(maxBytes);

    // O_NONBLOCK: should the name have become a pipe since, opening returns at once.
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return failureFromErrno(errno);
    if (::fstat(fd.get(), &st) != 0)
        return failureFromErrno(errno);
    if (!S_ISREG(st.st_mode))
        return readFailure(FileReadStatus::NotRegular, describeType(st.st_mode));

    // Files of the system (/proc) tell a size of 0 and go on and on: the cap,
    // not the size told, ends the read.
    FileReadResult result;
    result.bytes.resize(static_cast<qsizetype>(qMin<qint64>(st.st_size, maxBytes) + 1));
    qsizetype total = 0;
    for (;;) {
        if (total == result.bytes.size()) {
            if (total > maxBytes)
                return tooLarge(maxBytes);
            result.bytes.resize(static_cast<qsizetype>(qMin<qint64>(2 * total + 4096, maxBytes + 1)));
        }
        const ssize_t got =
            ::read(fd.get(), result.bytes.data() + total, static_cast<size_t>(result.bytes.size() - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failureFromErrno(errno);
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxBytes)
        return tooLarge(maxBytes);
    result.bytes.truncate(total);
    result.status = FileReadStatus::Ok;
    return result;
}

bool makeFolders(const QString& folder, QString* why) {
    const QByteArray native = nativePath(absoluteFilePath(folder));
    // Each folder from the top down: the first one that is not there, or is in
    // the way, is the one to name.
    for (qsizetype end = native.indexOf('/', 1);; end = native.indexOf('/', end + 1)) {
        const QByteArray part = end < 0 ? native : native.left(end);
        struct stat st {};
        if (!part.isEmpty() && ::stat(part.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                //: %1 is a path where a folder should be.
                *why = QCoreApplication::translate("FileIo", "%1 is not a folder").arg(shownFolder(part));
                return false;
            }
        } else if (!part.isEmpty() && ::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) {
            //: %1 is a folder, %2 why it could not be made ("permission denied").
            *why = QCoreApplication::translate("FileIo", "the folder %1 could not be made: %2")
                       .arg(shownFolder(part), errorReason(errno));
            return false;
        }
        if (end < 0)
            return true;
    }
}

bool isRegularFile(const QString& path) {
    struct stat st {};
    return usableName(path) && ::stat(nativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes) {
    const auto failed = [&path](const QString& reason) {
        return FileWriteResult{false,
                               QCoreApplication::translate("FileIo", "The file %1 could not be written: %2.")
                                   .arg(QDir::toNativeSeparators(path), reason),
                               reason};
    };
    if (!usableName(path))
        return failed(QCoreApplication::translate("FileIo", "its name cannot be used"));

    int error = 0;
    QByteArray target;
    if (!resolveLinks(nativePath(path), &target, &error))
        return failed(errorReason(error));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return failed(describeType(old.st_mode));

    PendingFile file(target);
    if (!file.open(&error))
        return failed(folderReason(target, error));

    // The new file takes the old one's permissions (and owner, where allowed); a
    // new file gets what the user's umask gives any new file.
    if (exists) {
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(file.fd(), old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; the file then stays the user's.
        }
        if (::fchmod(file.fd(), old.st_mode & 07777) != 0)
            return failed(errorReason(errno));
    } else if (::fchmod(file.fd(), 0666 & ~currentUmask()) != 0) {
        return failed(errorReason(errno));
    }
    if (!writeAll(file.fd(), bytes, &error))
        return failed(errorReason(error));
    if (::fsync(file.fd()) != 0)
        return failed(errorReason(errno));
    if (!file.closeWriter(&error))
        return failed(errorReason(error));
    if (!file.publish(target, exists, &error))
        return failed(folderReason(target, error));
    return {true, QString(), QString()};
}

QString pendingFilePath(const QString& path) {
    QByteArray name;
    int error = 0;
    if (!temporaryName(nativePath(path), &name, &error))
        return QString();
    return pathFromNative(name);
}

bool isPendingFileName(const QString& fileName, const QString& path) {
    return isTemporaryNameOf(nativePath(fileName), nativePath(path));
}

void setPendingNameRandomsForTests(const std::vector<quint64>& randoms) {
    const std::lock_guard lock(g_plannedRandomsMutex);
    g_plannedRandoms.assign(randoms.begin(), randoms.end());
}

void ignoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace velorim
