/*
 * Checks that platform::readBoundedFile either returns a name's whole content or refuses it
 * without reading it, with one table row per kind of name. Each row builds its target in a fresh
 * ScratchFolder, reads it with the row's cap, and compares only the fields its expected status
 * makes meaningful: error for Failed, type for NotRegular, and bytes where the row gives them. On
 * Windows a second test holds a live named pipe with one instance and checks that the read calls
 * it a pipe and leaves that instance free.
 */
#include "core/platform/files.h"
#include "core/platform/private_folder.h"

#include "scratch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace velorim;
using platform::BoundedRead;
using platform::FileType;
using velorim::test::ScratchFolder;

namespace {

// One row of kCases; fields its status does not use hold fillers (0, FileType::Regular, nullptr)
// that the loop never compares.
struct ReadCase {
    const char* what;
    // Makes what the case reads in folder; gives its path ("" when the system has no such thing).
    std::function<std::string(const ScratchFolder& folder)> prepare;
    // Largest size read as Ok; every row uses 8, so 8 bytes is Ok and 9 bytes is TooLarge.
    std::uint64_t cap;
    BoundedRead::Status status;
    int error;         // for Failed
    FileType type;     // for NotRegular
    const char* bytes; // for Ok
};

// Every case has its own folder, so the fixed name sheet.cm1 never meets a file from another case.
std::string fileWith(const ScratchFolder& folder, const std::string& bytes) {
    velorim::test::putFile(folder / "sheet.cm1", bytes);
    return folder / "sheet.cm1";
}

// The first four rows bracket the cap: 5, 8 and 0 bytes come back whole, while 9 bytes is TooLarge
// with no content compared.
const ReadCase kCases[] = {
    {"a file within the cap", [](const ScratchFolder& f) { return fileWith(f, "12345"); }, 8,
     BoundedRead::Status::Ok, 0, FileType::Regular, "12345"},
    {"a file of just the cap", [](const ScratchFolder& f) { return fileWith(f, "12345678"); }, 8,
     BoundedRead::Status::Ok, 0, FileType::Regular, "12345678"},
    {"an empty file", [](const ScratchFolder& f) { return fileWith(f, ""); }, 8, BoundedRead::Status::Ok, 0,
     FileType::Regular, ""},
    {"a file one byte past the cap", [](const ScratchFolder& f) { return fileWith(f, "123456789"); }, 8,
     BoundedRead::Status::TooLarge, 0, FileType::Regular, nullptr},
    {"nothing under the name", [](const ScratchFolder& f) { return f / "missing.cm1"; }, 8,
     BoundedRead::Status::Failed, ENOENT, FileType::Regular, nullptr},
    {"a folder",
     [](const ScratchFolder& f) {
         velorim::test::makeFolder(f / "folder.cm1");
         return f / "folder.cm1";
     },
     8, BoundedRead::Status::NotRegular, 0, FileType::Folder, nullptr},
#ifdef _WIN32
    {"a device", [](const ScratchFolder&) { return std::string("NUL"); }, 8, BoundedRead::Status::NotRegular,
     0, FileType::Device, nullptr},
    {"a pipe", [](const ScratchFolder&) { return std::string("\\\\.\\pipe\\velorim-no-such-pipe"); }, 8,
     BoundedRead::Status::Failed, ENOENT, FileType::Regular, nullptr},
#else
    {"a device", [](const ScratchFolder&) { return std::string("/dev/null"); }, 8,
     BoundedRead::Status::NotRegular, 0, FileType::Device, nullptr},
    // Opening a pipe with no writer would wait for one: it is never opened.
    {"a pipe",
     [](const ScratchFolder& f) {
         ::mkfifo((f / "pipe.cm1").c_str(), 0600);
         // The fifo exists only as a name, so the expected NotRegular with FileType::Pipe must
         // come from the name's type alone.
         return f / "pipe.cm1";
     },
     8, BoundedRead::Status::NotRegular, 0, FileType::Pipe, nullptr},
#endif
};

} // namespace

TEST(BoundedReads, EachKindOfNameIsReadWholeOrRefusedAtOnce) {
    for (const ReadCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per row keeps what one row made out of the next row's read.
        const ScratchFolder folder;
        ASSERT_TRUE(folder.valid());
        // prepare runs first, and its returned path is what gets read.
        const BoundedRead read = platform::readBoundedFile(c.prepare(folder), c.cap);
        EXPECT_EQ(read.status, c.status);
        if (c.status == BoundedRead::Status::Failed) {
            EXPECT_EQ(read.error, c.error);
        }
        if (c.status == BoundedRead::Status::NotRegular) {
            EXPECT_EQ(read.type, c.type);
        }
        // Only Ok rows give bytes; the empty-file row compares against "", not against nothing.
        if (c.bytes) {
            EXPECT_EQ(read.bytes, c.bytes);
        }
    }
}

#ifdef _WIN32
// The pipe's name carries the process id, so two runs at once do not meet the same name.
TEST(BoundedReads, APipeIsNamedForWhatItIsAndNotConnectedTo) {
    const std::string name =
        platform::userPrivateFolder().path + "\\velorim-read-" + std::to_string(::GetCurrentProcessId());
    const platform::win32::Handle server(::CreateNamedPipeW(
        platform::win32::wide(name).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 512, 512, 0, nullptr));
    // With an instance limit of 1, the later client open can only succeed if nothing took that
    // instance first.
    ASSERT_TRUE(server.valid());
    const BoundedRead read = platform::readBoundedFile(name, 8);
    EXPECT_EQ(read.status, BoundedRead::Status::NotRegular);
    EXPECT_EQ(read.type, FileType::Pipe);
    // Its one instance is still free: the read never connected to it.
    const platform::win32::Handle client(::CreateFileW(platform::win32::wide(name).c_str(), GENERIC_READ, 0,
                                                       nullptr, OPEN_EXISTING, 0, nullptr));
    // If readBoundedFile had opened the pipe, it would hold the one instance and this open would
    // fail.
    EXPECT_TRUE(client.valid());
}
#endif
