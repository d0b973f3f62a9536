#include "core/io/file_io.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe (FIFO), not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a regular file");
    return QStringLiteral("it is not a regular file");
}

// The reason behind a failed system call, said for a user.
QString describeError(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    case EFBIG:
        return QStringLiteral("the file is larger than the system allows here (the disk may be full)");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EIO:
        return QStringLiteral("the disk reported an input/output error");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder does not exist");
    case EISDIR:
        return QStringLiteral("it is a folder, not a file");
    case ELOOP:
        return QStringLiteral("its symbolic links lead round in a loop");
    case ENAMETOOLONG:
        return QStringLiteral("its name is too long");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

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
        QStringLiteral("it is larger than %1 MB, more than any sheet holds").arg(megabytes(maxBytes)));
}

FileReadResult failureFromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return readFailure(FileReadStatus::NotFound, QStringLiteral("it does not exist"));
    case ELOOP:
        return readFailure(FileReadStatus::NotFound, describeError(error));
    default:
        return readFailure(FileReadStatus::Unreadable, describeError(error));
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

FileReadResult readRegularFile(const QString& path, qint64 maxBytes) {
    if (!usableName(path))
        return readFailure(FileReadStatus::NotFound, QStringLiteral("it does not exist"));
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

FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes) {
    const auto failed = [&path](const QString& reason) {
        return FileWriteResult{false,
                               QStringLiteral("The file %1 could not be written: %2.")
                                   .arg(QDir::toNativeSeparators(path), reason),
                               reason};
    };
    if (!usableName(path))
        return failed(QStringLiteral("its name cannot be used"));

    int error = 0;
    QByteArray target;
    if (!resolveLinks(nativePath(path), &target, &error))
        return failed(describeError(error));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return failed(describeType(old.st_mode));

    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(qMax<qsizetype>(slash, 1));
    const QByteArray name = target.mid(slash + 1);
    QByteArray temporary = folder + (folder.endsWith('/') ? "" : "/") + name + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return failed(describeError(errno));
    // From here on the half-written file beside the target goes away on failure.
    const auto discard = [&](int why) {
        ::unlink(temporary.constData());
        return failed(describeError(why));
    };

    // The new file takes the old one's permissions (and owner, where allowed); a
    // new file gets what the user's umask gives any new file.
    if (exists) {
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; the file then stays the user's.
        }
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0)
            return discard(errno);
    } else if (::fchmod(fd.get(), 0666 & ~currentUmask()) != 0) {
        return discard(errno);
    }
    if (!writeAll(fd.get(), bytes, &error))
        return discard(error);
    // fsync and close report what the disk refused late (a full disk over NFS).
    if (::fsync(fd.get()) != 0)
        return discard(errno);
    if (!fd.close())
        return discard(errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return discard(errno);
    return {true, QString(), QString()};
}

} // namespace velorim
