#pragma once
// Files and folders for the platform layer's own tests, made with the system's
// calls directly (not with the layer under test), on POSIX and Windows alike.
// Names are bytes as the layer takes them: UTF-8 on Windows.

#include "core/platform/paths.h"

#include <string>
#include <vector>

#ifdef _WIN32
#include "core/platform/win32_support.h"
#else
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velorim::test {

inline bool makeFolder(const std::string& path) {
#ifdef _WIN32
    return ::CreateDirectoryW(platform::win32::systemPath(path).c_str(), nullptr) != 0;
#else
    return ::mkdir(path.c_str(), 0700) == 0;
#endif
}

// Writes bytes as the whole content of a new or emptied file, in place.
inline bool putFile(const std::string& path, const std::string& bytes) {
#ifdef _WIN32
    const platform::win32::Handle file(::CreateFileW(platform::win32::systemPath(path).c_str(), GENERIC_WRITE,
                                                     0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                     nullptr));
    DWORD written = 0;
    return file.valid() &&
           ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && whole;
#endif
}

// Read-only as the system's own tools make a file: mode 0444, or the
// read-only attribute.
inline bool setReadOnly(const std::string& path, bool readOnly) {
#ifdef _WIN32
    return ::SetFileAttributesW(platform::win32::systemPath(path).c_str(),
                                readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
#else
    return ::chmod(path.c_str(), readOnly ? 0444 : 0644) == 0;
#endif
}

inline bool isReadOnly(const std::string& path) {
#ifdef _WIN32
    const DWORD attributes = ::GetFileAttributesW(platform::win32::systemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
#else
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
#endif
}

// Removes path and everything in it.
inline void removeTree(const std::string& path) {
    std::vector<std::string> names;
    int error = 0;
    if (platform::folderNames(path.c_str(), &names, &error)) {
        for (const std::string& name : names)
            removeTree(platform::inFolder(path, name));
    }
#ifdef _WIN32
    const std::wstring name = platform::win32::systemPath(path);
    ::SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!::DeleteFileW(name.c_str()))
        ::RemoveDirectoryW(name.c_str());
#else
    if (::unlink(path.c_str()) != 0)
        ::rmdir(path.c_str());
#endif
}

// A fresh folder of the test's own, removed with all it holds at the end.
class ScratchFolder {
public:
    ScratchFolder() {
#ifdef _WIN32
        wchar_t temp[MAX_PATH + 1] = {};
        const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
        const std::string base = platform::win32::utf8(std::wstring_view(temp, length));
        for (unsigned n = ::GetCurrentProcessId() * 7919u + ::GetTickCount(); m_path.empty(); ++n) {
            const std::string candidate = platform::inFolder(base, "velorim-test-" + std::to_string(n));
            if (makeFolder(candidate))
                m_path = candidate;
            else if (::GetLastError() != ERROR_ALREADY_EXISTS)
                break;
        }
#else
        const char* temp = std::getenv("TMPDIR");
        std::string pattern = std::string(temp && *temp == '/' ? temp : "/tmp") + "/velorim-test-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
#endif
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        if (!m_path.empty())
            removeTree(m_path);
    }
    bool valid() const {
        return !m_path.empty();
    }
    const std::string& path() const {
        return m_path;
    }
    std::string operator/(const std::string& name) const {
        return platform::inFolder(m_path, name);
    }

private:
    std::string m_path;
};

// A file held open the way a running save holds its pending file: locked
// (POSIX), shared only for a rename (Windows).
class HeldFile {
public:
    explicit HeldFile(const std::string& path) {
#ifdef _WIN32
        m_file.reset(::CreateFileW(platform::win32::systemPath(path).c_str(), GENERIC_WRITE,
                                   FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                   nullptr));
        m_held = m_file.valid();
#else
        m_fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
#endif
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() {
#ifndef _WIN32
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    bool held() const {
        return m_held;
    }

private:
    bool m_held = false;
#ifdef _WIN32
    platform::win32::Handle m_file;
#else
    int m_fd = -1;
#endif
};

} // namespace velorim::test
