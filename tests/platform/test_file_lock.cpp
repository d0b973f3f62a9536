/*
 * Tests platform::FileLock, whose take(name, wait) answers Taken, Busy, NotRegular or Failed, with
 * held() telling whether this object holds the lock and type() or error() telling why it was
 * refused. The tests cover a lock taken once and freed by release() or by its holder's end, and a
 * lock file left with content that is taken at once. They also check that names which are no plain
 * file are refused without waiting. On POSIX one more test checks that a released lock leaves no
 * file, and that the lock of a process which exits without releasing is free to the next taker.
 */
#include "core/platform/files.h"

#include "scratch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace velorim;
using platform::FileLock;
using platform::FileType;
using velorim::test::ScratchFolder;

namespace {

// Two FileLock objects in one process must exclude each other just as two copies of the program
// would.
TEST(FileLock, IsTakenOnceAndFreeAgainWhenReleased) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string name = folder / "settings.ini.lock";
    {
        FileLock first;
        ASSERT_EQ(first.take(name, 0), FileLock::Status::Taken);
        EXPECT_TRUE(first.held());
        // A second holder, here or in another copy of the program, waits and
        // is told the lock is busy.
        FileLock second;
        EXPECT_EQ(second.take(name, 60), FileLock::Status::Busy);
        EXPECT_FALSE(second.held());
        // Without this release, the retry below with a wait of 0 would be Busy again.
        first.release();
        EXPECT_EQ(second.take(name, 0), FileLock::Status::Taken);
    }
    // Given back when the holder ends.
    FileLock third;
    EXPECT_EQ(third.take(name, 0), FileLock::Status::Taken);
}

TEST(FileLock, ALockFileLeftBehindIsTakenAtOnce) {
    // What an earlier copy that died left, or a lock file that says nothing.
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string name = folder / "settings.ini.lock";
    // Lines like an id, a program and a host; the take below succeeds with a wait of 0, so what
    // the file says does not keep the lock.
    ASSERT_TRUE(velorim::test::putFile(name, "12345\nvelorim\nhost\n"));
    FileLock lock;
    EXPECT_EQ(lock.take(name, 0), FileLock::Status::Taken);
}

// Like ReadCase: type is compared only for NotRegular and error only for Failed.
struct RefusedCase {
    const char* what;
    std::function<std::string(const ScratchFolder&)> prepare; // "" where the system has no such thing
    FileLock::Status status;
    FileType type; // for NotRegular
    int error;     // for Failed
};

TEST(FileLock, WhatIsNoLockFileIsRefusedWithoutWaiting) {
    // Each row gets a fresh ScratchFolder in the loop, so "a.lock" is free in every one.
    const RefusedCase cases[] = {
        {"a folder in the lock's place",
         [](const ScratchFolder& f) {
             velorim::test::makeFolder(f / "a.lock");
             return f / "a.lock";
         },
         FileLock::Status::NotRegular, FileType::Folder, 0},
        {"a folder that is not there",
         [](const ScratchFolder& f) { return platform::inFolder(f / "missing", "a.lock"); },
         FileLock::Status::Failed, FileType::Other, ENOENT},
#ifndef _WIN32
        {"a pipe in the lock's place",
         [](const ScratchFolder& f) {
             ::mkfifo((f / "a.lock").c_str(), 0600);
             return f / "a.lock";
         },
         FileLock::Status::NotRegular, FileType::Pipe, 0},
        {"a link in the lock's place, even to a file",
         [](const ScratchFolder& f) {
             velorim::test::putFile(f / "target", "");
             ::symlink((f / "target").c_str(), (f / "a.lock").c_str());
             // The link points at a real empty file, yet it must be refused as FileType::Link
             // rather than followed.
             return f / "a.lock";
         },
         FileLock::Status::NotRegular, FileType::Link, 0},
#endif
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        ASSERT_TRUE(folder.valid());
        const std::string name = c.prepare(folder);
        FileLock lock;
        // A wait far past any test's patience: a refusal must not wait at all.
        EXPECT_EQ(lock.take(name, 600000), c.status);
        EXPECT_FALSE(lock.held());
        if (c.status == FileLock::Status::NotRegular)
            EXPECT_EQ(lock.type(), c.type);
        else
            EXPECT_EQ(lock.error(), c.error);
    }
}

#ifndef _WIN32
// The first half checks that a lock taken and ended leaves no lock file, which lstat reports by
// failing.
TEST(FileLock, LeavesNoFileBehindAndALockOfAProgramThatDiedGoesWithIt) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string name = folder / "settings.ini.lock";
    {
        FileLock lock;
        ASSERT_EQ(lock.take(name, 0), FileLock::Status::Taken);
    }
    struct stat st {};
    EXPECT_NE(::lstat(name.c_str(), &st), 0);

    // _exit skips destructors, so the child's FileLock is never released and its lock file stays
    // behind.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileLock held;
        ::_exit(held.take(name, 0) == FileLock::Status::Taken ? 0 : 1); // never released
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit status 0 means the child's take returned Taken.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The file is still there; the parent must still take it at once, since the lock went with the
    // dead child.
    ASSERT_EQ(::lstat(name.c_str(), &st), 0);
    FileLock lock;
    EXPECT_EQ(lock.take(name, 0), FileLock::Status::Taken);
}
#endif

} // namespace
