/*
 * Checks the platform path helpers against one table of cases for each system. For each path the
 * test checks whether it is absolute, what its parent folder is and where its file name starts. It
 * then checks that joining a folder and a name leaves exactly one separator between them. On
 * Windows it also checks the UTF-16 form that paths take when they are handed to the system.
 */
#include "core/platform/paths.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "core/platform/win32_support.h"
#endif

using namespace velorim;

namespace {

// One row of the table holds the path and what isAbsolutePath, parentFolder and the text from
// fileNameStart must give for it.
struct PathCase {
    const char* path;
    bool absolute;
    const char* parent;
    const char* fileName;
};

#ifdef _WIN32
// A bare name has "." as its parent, and a drive root or share keeps its trailing backslash so
// that it still names the root.
const PathCase kCases[] = {
    {"C:\\sheets\\irons.cm2", true, "C:\\sheets", "irons.cm2"},
    {"C:/sheets/irons.cm2", true, "C:/sheets", "irons.cm2"},
    {"C:\\irons.cm2", true, "C:\\", "irons.cm2"},
    {"irons.cm2", false, ".", "irons.cm2"},
    {"sheets\\irons.cm2", false, "sheets", "irons.cm2"},
    {"\\\\server\\share\\irons.cm2", true, "\\\\server\\share\\", "irons.cm2"},
    {"\\\\?\\C:\\sheets\\irons.cm2", true, "\\\\?\\C:\\sheets", "irons.cm2"},
    {"\\\\.\\pipe\\velorim-S-1-5-21-1\\velorim-instance", true, "\\\\.\\pipe\\velorim-S-1-5-21-1",
     "velorim-instance"},
};
#else
// Only the forward slash separates names here, and a root-level file has "/" as its parent rather
// than an empty string.
const PathCase kCases[] = {
    {"/home/pro/irons.cm2", true, "/home/pro", "irons.cm2"},
    {"/irons.cm2", true, "/", "irons.cm2"},
    {"irons.cm2", false, ".", "irons.cm2"},
    {"sheets/irons.cm2", false, "sheets", "irons.cm2"},
    // A backslash is part of a name here, as the system keeps it.
    {"/home/pro/a\\b.cm2", true, "/home/pro", "a\\b.cm2"},
};
#endif

} // namespace

TEST(Paths, AbsoluteNamesFoldersAndFileNamesAreToldAsTheSystemDoes) {
    for (const PathCase& c : kCases) {
        // All cases share one loop, so SCOPED_TRACE puts the failing path into each expectation's
        // message.
        SCOPED_TRACE(c.path);
        const std::string path = c.path;
        EXPECT_EQ(platform::isAbsolutePath(path), c.absolute);
        EXPECT_EQ(platform::parentFolder(path), c.parent);
        // fileNameStart gives an index, so the name is the rest of the string from that index.
        EXPECT_EQ(path.substr(platform::fileNameStart(path)), c.fileName);
    }
}

TEST(Paths, ANameJoinsItsFolderWithOneSeparator) {
    const std::string separator(1, platform::kSeparator);
    EXPECT_EQ(platform::inFolder("sheets", "irons.cm2"), "sheets" + separator + "irons.cm2");
    // A folder that already ends in the separator gets no second one.
    EXPECT_EQ(platform::inFolder("sheets" + separator, "irons.cm2"), "sheets" + separator + "irons.cm2");
}

#ifdef _WIN32
TEST(Paths, TheSystemGetsLongUtf16NamesAndDevicesAsTheyAre) {
    // The ".." step is resolved and slashes become backslashes under the long-path prefix. A share
    // gets the UNC form, device paths such as pipes pass through unchanged, and a reserved device
    // name in any folder becomes the device itself.
    EXPECT_EQ(platform::win32::systemPath("C:/sheets/../irons.cm2"), L"\\\\?\\C:\\irons.cm2");
    EXPECT_EQ(platform::win32::systemPath("\\\\server\\share\\irons.cm2"),
              L"\\\\?\\UNC\\server\\share\\irons.cm2");
    EXPECT_EQ(platform::win32::systemPath("\\\\.\\pipe\\velorim"), L"\\\\.\\pipe\\velorim");
    EXPECT_EQ(platform::win32::systemPath("C:\\sheets\\NUL"), L"\\\\.\\NUL");
    // Greek, Japanese and a character past the 16-bit range, as UTF-16.
    EXPECT_EQ(platform::win32::systemPath("C:\\\xce\xa9-\xe6\x97\xa5-\xf0\x9f\x8f\x8c"),
              L"\\\\?\\C:\\\u03a9-\u65e5-\U0001F3CC");
    EXPECT_EQ(platform::win32::utf8(L"\u03a9-\u65e5-\U0001F3CC"), "\xce\xa9-\xe6\x97\xa5-\xf0\x9f\x8f\x8c");
}
#endif
