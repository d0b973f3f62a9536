#pragma once
// What the Win32 half of the platform layer shares: names in UTF-16 (long ones
// in their \\?\ form), handles that close themselves, the system's errors as
// errno values, and who the current user is.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace velorim::platform::win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

// name made absolute against the working folder, "." and ".." taken out; name
// itself when the system cannot say.
std::wstring fullPath(const std::wstring& name);

// The name the system's wide calls take for path: absolute, '/' made '\', and
// in the \\?\ form that lifts the 260-character limit. Device and pipe names
// (\\.\...) stay as they are.
std::wstring systemPath(const std::string& path);

// One command line that the C runtime's (and CommandLineToArgvW's) reading
// splits back into exactly arguments: each quoted where it holds a blank, a
// tab or a quote, or is empty, with its quotes and the backslashes before them
// escaped.
std::wstring commandLine(const std::vector<std::wstring>& arguments);

// The errno value that says the same as a Win32 error.
int errnoFrom(DWORD error);

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (valid())
            ::CloseHandle(m_handle);
        m_handle = handle;
    }
    // Gives up the handle without closing it.
    HANDLE release() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }
    // Closes now and says whether the system took it.
    bool close() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

private:
    HANDLE m_handle;
};

// The TOKEN_USER of a process's token (the current process's when process is
// null); empty when it cannot be read.
std::vector<unsigned char> tokenUser(HANDLE process = nullptr);

// Whether sid is the current user's.
bool isCurrentUser(PSID sid);

} // namespace velorim::platform::win32
