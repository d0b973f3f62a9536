/*
 * Tests platform::replaceWholeFile, which saves bytes over a target by way of a pending file, once
 * for each PendingKind the platform runs. A table of target kinds checks that each target is
 * either replaced whole or left as it was, with no pending file left beside it. Other tests cover
 * a folder that does not exist, and clearing a killed save's pending file while sparing one held
 * by a running save and another target's. They also check that pending names are drawn at random
 * and that saves killed mid-write leave whole content. The killed saver is a fork on POSIX, and on
 * Windows the test program rerun on one disabled test, with the target passed in an environment
 * variable.
 */
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/pending_names.h"

#include "scratch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <thread>

#ifdef _WIN32
#include "core/platform/win32_support.h"
#else
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace velorim;
using platform::FileType;
using platform::PendingKind;
using velorim::test::ScratchFolder;

namespace {

// The cap is 64 << 20 = 67108864 bytes, well above the 4 MiB saves below; any status but Ok gives
// "<unreadable>", which no test expects as content.
std::string contentOf(const std::string& path) {
    const platform::BoundedRead read = platform::readBoundedFile(path, 64 << 20);
    return read.status == platform::BoundedRead::Status::Ok ? read.bytes : "<unreadable>";
}

// A set, so comparisons ignore the order in which the folder lists its names.
std::set<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    int error = 0;
    platform::folderNames(folder.c_str(), &names, &error);
    return {names.begin(), names.end()};
}

// For example, ".../sheet.cm1" gives "sheet.cm1", which namesIn's results can be compared with.
std::string fileNameOf(const std::string& path) {
    return path.substr(platform::fileNameStart(path));
}

// A save with the new content as it is replaced, one per kind of target.
struct ReplaceCase {
    const char* what;
    // Makes what the case starts from in folder; gives the target's path.
    std::function<std::string(const ScratchFolder& folder)> prepare;
    // Whether replaceWholeFile must report success for this target.
    bool ok;
    int error;         // when !ok and the target is a file
    // The kind of thing in the target's place that made the save refuse; the table test also
    // expects it to still be there afterwards.
    FileType refused;  // when !ok and error is 0
    const char* after; // the target's content afterwards (none for a folder)
    // Expected whether the save succeeded or not, since a replace keeps the old file's read-only
    // state.
    bool readOnlyAfter;
};

#ifdef _WIN32
// A read-only file is one its owner asked nobody to change.
constexpr bool kReadOnlyIsReplaced = false;
#else
// The folder decides who may replace a file; the file's mode comes along.
constexpr bool kReadOnlyIsReplaced = true;
#endif

// Far past the 260 characters where Windows names stop without their long form.
std::string longPathIn(const ScratchFolder& folder) {
    // Six nested folders of 60 letters add 6 × 61 = 366 characters, and the file name adds 65
    // more, on top of the scratch path.
    std::string path = folder.path();
    for (int depth = 0; depth < 6; ++depth) {
        path = platform::inFolder(path, std::string(60, static_cast<char>('a' + depth)));
        // Any folder that cannot be made gives "", which the table test stops on.
        if (!velorim::test::makeFolder(path))
            return std::string();
    }
    return platform::inFolder(path, std::string(60, 'z') + ".cm1");
}

// The read-only row follows kReadOnlyIsReplaced: on POSIX it ends with "new", error 0 and mode
// 0444 kept; on Windows it is refused with EACCES and keeps "old".
const ReplaceCase kCases[] = {
    {"an old file is replaced",
     [](const ScratchFolder& folder) {
         velorim::test::putFile(folder / "sheet.cm1", "old");
         return folder / "sheet.cm1";
     },
     true, 0, FileType::Regular, "new", false},
    {"a new file is made", [](const ScratchFolder& folder) { return folder / "sheet.cm2"; }, true, 0,
     FileType::Regular, "new", false},
    {"a read-only file",
     [](const ScratchFolder& folder) {
         velorim::test::putFile(folder / "kept.cm3", "old");
         velorim::test::setReadOnly(folder / "kept.cm3", true);
         return folder / "kept.cm3";
     },
     kReadOnlyIsReplaced, kReadOnlyIsReplaced ? 0 : EACCES, FileType::Regular,
     kReadOnlyIsReplaced ? "new" : "old", true},
    {"a folder in the way",
     [](const ScratchFolder& folder) {
         // A folder under the target's name must be refused as FileType::Folder and left as a
         // folder, so after is nullptr.
         velorim::test::makeFolder(folder / "sheet.cm1");
         return folder / "sheet.cm1";
     },
     false, 0, FileType::Folder, nullptr, false},
    // Greek, Japanese and a character past the 16-bit range: in no single-byte
    // code page, and not all in any one code page at all.
    {"a name no code page holds",
     [](const ScratchFolder& folder) {
         velorim::test::putFile(folder / "\xce\xa9\xce\xbc-\xe6\x97\xa5\xe6\x9c\xac-\xf0\x9f\x8f\x8c.cm1",
                                "old");
         return folder / "\xce\xa9\xce\xbc-\xe6\x97\xa5\xe6\x9c\xac-\xf0\x9f\x8f\x8c.cm1";
     },
     true, 0, FileType::Regular, "new", false},
    {"a very long path", [](const ScratchFolder& folder) { return longPathIn(folder); }, true, 0,
     FileType::Regular, "new", false},
};

// Each test runs once per PendingKind parameter and has its own scratch folder, which SetUp
// requires to exist.
class FileReplace : public ::testing::TestWithParam<PendingKind> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.valid()); }
    // An empty plan after each test, so a plan such as {1, 2} set by one test does not reach the
    // next.
    void TearDown() override { platform::planPendingNameRandoms({}); }
    platform::ReplaceResult replace(const std::string& target, const std::string& bytes) {
        // The parameter picks which kind of pending file the save goes through.
        return platform::replaceWholeFile(target, bytes.data(), bytes.size(), GetParam());
    }

    ScratchFolder folder;
};

} // namespace

// Each case uses its own place rather than the fixture's folder, so the check on names beside the
// target sees only that case's files.
TEST_P(FileReplace, EachKindOfTargetIsReplacedWholeOrLeftAsItWas) {
    for (const ReplaceCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder place;
        ASSERT_TRUE(place.valid());
        const std::string target = c.prepare(place);
        ASSERT_FALSE(target.empty());

        const platform::ReplaceResult result = replace(target, "new");

        EXPECT_EQ(result.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(result.error, c.error);
            EXPECT_EQ(result.refused, c.refused);
        }
        // Checked whatever the outcome: a refused save must leave the old thing in place.
        const platform::FileInfo info = platform::fileInfo(target);
        ASSERT_TRUE(info.exists);
        if (c.after) {
            EXPECT_EQ(info.type, FileType::Regular);
            EXPECT_EQ(contentOf(target), c.after);
        } else {
            EXPECT_EQ(info.type, c.refused);
        }
        EXPECT_EQ(velorim::test::isReadOnly(target), c.readOnlyAfter);
        // Nothing beside it: no pending file stays behind, whatever the outcome.
        EXPECT_EQ(namesIn(platform::parentFolder(target)), std::set<std::string>{fileNameOf(target)});
        // The next case uses a new place, so this only resets the one target.
        velorim::test::setReadOnly(target, false);
    }
}

// The parent folder is never made, so the save must fail with ENOENT and leave nothing at all in
// the scratch folder.
TEST_P(FileReplace, AFolderThatDoesNotExistIsSaidSo) {
    const platform::ReplaceResult result =
        replace(platform::inFolder(folder / "missing", "sheet.cm1"), "new");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST_P(FileReplace, ALeftoverOfAKilledSaveIsClearedButARunningSavesFileIsNot) {
    const std::string target = folder / "sheet.cm1";
    ASSERT_TRUE(velorim::test::putFile(target, "old"));
    std::string leftover;
    std::string running;
    int error = 0;
    // Fixed randoms, so the two pending names below are known to differ.
    platform::planPendingNameRandoms({1, 2});
    ASSERT_TRUE(platform::pendingName(target, &leftover, &error));
    ASSERT_TRUE(platform::pendingName(target, &running, &error));
    ASSERT_TRUE(velorim::test::putFile(leftover, "half of a sa"));
    ASSERT_TRUE(velorim::test::putFile(running, "half of another"));
    // Another file's pending name is not this save's to clear.
    std::string unrelated;
    ASSERT_TRUE(platform::pendingName(folder / "other.cm1", &unrelated, &error));
    ASSERT_TRUE(velorim::test::putFile(unrelated, "not ours"));
    // The hold must last until after the replace, so that the running save's file is in use while
    // the save clears its pending names.
    const velorim::test::HeldFile hold(running);
    ASSERT_TRUE(hold.held());

    ASSERT_TRUE(replace(target, "new").ok);

    EXPECT_EQ(contentOf(target), "new");
    // The leftover is gone, while the held file and other.cm1's pending file remain.
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"sheet.cm1", fileNameOf(running), fileNameOf(unrelated)}));
}

// Two unplanned draws must differ; a pending name lives in its target's folder and is recognised
// only for that target.
TEST_P(FileReplace, PendingNamesAreOfTheirFileAndDrawnAtRandom) {
    const std::string target = folder / "sheet.cm1";
    std::string first;
    std::string second;
    int error = 0;
    ASSERT_TRUE(platform::pendingName(target, &first, &error));
    ASSERT_TRUE(platform::pendingName(target, &second, &error));
    EXPECT_NE(first, second);
    EXPECT_EQ(platform::parentFolder(first), folder.path());
    EXPECT_TRUE(platform::isPendingNameOf(fileNameOf(first), target));
    EXPECT_FALSE(platform::isPendingNameOf(fileNameOf(first), folder / "sheet.cm2"));
    // A target's own name is not a pending name of it.
    EXPECT_FALSE(platform::isPendingNameOf("sheet.cm1", target));
}

#ifdef _WIN32
namespace {

// Carries the target from the parent to the rerun child, which reads it in childTarget.
constexpr wchar_t kTargetVariable[] = L"VELORIM_SAVE_TARGET";

// The test program again, saving until it is killed.
class SavingChild {
public:
    // The variable is set only around CreateProcessW, so the child inherits it and the parent's
    // environment is left as it was; the child always saves with PendingKind::Best.
    SavingChild(const std::string& target, PendingKind) {
        ::SetEnvironmentVariableW(kTargetVariable, platform::win32::wide(target).c_str());
        // 32768 wide characters, enough for a long-form path of the program.
        wchar_t self[32768] = {};
        ::GetModuleFileNameW(nullptr, self, 32768);
        std::wstring command = L"\"" + std::wstring(self) +
                               L"\" --gtest_also_run_disabled_tests "
                               L"--gtest_filter=SavingChild.DISABLED_SavesUntilKilled";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        m_started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                                     nullptr, nullptr, &startup, &m_process);
        ::SetEnvironmentVariableW(kTargetVariable, nullptr);
    }
    ~SavingChild() { kill(); }
    bool started() const { return m_started; }
    // m_started turns false, so the destructor after an explicit kill does nothing.
    void kill() {
        if (!m_started)
            return;
        ::TerminateProcess(m_process.hProcess, 9);
        ::WaitForSingleObject(m_process.hProcess, 30000);
        ::CloseHandle(m_process.hProcess);
        ::CloseHandle(m_process.hThread);
        m_started = false;
    }

private:
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
};

std::string childTarget() {
    const wchar_t* target = ::_wgetenv(kTargetVariable);
    return target ? platform::win32::utf8(target) : std::string();
}

} // namespace
#else
namespace {

// A process of its own, saving until it is killed.
class SavingChild {
public:
    // Defined after saveUntilKilled, which the forked child runs.
    SavingChild(const std::string& target, PendingKind kind);
    ~SavingChild() { kill(); }
    bool started() const { return m_pid > 0; }
    // SIGKILL gives the child no chance to tidy up, like a save killed from outside; waitpid
    // ensures it writes nothing after kill returns.
    void kill() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        // A second kill, or the destructor after one, does nothing.
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

} // namespace
#endif

namespace {

// Two strings of 4 << 20 = 4194304 bytes each, built once; which 0 gives the 'a' one, any other
// value the 'b' one.
const std::string& bigContent(int which) {
    static const std::string a(4 << 20, 'a');
    static const std::string b(4 << 20, 'b');
    return which == 0 ? a : b;
}

// Alternating a and b means every save changes the target's content; results are not checked, and
// the loop ends only when the process is killed.
[[noreturn]] void saveUntilKilled(const std::string& target, PendingKind kind) {
    for (int n = 0;; ++n) {
        const std::string& bytes = bigContent(n % 2);
        platform::replaceWholeFile(target, bytes.data(), bytes.size(), kind);
    }
}

} // namespace

#ifdef _WIN32
// Disabled, so normal runs skip it; SavingChild starts it with --gtest_also_run_disabled_tests.
TEST(SavingChild, DISABLED_SavesUntilKilled) {
    const std::string target = childTarget();
    ASSERT_FALSE(target.empty());
    saveUntilKilled(target, PendingKind::Best);
}
#else
SavingChild::SavingChild(const std::string& target, PendingKind kind) {
    // In the child (0) the save loop never returns; a failed fork leaves -1, so started() is
    // false.
    m_pid = ::fork();
    if (m_pid == 0)
        saveUntilKilled(target, kind);
}
#endif

// Three rounds, each killing a saving child at a different moment and then checking the file.
TEST_P(FileReplace, ASaveKilledBeforeItsReplaceLeavesTheOldFileWholeAndTheNextSaveClearsUp) {
    const std::string target = folder / "sheet.cm1";
    ASSERT_TRUE(velorim::test::putFile(target, "old"));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // "old" in round 0 and "next" in later rounds, so a change means a child's save has
        // landed.
        const std::string before = contentOf(target);
        {
            SavingChild child(target, GetParam());
            ASSERT_TRUE(child.started());
            // Killed while it saves: once its first save is in, at a moment
            // that differs from round to round.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (contentOf(target) == before && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // 7, 20 and 33 ms in rounds 0, 1 and 2, so the kill falls at different points of a
            // save.
            std::this_thread::sleep_for(std::chrono::milliseconds(7 + 13 * round));
            child.kill();
        }
        const std::string content = contentOf(target);
        // The content must be one whole 4 MiB save; a mix of a's and b's, or a short file, fails
        // here.
        EXPECT_TRUE(content == bigContent(0) || content == bigContent(1))
            << "the file holds " << content.size() << " bytes starting '" << content.substr(0, 8) << "'";

        ASSERT_TRUE(replace(target, "next").ok);
        EXPECT_EQ(contentOf(target), "next");
        // The next save has cleared whatever pending file the killed child left.
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"sheet.cm1"});
    }
}

#ifdef _WIN32
// The hidden file must stay hidden after its replace, while a file made new by a save must not be.
TEST_P(FileReplace, TheNewFileTakesTheOldOnesAttributesAndANewOneIsNotHidden) {
    const std::string hidden = folder / "hidden.cm1";
    ASSERT_TRUE(velorim::test::putFile(hidden, "old"));
    const std::wstring hiddenName = platform::win32::systemPath(hidden);
    ASSERT_TRUE(::SetFileAttributesW(hiddenName.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    const std::string fresh = folder / "fresh.cm1";

    ASSERT_TRUE(replace(hidden, "new").ok);
    ASSERT_TRUE(replace(fresh, "new").ok);

    EXPECT_TRUE(::GetFileAttributesW(hiddenName.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(::GetFileAttributesW(platform::win32::systemPath(fresh).c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(contentOf(hidden), "new");
}

// Windows runs only PendingKind::Best.
INSTANTIATE_TEST_SUITE_P(Win32, FileReplace, ::testing::Values(PendingKind::Best));
#else
// Named: as on macOS and every system without unnamed files (O_TMPFILE).
INSTANTIATE_TEST_SUITE_P(Posix, FileReplace, ::testing::Values(PendingKind::Best, PendingKind::Named),
                         [](const ::testing::TestParamInfo<PendingKind>& info) {
                             // Names the POSIX instances by their parameter, with Best shown as
                             // "Unnamed".
                             return info.param == PendingKind::Best ? std::string("Unnamed")
                                                                    : std::string("Named");
                         });
#endif
