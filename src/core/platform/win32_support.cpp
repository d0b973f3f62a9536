#include "core/platform/win32_support.h"

#include <cerrno>

namespace velorim::platform::win32 {

std::wstring wide(std::string_view utf8) {
    // A zero length makes the conversion call fail, so empty text is answered here.
    if (utf8.empty())
        return std::wstring();
    // The first call, with no output, measures the UTF-16 length; the second fills a string of
    // exactly that size.
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

std::string utf8(std::wstring_view text) {
    if (text.empty())
        return std::string();
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                          nullptr);
    return bytes;
}

std::wstring fullPath(const std::wstring& name) {
    std::wstring full(MAX_PATH, L'\0');
    // GetFullPathNameW returns the length without the null when it fits, or the size needed with
    // the null when it does not. For example, a 300-character result first returns 301, and the
    // second call into 301 characters returns 300.
    DWORD length = ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    // Zero, meaning failure, or a result that still does not fit falls back to name unchanged.
    if (length == 0 || length >= full.size())
        return name;
    full.resize(length);
    return full;
}

std::wstring systemPath(const std::string& path) {
    std::wstring name = wide(path);
    for (wchar_t& c : name)
        if (c == L'/')
            c = L'\\';
    // Slashes are turned first, so "//./pipe/x" is also left as it is.
    if (name.rfind(L"\\\\?\\", 0) == 0 || name.rfind(L"\\\\.\\", 0) == 0)
        return name;
    // Made absolute (and "." and ".." taken out) here, as the \\?\ form takes
    // every name literally.
    const std::wstring full = fullPath(name);
    if (full.rfind(L"\\\\.\\", 0) == 0) // a device: "NUL", "COM1"
        return full;
    // Only a drive name ("C:\...") or a UNC name ("\\server\share") counts as made absolute.
    if (full.size() < 2 || (full[1] != L':' && full.rfind(L"\\\\", 0) != 0))
        return full; // not made absolute: left for the system to make of it
    // For example, \\server\share\f becomes \\?\UNC\server\share\f.
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::wstring commandLine(const std::vector<std::wstring>& arguments) {
    std::wstring line;
    for (const std::wstring& argument : arguments) {
        if (!line.empty())
            line += L' ';
        // An argument with no blank, tab, newline, vertical tab or quote goes in bare; an empty
        // one is quoted so that it still counts as an argument.
        if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
            line += argument;
            continue;
        }
        line += L'"';
        std::size_t backslashes = 0;
        for (const wchar_t c : argument) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes are literal except before a quote, where each one
            // needs its own escape, as does the quote.
            line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        // Before the closing quote, every backslash is doubled.
        line.append(backslashes * 2, L'\\');
        line += L'"';
    }
    return line;
}

namespace {

constexpr DWORD kDiskQuotaExceeded = 1295; // ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64 does not name

} // namespace

// Any error not listed maps to EIO.
int errnoFrom(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_BUSY:
    case ERROR_PIPE_BUSY:
        return EBUSY;
    default:
        return EIO;
    }
}

std::vector<unsigned char> tokenUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process ? process : ::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    // The token is closed on every return below.
    const Handle owned(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size))
        return {};
    // The SID that the TOKEN_USER points to lies inside this buffer, so it stays valid only while
    // the vector lives.
    return user;
}

bool isCurrentUser(PSID sid) {
    const std::vector<unsigned char> own = tokenUser();
    // sid is checked for null and validity before EqualSid reads it.
    return !own.empty() && sid && ::IsValidSid(sid) &&
           ::EqualSid(reinterpret_cast<const TOKEN_USER*>(own.data())->User.Sid, sid);
}

} // namespace velorim::platform::win32
