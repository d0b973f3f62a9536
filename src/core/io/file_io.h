#pragma once
// Whole-file reads and writes for everything the program reads or writes: an
// input is a regular file read up to a cap, so a pipe, a device or a huge file
// is refused at once; an output replaces its target only once it is completely
// on disk, and never replaces anything that is not a regular file.

#include "core/platform/pending_names.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace velorim {

// Far above any sheet: a worksheet record tops out under 1 MB, and its JSON
// form with every character escaped under 6 MB.
inline constexpr qint64 kMaxInputFileBytes = 8 * 1024 * 1024;

enum class FileReadStatus {
    Ok,
    NotFound,   // missing, an unusable name, or a loop of symbolic links
    NotRegular, // a folder, pipe, device or socket (after following links)
    TooLarge,   // more bytes than the cap
    Unreadable, // no permission, a read error
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Unreadable;
    QByteArray bytes; // the whole file, when ok()
    QString reason;   // why not, as the end of a sentence: "it is a pipe (FIFO), not a regular file"
    bool ok() const { return status == FileReadStatus::Ok; }
};

// Reads the regular file at path (symbolic links followed) whole, when it holds
// at most maxBytes. Never blocks on a pipe or device.
FileReadResult readRegularFile(const QString& path, qint64 maxBytes = kMaxInputFileBytes);

// True when path names a regular file (symbolic links followed), looked up by
// the name's own bytes.
bool isRegularFile(const QString& path);

struct FileWriteResult {
    bool ok = false;
    QString error;  // what went wrong, for the user, when !ok
    QString reason; // for a failed write: why, as the end of a sentence ("the disk is full")
};

// Writes bytes as the whole content of the file at path. A symbolic link is
// followed and its target replaced; a target that is not a regular file is
// refused and left alone. The new content goes to a file beside the target
// that replaces it only once completely written and flushed to disk, so on
// failure the old file stays byte for byte as it was. That file has no name
// while it is written (where the file system allows; elsewhere a short hidden
// one that the next save of the same file clears), so a save cut short leaves
// nothing behind. The hidden name is drawn at random, so in a folder shared
// with other users nobody can take it first to stop the save. Two saves of the
// same file at once do not wait for each other: each replaces the file whole,
// and the one that ends last stays. The error reads "The file <path> could not
// be written: <reason>."; a folder that refuses the new file is named in the
// reason, as the file itself may well be writable.
FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes);

// For tests, which plant files where a save puts its new content: the hidden
// names a save of path (the file itself, a link is not followed) gives that
// content while it is not yet in place -- where the file system cannot keep it
// without a name, and everywhere for the moment before it replaces an existing
// file. Each is ".velorim-" + a part drawn from the file's name + "-" + a random
// part + ".tmp", short whatever the length of the file's name. A save skips a
// name something already holds for another, up to kPendingNameTries names.
// Before it starts, it removes what killed saves of the same file left: regular
// files of the saving user under such names (or under the form without a random
// part that earlier saves used) that no running save holds. Anything else there
// (a link, a folder, another user's file) is left alone.
inline constexpr int kPendingNameTries = platform::kPendingNameTries;

// A fresh pending name of path, its random part drawn as a save draws it (an
// empty path when the system's random source fails).
QString pendingFilePath(const QString& path);

// Whether fileName (no folder) is a name a save of path clears its own
// leftovers under.
bool isPendingFileName(const QString& fileName, const QString& path);

// The random parts the next pending names take, in order, before the system's
// random source is asked again; replaces what an earlier call left.
void setPendingNameRandomsForTests(const std::vector<quint64>& randoms);

// The reason behind a failed system call (an errno value), said for a user as
// the end of a sentence: "the disk is full".
QString errorReason(int error);

// The line under a message about a file: its path, followed by why when a
// reason is known ("/home/me/pipe.cm1: it is a pipe (FIFO), not a regular file").
QString pathAndReason(const QString& path, const QString& reason);

// Makes the folder and the folders above it that are missing. False, with why
// as the end of a sentence naming the folder at fault, when one cannot be made.
bool makeFolders(const QString& folder, QString* why);

// Called first thing by every program that writes files: a write past the
// system's file size limit ("ulimit -f") then fails like a full disk, with the
// writer's own message, instead of ending the program with SIGXFSZ.
void ignoreFileSizeSignal();

// File names are bytes to the system. A name that is not valid UTF-8 keeps each
// stray byte as a code point U+DC80..U+DCFF, and goes back to the same bytes, so
// such a file can still be opened by the name it was given.
QString pathFromNative(QByteArrayView bytes);
QByteArray nativePath(const QString& path);

// path made absolute against the working folder, joined as bytes, so a relative
// name that is not UTF-8 still names its file.
QString absoluteFilePath(const QString& path);

// True when something has the name path (links followed), looked up by its bytes.
bool pathExists(const QString& path);

} // namespace velorim
