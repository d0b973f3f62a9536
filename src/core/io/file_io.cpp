/*
 * Maps file names between QString and the system's byte names, and wraps the platform layer's file
 * calls with messages meant for users. Each name goes to bytes through nativePath just before a
 * system call and comes back through pathFromNative, bytes that are not valid UTF-8 being escaped
 * as lone surrogates so the round trip is exact. readRegularFile turns the platform's bounded read
 * into a FileReadResult; writeWholeFile hands its bytes to platform::replaceWholeFile and words
 * any refusal. errno values become short reasons through errorReason, which the read, write and
 * folder functions all share.
 */
#include "core/io/file_io.h"

#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/pending_names.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace velorim {

namespace {

// Bytes below 0x80 are always valid one-byte UTF-8, so only bytes 80..FF are ever escaped, landing
// in U+DC80..U+DCFF: a lone 0xE9 becomes U+DCE9.
constexpr char32_t kEscapeBase = 0xDC00; // stray byte b is kept as U+DC00 + b

// The length of the valid UTF-8 sequence at the front of bytes and its code
// point, or 0 when the first byte does not start one.
int utf8Sequence(const unsigned char* bytes, qsizetype available, char32_t* codePoint) {
    // The caller guarantees at least one byte is available.
    const unsigned char lead = bytes[0];
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    // ASCII needs no further check; the branches below pick the length from the lead byte's high
    // bits.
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
        // A continuation byte (80..BF) or F8..FF cannot start a sequence.
        return 0;
    }
    // A sequence cut short by the end of the name is treated as stray bytes.
    if (available < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        // Six payload bits per continuation byte: C3 A9 gives 0x03 then (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    *codePoint = value;
    return length;
}

// Encodes one code point; the caller only passes non-surrogate values, so the four branches cover
// all it gets. U+20AC gives E2 82 AC.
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

// Regular, Link and Other share the generic wording below, as none of them has a more telling one.
QString describeType(platform::FileType type) {
    switch (type) {
    case platform::FileType::Folder:
        return QCoreApplication::translate("FileIo", "it is a folder, not a file");
    case platform::FileType::Pipe:
        return QCoreApplication::translate("FileIo", "it is a pipe (FIFO), not a regular file");
    case platform::FileType::Device:
        return QCoreApplication::translate("FileIo", "it is a device, not a regular file");
    case platform::FileType::Socket:
        return QCoreApplication::translate("FileIo", "it is a socket, not a regular file");
    case platform::FileType::Regular:
    case platform::FileType::Link:
    case platform::FileType::Other:
        break;
    }
    return QCoreApplication::translate("FileIo", "it is not a regular file");
}

} // namespace

// The errno values a user is most likely to meet get a plain wording; any other falls back to the
// system's own text in the local 8-bit encoding.
QString errorReason(int error) {
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("FileIo", "the disk is full");
#ifdef EDQUOT
    case EDQUOT:
        return QCoreApplication::translate("FileIo", "the disk quota is used up");
#endif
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

// With no reason known the line is just the path, in the platform's separators.
QString pathAndReason(const QString& path, const QString& reason) {
    const QString shown = QDir::toNativeSeparators(path);
    if (reason.isEmpty())
        return shown;
    //: %1 is a file's path, %2 why it was refused ("it is a pipe (FIFO), not a regular file").
    return QCoreApplication::translate("FileIo", "%1: %2").arg(shown, reason);
}

namespace {

// Every function here that takes a path refuses an empty name or one holding a NUL before any
// system call.
bool usableName(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar(u'\0'));
}

// Three significant digits: the default cap of 8 MB prints as "8".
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

// A name too long or under a missing folder is reported as not existing; a link loop is also
// NotFound but keeps its own wording.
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

// The absolute path is taken as bytes and turned back with pathFromNative, so a folder name that
// is not UTF-8 still shows every byte.
QString shownFolder(const std::string& folder) {
    return QDir::toNativeSeparators(
        pathFromNative(QByteArray::fromStdString(platform::absolutePath(folder))));
}

// Why a save failed. A folder that refused the new content's file, or its
// taking the target's place, is named: the user sees a file they may write
// to, and would not think of its folder.
QString replaceReason(const platform::ReplaceResult& replaced) {
    // No errno means the platform refused the target for its type, which describeType words.
    if (replaced.error == 0)
        return describeType(replaced.refused);
    // Only a permission error with a known folder gets the longer message naming that folder.
    if (replaced.folder.empty() || (replaced.error != EACCES && replaced.error != EPERM))
        return errorReason(replaced.error);
    //: %1 is the folder that holds the file being saved.
    return QCoreApplication::translate("FileIo",
                                       "the folder %1 does not allow new files (permission denied), and a "
                                       "save writes its new content beside the file first")
        .arg(shownFolder(replaced.folder));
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
            // The stray byte is kept as its escape and the scan moves on by one byte, so the next
            // byte may still start a valid sequence.
            path.append(QChar(static_cast<char16_t>(kEscapeBase + data[i])));
            ++i;
            continue;
        }
        const char32_t one[] = {c};
        // fromUcs4 builds a surrogate pair for a code point above U+FFFF.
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
            // Any other lone surrogate has no UTF-8 form and becomes '?'.
            bytes.append('?');
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString absoluteFilePath(const QString& path) {
    // An unusable name comes back unchanged, so a caller's later check still refuses it.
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
    platform::BoundedRead read = platform::readBoundedFile(
        nativePath(path).toStdString(), static_cast<std::uint64_t>(qMax<qint64>(0, maxBytes)));
    switch (read.status) {
    case platform::BoundedRead::Status::Ok:
        break;
    case platform::BoundedRead::Status::Failed:
        // A failed read is sorted by its errno into NotFound or Unreadable.
        return failureFromErrno(read.error);
    case platform::BoundedRead::Status::NotRegular:
        return readFailure(FileReadStatus::NotRegular, describeType(read.type));
    case platform::BoundedRead::Status::TooLarge:
        return tooLarge(maxBytes);
    }
    FileReadResult result;
    result.bytes = QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
    result.status = FileReadStatus::Ok;
    return result;
}

bool makeFolders(const QString& folder, QString* why) {
    // Up from the folder itself to the first one that is there, which must be
    // a folder; then the missing ones from the top down. The first one that is
    // in the way, or cannot be made, is the one to name.
    std::vector<std::string> missing;
    // The walk starts from the absolute form of the folder, so parents are found even for a
    // relative name.
    for (std::string part = nativePath(absoluteFilePath(folder)).toStdString();;) {
        const platform::FileInfo info = platform::fileInfo(part);
        if (info.exists) {
            if (info.type != platform::FileType::Folder) {
                //: %1 is a path where a folder should be.
                *why = QCoreApplication::translate("FileIo", "%1 is not a folder").arg(shownFolder(part));
                return false;
            }
            break;
        }
        missing.push_back(part);
        const std::string parent = platform::parentFolder(part);
        // The root is its own parent, which ends the walk; "." covers a parent that the platform
        // gives as relative.
        if (parent == part || parent == ".")
            break;
        part = parent;
    }
    for (auto part = missing.rbegin(); part != missing.rend(); ++part) {
        int error = 0;
        // EEXIST passes, as the folder may have appeared between the walk and this call.
        if (!platform::makeFolder(*part, &error) && error != EEXIST) {
            //: %1 is a folder, %2 why it could not be made ("permission denied").
            *why = QCoreApplication::translate("FileIo", "the folder %1 could not be made: %2")
                       .arg(shownFolder(*part), errorReason(error));
            return false;
        }
    }
    return true;
}

bool isRegularFile(const QString& path) {
    if (!usableName(path))
        return false;
    const platform::FileInfo info = platform::fileInfo(nativePath(path).toStdString());
    // A missing path and a path of any other type both give false.
    return info.exists && info.type == platform::FileType::Regular;
}

FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes) {
    // The failure carries both the full sentence for the user and the bare reason, for callers
    // that word it themselves.
    const auto failed = [&path](const QString& reason) {
        return FileWriteResult{false,
                               QCoreApplication::translate("FileIo", "The file %1 could not be written: %2.")
                                   .arg(QDir::toNativeSeparators(path), reason),
                               reason};
    };
    if (!usableName(path))
        return failed(QCoreApplication::translate("FileIo", "its name cannot be used"));

    const platform::ReplaceResult replaced = platform::replaceWholeFile(
        nativePath(path).toStdString(), bytes.data(), static_cast<std::size_t>(bytes.size()));
    // On success both texts are empty.
    if (replaced.ok)
        return {true, QString(), QString()};
    return failed(replaceReason(replaced));
}

QString pendingFilePath(const QString& path) {
    std::string name;
    int error = 0;
    // An empty path means the pending name could not be drawn.
    if (!platform::pendingName(nativePath(path).toStdString(), &name, &error))
        return QString();
    return pathFromNative(QByteArray::fromStdString(name));
}

bool isPendingFileName(const QString& fileName, const QString& path) {
    // Both names go to the platform as bytes, so names that are not UTF-8 compare as they are on
    // disk.
    return platform::isPendingNameOf(nativePath(fileName).toStdString(), nativePath(path).toStdString());
}

void setPendingNameRandomsForTests(const std::vector<quint64>& randoms) {
    // The values are passed on unchanged, only widened to the platform's integer type.
    platform::planPendingNameRandoms(std::vector<std::uint64_t>(randoms.begin(), randoms.end()));
}

void ignoreFileSizeSignal() {
    platform::ignoreFileSizeSignal();
}

} // namespace velorim
