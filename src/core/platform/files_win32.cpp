#include "core/platform/files.h"

#include "core/platform/paths.h"
#include "core/platform/pending_names.h"
#include "core/platform/win32_support.h"

#include <aclapi.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

namespace velorim::platform {

namespace {

using win32::Handle;
using win32::systemPath;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

int lastErrno() {
    return win32::errnoFrom(::GetLastError());
}

bool isDeviceName(const std::wstring& name) {
    return name.rfind(L"\\\\.\\", 0) == 0;
}

FileType deviceType(const std::wstring& name) {
    return name.rfind(L"\\\\.\\pipe\\", 0) == 0 ? FileType::Pipe : FileType::Device;
}

// What an open handle is, by the system's own type (a pipe or a console is
// never a disk file, whatever its name).
FileType typeOfHandle(HANDLE handle, BY_HANDLE_FILE_INFORMATION* information) {
    switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_PIPE:
        return FileType::Pipe;
    case FILE_TYPE_CHAR:
        return FileType::Device;
    default:
        return FileType::Other;
    }
    if (!::GetFileInformationByHandle(handle, information))
        return FileType::Other;
    return (information->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileType::Folder : FileType::Regular;
}

std::uint64_t sizeOf(const BY_HANDLE_FILE_INFORMATION& information) {
    return (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
}

// Where a write to path really goes: the file at the end of its symbolic links.
bool resolveLinks(const std::wstring& path, std::wstring* target, int* error) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        *target = path;
        return true;
    }
    const Handle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        if (::GetLastError() == ERROR_FILE_NOT_FOUND) { // a link to a file not yet there
            *target = path;
            return true;
        }
        *error = lastErrno();
        return false;
    }
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length);
        length = ::GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()), 0);
    }
    if (length == 0 || length >= final.size()) {
        *error = lastErrno();
        return false;
    }
    final.resize(length);
    *target = final;
    return true;
}

// The parts of a wide path the shared name helpers work on, and back.
std::string narrow(const std::wstring& path) {
    return win32::utf8(path);
}

bool writeAll(HANDLE file, const char* data, std::size_t size, int* error) {
    while (size > 0) {
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, data, part, &written, nullptr)) {
            *error = lastErrno();
            return false;
        }
        if (written == 0) {
            *error = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Whether the file open on handle looks like what a save of this user leaves
// under a pending name: a regular file of its own with no other name. Anything
// else there is somebody else's, and never touched.
bool ownLeftoverShape(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (typeOfHandle(file, &information) != FileType::Regular || information.nNumberOfLinks != 1 ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                          &descriptor) != ERROR_SUCCESS)
        return false;
    const bool own = win32::isCurrentUser(owner);
    ::LocalFree(descriptor);
    return own;
}

// Removes the pending file at name when it is what a save killed part way
// left. A save still running holds its file open and shares it with nobody, so
// it cannot be opened here and is left alone.
void clearLeftover(const std::wstring& name) {
    const Handle file(::CreateFileW(name.c_str(), READ_CONTROL | DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid() || !ownLeftoverShape(file.get()))
        return;
    // Removed through the handle: exactly the file just looked at.
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    ::SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition);
}

void clearLeftovers(const std::string& target) {
    const std::string folder = parentFolder(target);
    std::vector<std::string> names;
    int error = 0;
    if (!folderNames(folder.c_str(), &names, &error))
        return;
    for (const std::string& name : names) {
        if (isPendingNameOf(name, target))
            clearLeftover(systemPath(inFolder(folder, name)));
    }
}

// The new content's file while it is written: hidden, under a fresh pending
// name beside the target, and written through to the disk. It stays open until
// it has taken the target's place, shared only for that rename: another save
// cannot open it, so it never takes it for a leftover of a killed save.
class PendingFile {
public:
    explicit PendingFile(const std::string& target) : m_target(target) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (m_holdsName) {
            m_file.reset();
            ::DeleteFileW(m_pending.c_str());
        }
    }

    HANDLE handle() const { return m_file.get(); }
    const std::wstring& name() const { return m_pending; }

    bool open(int* error) {
        clearLeftovers(m_target);
        for (int attempt = 0; attempt < kPendingNameTries; ++attempt) {
            std::string name;
            if (!pendingName(m_target, &name, error))
                return false;
            const std::wstring wideName = systemPath(name);
            m_file.reset(::CreateFileW(wideName.c_str(), GENERIC_WRITE | DELETE | READ_CONTROL | WRITE_DAC,
                                       FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_WRITE_THROUGH, nullptr));
            if (m_file.valid()) {
                m_pending = wideName;
                m_holdsName = true;
                return true;
            }
            const DWORD failure = ::GetLastError();
            if (failure != ERROR_FILE_EXISTS && failure != ERROR_ALREADY_EXISTS) {
                *error = win32::errnoFrom(failure);
                return false;
            }
        }
        *error = EEXIST;
        return false;
    }

    // The name now belongs to the target (or to what replaced it).
    void released() { m_holdsName = false; }

private:
    std::string m_target;
    std::wstring m_pending;
    Handle m_file;
    bool m_holdsName = false;
};

// The attributes the new file takes over from the old one.
DWORD keptAttributes(DWORD old) {
    const DWORD kept = old & (FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE);
    return kept ? kept : FILE_ATTRIBUTE_NORMAL;
}

// The old file's access rules (its DACL) for the new one, as far as the file
// system keeps any: inherited rules come from the folder again, rules set on
// the file itself go with it.
void copyAccessRules(const std::wstring& target, HANDLE file) {
    const Handle old(::CreateFileW(target.c_str(), READ_CONTROL, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    PACL rules = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!old.valid() || ::GetSecurityInfo(old.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                          nullptr, &rules, nullptr, &descriptor) != ERROR_SUCCESS)
        return;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (rules && ::GetSecurityDescriptorControl(descriptor, &control, &revision)) {
        const SECURITY_INFORMATION which =
            DACL_SECURITY_INFORMATION |
            ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                           : UNPROTECTED_DACL_SECURITY_INFORMATION);
        ::SetSecurityInfo(file, SE_FILE_OBJECT, which, nullptr, nullptr, rules, nullptr);
    }
    ::LocalFree(descriptor);
}

// The complete new file takes what the old one had besides its content: its
// attributes (no longer hidden, for a new file) and its access rules. Done on
// the pending file, so that it has them the moment it takes the name.
bool takeOverFrom(const std::wstring& target, bool targetExists, DWORD oldAttributes, HANDLE file,
                  int* error) {
    FILE_BASIC_INFO basic{}; // times of 0 stay as they are
    basic.FileAttributes = targetExists ? keptAttributes(oldAttributes) : FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic)) {
        *error = lastErrno();
        return false;
    }
    if (targetExists)
        copyAccessRules(target, file);
    return true;
}

// Puts the complete pending file in target's place in one step. Not with
// ReplaceFileW: it moves the old file aside before the new one is in place,
// and a save killed in between would leave no file under the name at all.
bool publish(PendingFile& file, const std::wstring& target, int* error) {
    if (!::MoveFileExW(file.name().c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        *error = lastErrno();
        return false;
    }
    file.released();
    return true;
}

} // namespace

FileInfo fileInfo(const std::string& path, bool followLinks) {
    FileInfo info;
    const std::wstring name = systemPath(path);
    if (isDeviceName(name)) {
        // Opening a pipe or device to look at it would already use it: a pipe
        // is only asked whether it is there.
        if (deviceType(name) == FileType::Pipe && !::WaitNamedPipeW(name.c_str(), NMPWAIT_NOWAIT) &&
            ::GetLastError() == ERROR_FILE_NOT_FOUND) {
            info.error = ENOENT;
            return info;
        }
        info.exists = true;
        info.type = deviceType(name);
        return info;
    }
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) {
        info.error = lastErrno();
        return info;
    }
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && followLinks) {
        const Handle file(::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        BY_HANDLE_FILE_INFORMATION information{};
        if (!file.valid()) {
            info.error = lastErrno();
            return info;
        }
        info.exists = true;
        info.type = typeOfHandle(file.get(), &information);
        info.size = sizeOf(information);
        return info;
    }
    info.exists = true;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        info.type = FileType::Link;
    else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        info.type = FileType::Folder;
    else
        info.type = FileType::Regular;
    info.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return info;
}

BoundedRead readBoundedFile(const std::string& path, std::uint64_t maxBytes) {
    // The type is checked before opening: opening a pipe connects to it, and
    // opening some devices already does something.
    const FileInfo info = fileInfo(path);
    if (!info.exists)
        return BoundedRead::failed(info.error);
    if (info.type != FileType::Regular)
        return BoundedRead::notRegular(info.type);
    if (info.size > maxBytes)
        return BoundedRead::tooLarge();

    const Handle file(::CreateFileW(systemPath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid())
        return BoundedRead::failed(lastErrno());
    BY_HANDLE_FILE_INFORMATION information{};
    const FileType type = typeOfHandle(file.get(), &information);
    if (type != FileType::Regular)
        return BoundedRead::notRegular(type);

    // The cap, not the size told, ends the read: the file may grow meanwhile.
    BoundedRead result;
    result.bytes.resize(static_cast<std::size_t>(std::min(sizeOf(information), maxBytes) + 1));
    std::size_t total = 0;
    for (;;) {
        if (total == result.bytes.size()) {
            if (total > maxBytes)
                return BoundedRead::tooLarge();
            result.bytes.resize(
                static_cast<std::size_t>(std::min<std::uint64_t>(2 * total + 4096, maxBytes + 1)));
        }
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(result.bytes.size() - total, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file.get(), result.bytes.data() + total, want, &got, nullptr))
            return BoundedRead::failed(lastErrno());
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxBytes)
        return BoundedRead::tooLarge();
    result.bytes.resize(total);
    result.status = BoundedRead::Status::Ok;
    return result;
}

ReplaceResult replaceWholeFile(const std::string& path, const char* data, std::size_t size, PendingKind) {
    int error = 0;
    std::wstring target;
    if (!resolveLinks(systemPath(path), &target, &error))
        return ReplaceResult::failed(error);
    const std::string targetName = narrow(target);
    const FileInfo old = fileInfo(targetName, false);
    if (!old.exists && old.error != ENOENT)
        return ReplaceResult::failed(old.error);
    if (old.exists && old.type != FileType::Regular)
        return ReplaceResult::refusedFor(old.type);
    const DWORD oldAttributes = old.exists ? ::GetFileAttributesW(target.c_str()) : FILE_ATTRIBUTE_NORMAL;
    // A read-only file is one its owner asked nobody to change.
    if (old.exists && oldAttributes != INVALID_FILE_ATTRIBUTES && (oldAttributes & FILE_ATTRIBUTE_READONLY))
        return ReplaceResult::failed(EACCES);

    // Only the pending file's making is the folder's doing here: a refused
    // replace is as often the target held open by another program.
    PendingFile file(targetName);
    if (!file.open(&error))
        return ReplaceResult::failedIn(parentFolder(targetName), error);
    if (!writeAll(file.handle(), data, size, &error))
        return ReplaceResult::failed(error);
    if (!takeOverFrom(target, old.exists, oldAttributes, file.handle(), &error))
        return ReplaceResult::failed(error);
    // The flush is where the disk reports what it refused: the file is still
    // open when it takes the target's place.
    if (!::FlushFileBuffers(file.handle()))
        return ReplaceResult::failed(lastErrno());
    if (!publish(file, target, &error))
        return ReplaceResult::failed(error);
    return ReplaceResult::done();
}

bool renameFile(const std::string& from, const std::string& to, int* error) {
    if (::MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    *error = lastErrno();
    return false;
}

bool makeFolder(const std::string& path, int* error) {
    if (::CreateDirectoryW(systemPath(path).c_str(), nullptr))
        return true;
    *error = lastErrno();
    return false;
}

FileLock::Status FileLock::take(const std::string& path, int waitMs) {
    release();
    m_path = path;
    m_error = 0;
    const FileInfo standing = fileInfo(path, false);
    if (standing.exists && standing.type != FileType::Regular) {
        m_type = standing.type;
        return Status::NotRegular;
    }
    const std::wstring name = systemPath(path);
    const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(std::max(0, waitMs));
    // The file stays when released: it cannot be removed on Windows while
    // another waiter has it open, and in the way of nobody.
    Handle file(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        m_error = lastErrno();
        return Status::Failed;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (typeOfHandle(file.get(), &information) != FileType::Regular) {
        m_type = typeOfHandle(file.get(), &information);
        return Status::NotRegular;
    }
    for (;;) {
        OVERLAPPED whole{};
        if (::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                         MAXDWORD, &whole)) {
            m_handle = reinterpret_cast<std::intptr_t>(file.get());
            file.release();
            m_held = true;
            return Status::Taken;
        }
        const DWORD failure = ::GetLastError();
        if (failure != ERROR_LOCK_VIOLATION && failure != ERROR_IO_PENDING) {
            m_error = win32::errnoFrom(failure);
            return Status::Failed;
        }
        if (::GetTickCount64() >= deadline)
            return Status::Busy;
        ::Sleep(20);
    }
}

void FileLock::release() {
    if (!m_held)
        return;
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    OVERLAPPED whole{};
    ::UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    ::CloseHandle(file);
    m_handle = -1;
    m_held = false;
}

void ignoreFileSizeSignal() {}

} // namespace velorim::platform
