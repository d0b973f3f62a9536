#pragma once
// Whole files as the system keeps them: what a name holds, a read that stops at
// a cap and never waits on a pipe or device, and a replace that puts new content
// in place only once it is completely on disk. Names are bytes (UTF-8 where the
// system keeps names in UTF-16); failures are errno values on every system.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velorim::platform {

enum class FileType {
    Regular,
    Folder,
    Pipe,
    Device,
    Socket,
    Link, // only when links are not followed
    Other,
};

struct FileInfo {
    bool exists = false; // false: error says why (ENOENT when nothing has the name)
    int error = 0;
    FileType type = FileType::Other;
    std::uint64_t size = 0;
};

// What path names, its symbolic links followed or not.
FileInfo fileInfo(const std::string& path, bool followLinks = true);

struct BoundedRead {
    enum class Status {
        Ok,
        Failed,     // error says why
        NotRegular, // type says what it is
        TooLarge,   // more than the cap
    };
    Status status = Status::Failed;
    int error = 0;
    FileType type = FileType::Other;
    std::string bytes; // the whole file, when Ok

    static BoundedRead failed(int error) { return {Status::Failed, error, FileType::Other, {}}; }
    static BoundedRead notRegular(FileType type) { return {Status::NotRegular, 0, type, {}}; }
    static BoundedRead tooLarge() { return {Status::TooLarge, 0, FileType::Other, {}}; }
};

// The regular file at path (links followed), whole, when it holds at most
// maxBytes. Its type is checked before it is opened, and the cap, not the size
// the system tells, ends the read.
BoundedRead readBoundedFile(const std::string& path, std::uint64_t maxBytes);

// Where the new content of a replace waits until it is complete.
enum class PendingKind {
    Best,  // unnamed where the file system allows (Linux), else a hidden name
    Named, // always a hidden name beside the target, as where no unnamed files exist
};

struct ReplaceResult {
    bool ok = false;
    int error = 0;                        // when !ok and the target is a regular file or nothing
    FileType refused = FileType::Regular; // when !ok and error is 0: what stands at the target
    // When the error came from the folder that holds the target (the new
    // content's file could not be made there, or not take the target's name):
    // that folder, so that the user is told of it rather than of the file.
    std::string folder;

    static ReplaceResult done() { return {true, 0, FileType::Regular, {}}; }
    static ReplaceResult failed(int error) { return {false, error, FileType::Regular, {}}; }
    static ReplaceResult failedIn(const std::string& folder, int error) {
        return {false, error, FileType::Regular, folder};
    }
    static ReplaceResult refusedFor(FileType type) { return {false, 0, type, {}}; }
};

// Makes size bytes at data the whole content of the file at path. A symbolic link
// is followed and its target replaced; a target that is not a regular file is
// refused and left alone. The old file stays byte for byte as it was until the
// complete new one, flushed to disk, takes its place in one step; it keeps the
// old file's permissions (and owner or security, where allowed). What killed
// saves of the same file left under pending names is cleared first.
ReplaceResult replaceWholeFile(const std::string& path, const char* data, std::size_t size,
                               PendingKind kind = PendingKind::Best);

// Gives the file from the name to, which the caller has found free (whether a
// file that came there meanwhile is replaced depends on the system); false with
// the system's error.
bool renameFile(const std::string& from, const std::string& to, int* error);

// Makes the folder path, whose parent is there; false with the system's error
// (EEXIST when something already has the name).
bool makeFolder(const std::string& path, int* error);

// An exclusive lock on a lock file, for changes that two copies of the program
// must not interleave (the settings file's). The lock is the system's own
// (flock, LockFileEx), so a holder that dies gives it back with its process;
// the file only marks the place. Released when the FileLock ends.
class FileLock {
public:
    enum class Status {
        Taken,
        Busy,       // another holder kept it past the wait
        Failed,     // error says why (EACCES: the folder allows no new file there)
        NotRegular, // type says what stands at the name; never opened
    };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { release(); }

    // Takes the lock at path, made when missing, waiting up to waitMs for
    // another holder. A symbolic link there is not followed.
    Status take(const std::string& path, int waitMs);
    void release();
    bool held() const { return m_held; }
    int error() const { return m_error; }
    FileType type() const { return m_type; }

private:
    std::string m_path;
    std::intptr_t m_handle = -1; // a descriptor (POSIX) or HANDLE (Windows)
    bool m_held = false;
    int m_error = 0;
    FileType m_type = FileType::Other;
};

// A write past the system's file size limit then fails like a full disk
// instead of ending the program (SIGXFSZ); nothing to do where there is none.
void ignoreFileSizeSignal();

} // namespace velorim::platform
