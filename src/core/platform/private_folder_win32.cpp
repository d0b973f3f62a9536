#include "core/platform/private_folder.h"

#include "core/platform/paths.h"
#include "core/platform/win32_support.h"

#include <sddl.h>

namespace velorim::platform {

namespace {

constexpr char kPipeNamespace[] = "\\\\.\\pipe\\";

bool samePipeName(const std::string& a, const std::string& b) {
    return ::CompareStringOrdinal(win32::wide(a).c_str(), -1, win32::wide(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

} // namespace

std::string currentUserKey() {
    const std::vector<unsigned char> user = win32::tokenUser();
    if (user.empty())
        return std::string();
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid, &text))
        return std::string();
    std::string key = win32::utf8(text);
    ::LocalFree(text);
    return key;
}

std::string privateFolderName(const std::string& userKey) {
    return "velorim-" + userKey;
}

// The pipes of a part of the pipe namespace are not kept by it: each is made
// with a security descriptor that admits its user alone, and the part's name
// only keeps windows of different users apart. Any other folder is not one the
// window's pipe can live in.
FolderFault privateFolderFault(const std::string& path) {
    if (!isAbsolutePath(path))
        return FolderFault::NotAbsolute;
    const PrivateFolder own = userPrivateFolder();
    if (own.ok() && samePipeName(path, own.path))
        return FolderFault::None;
    if (path.rfind(kPipeNamespace, 0) == 0)
        return FolderFault::NotOwned;
    return FolderFault::NotPrivate;
}

PrivateFolder userPrivateFolder() {
    const std::string key = currentUserKey();
    PrivateFolder folder;
    folder.path = kPipeNamespace + privateFolderName(key);
    if (key.empty()) {
        folder.fault = FolderFault::Missing;
        folder.error = win32::errnoFrom(::GetLastError());
    }
    return folder;
}

} // namespace velorim::platform
