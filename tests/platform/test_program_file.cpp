/*
 * Tests finding the running program's own file and replacing the current process with another
 * program. On Windows, the parent starts this same test binary with the hand-over arguments and
 * VELORIM_HAND_OVER set to "child", so that only the disabled test runs in it. That test's
 * environment stage decides whether it hands over or checks what arrived, and it reports back
 * through its exit code. Command-line quoting is also round-tripped through CommandLineToArgvW. On
 * other systems a forked child replaces itself with the shell, whose exit status shows that the
 * arguments arrived.
 */
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/program_file.h"

#include "scratch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#ifdef _WIN32
#include <shellapi.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace velorim;

namespace {

TEST(ProgramFile, TheRunningProgramIsThisTest) {
    int error = 0;
    const std::string path = platform::runningProgramFile(&error);
    // runningProgramFile reports failure as an empty string and puts the reason in error, which is
    // streamed into the failure message.
    ASSERT_FALSE(path.empty()) << error;
    EXPECT_TRUE(platform::isAbsolutePath(path)) << path;
    const std::string name = path.substr(platform::fileNameStart(path));
    EXPECT_NE(name.find("test_program_file"), std::string::npos) << path;
    // The file name must end with the platform's kProgramSuffix directly after the test's name.
    EXPECT_TRUE(name.ends_with(std::string("test_program_file") + platform::kProgramSuffix)) << path;
    const platform::FileInfo info = platform::fileInfo(path);
    EXPECT_TRUE(info.exists);
    EXPECT_EQ(info.type, platform::FileType::Regular);
}

TEST(ProgramFile, AProgramThatIsNotThereIsNotRunAndSaysWhy) {
    velorim::test::ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    std::string missing = folder / (std::string("velorim-cli-draw") + platform::kProgramSuffix);
    char* arguments[] = {missing.data(), nullptr};
    // The failure comes back as an errno value rather than being thrown, and a file that is not
    // there gives ENOENT.
    EXPECT_EQ(platform::replaceProcess(missing, arguments), ENOENT);
}

#ifdef _WIN32
// The child and grandchild of the hand-over case below, told apart by
// VELORIM_HAND_OVER: the child hands its process over to this same program,
// whose run must see the child's arguments and end the child with its code.
TEST(ProgramFile, DISABLED_HandsOver) {
    // The buffer starts zeroed and holds eight wide characters, enough for either stage name, so
    // it reads as empty unless the call fills it.
    wchar_t stage[8] = {};
    ::GetEnvironmentVariableW(L"VELORIM_HAND_OVER", stage, 8);
    // The variable is switched to "grandchild" before the hand-over, so the program that takes
    // this process over goes to the other branch.
    if (std::wstring_view(stage) == L"child") {
        ::SetEnvironmentVariableW(L"VELORIM_HAND_OVER", L"grandchild");
        int error = 0;
        const std::string self = platform::runningProgramFile(&error);
        char name[] = "self";
        char* arguments[] = {name, nullptr};
        platform::replaceProcess(self, arguments);
        std::exit(2); // not run
    }
    int count = 0;
    LPWSTR* given = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    const std::vector<std::wstring> arguments(given, given + count);
    ::LocalFree(given);
    // Index 0 is the program and 1 and 2 are the gtest flags, so the two test arguments sit at 3
    // and 4. Code 7 tells the parent they arrived intact, and code 3 tells it they did not.
    const bool same =
        arguments.size() == 5 && arguments[3] == L"with blank" && arguments[4] == L"クラブ \\\"";
    std::exit(same ? 7 : 3);
}

TEST(ProgramFile, TheProgramRunsInThisOnesPlaceWithItsArgumentsAndEndsItWithItsCode) {
    int error = 0;
    const std::string self = platform::runningProgramFile(&error);
    ASSERT_FALSE(self.empty());
    // The last two arguments carry a blank, non-ASCII text, a backslash and a double quote, which
    // are the characters that command-line quoting has to escape.
    std::wstring line = platform::win32::commandLine(
        {platform::win32::wide(self), L"--gtest_also_run_disabled_tests",
         L"--gtest_filter=ProgramFile.DISABLED_HandsOver", L"with blank", L"クラブ \\\""});
    // CreateProcessW is given no environment block, so the child inherits this variable. It is
    // cleared right after the start so that later tests do not see it.
    ASSERT_TRUE(::SetEnvironmentVariableW(L"VELORIM_HAND_OVER", L"child"));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const std::wstring program = platform::win32::wide(self);
    const BOOL started = ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                          nullptr, &startup, &process);
    ::SetEnvironmentVariableW(L"VELORIM_HAND_OVER", nullptr);
    ASSERT_TRUE(started);
    ::CloseHandle(process.hThread);
    // The thread handle was closed at once because only the process handle is needed to wait and
    // read the exit code. The 60-second limit keeps a stuck child from hanging the run.
    ASSERT_EQ(::WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    // Only the "grandchild" branch exits with 7, and only when it saw the arguments it expects.
    EXPECT_EQ(code, 7u);
}

// What each argument must come back as when the child reads its command line.
TEST(ProgramFile, TheChildGetsEachArgumentExactlyAsGiven) {
    // The cases cover blanks, an empty argument, a tab, quotes, backslashes before quotes and at
    // the end, and non-ASCII names. CommandLineToArgvW reading each line back must give the same
    // list.
    const std::vector<std::wstring> cases[] = {
        {L"C:\\Program Files\\Velorim\\velorim-cli-draw.exe", L"plot", L"driver.cm1"},
        {L"p", L"with blank", L"", L"tab\there"},
        {L"p", L"a\"quote", L"\"", L"\"\""},
        {L"p", L"C:\\folder\\", L"C:\\folder with blank\\", L"\\\\server\\share"},
        {L"p", L"back\\\"slash", L"\\\\\"", L"ends in \\\\"},
        {L"p", L"Schläger", L"クラブ.cm1", L"골프 클럽.cm3"},
    };
    for (const std::vector<std::wstring>& arguments : cases) {
        const std::wstring line = platform::win32::commandLine(arguments);
        int count = 0;
        LPWSTR* read = ::CommandLineToArgvW(line.c_str(), &count);
        ASSERT_NE(read, nullptr);
        const std::vector<std::wstring> back(read, read + count);
        ::LocalFree(read);
        EXPECT_EQ(back, arguments) << platform::win32::utf8(line);
    }
}
#else
TEST(ProgramFile, TheProgramTakesTheProcessOverWithItsArguments) {
    // The replacement happens in a forked child so that the test process itself is not replaced.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char shell[] = "/bin/sh";
        char name[] = "sh";
        char command[] = "-c";
        // With sh -c, the first argument after the script becomes $0, so the script exits with 7
        // only if "with blank" arrived as one argument.
        char script[] = "test \"$0\" = 'with blank' && exit 7";
        char argument[] = "with blank";
        char* arguments[] = {name, command, script, argument, nullptr};
        // If replaceProcess comes back, the child falls through to _exit(1), which skips the
        // atexit handlers and buffered output copied from the parent.
        platform::replaceProcess(shell, arguments);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
}
#endif

} // namespace
