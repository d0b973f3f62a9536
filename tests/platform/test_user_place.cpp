/*
 * Tests where each user's private folder is and how local connections are tied to the current
 * user. The folder name is built from a per-user key, which is a SID on Windows and the effective
 * uid elsewhere. On Windows the folder is a name under the pipe root, and a named pipe made there
 * is checked for its name state, the user at both ends and its removal. Elsewhere the test checks
 * the fallback to TMPDIR when XDG_RUNTIME_DIR is unset, and that both ends of a socketpair are the
 * current user.
 */
#include "core/platform/local_peer.h"
#include "core/platform/private_folder.h"

#include "scratch.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "core/platform/win32_support.h"
#else
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace velorim;
using platform::FolderFault;

TEST(UserPlace, EachUserHasAPrivateFolderOfTheirOwn) {
#ifdef _WIN32
    const std::string one = "S-1-5-21-1004336348-1177238915-682003330-1001";
    const std::string two = "S-1-5-21-1004336348-1177238915-682003330-1002";
#else
    const std::string one = "1000";
    const std::string two = "1001";
#endif
    EXPECT_NE(platform::privateFolderName(one), platform::privateFolderName(two));
    // The name must contain the key itself.
    EXPECT_NE(platform::privateFolderName(one).find(one), std::string::npos);
}

#ifdef _WIN32

TEST(UserPlace, TheWindowsPipeNamespaceIsTheUsersOwn) {
    const std::string key = platform::currentUserKey();
    // A Windows user key is a SID, whose text form begins with "S-1-".
    ASSERT_EQ(key.rfind("S-1-", 0), 0u) << key;
    const platform::PrivateFolder folder = platform::userPrivateFolder();
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(folder.path, "\\\\.\\pipe\\" + platform::privateFolderName(key));
    EXPECT_EQ(platform::privateFolderFault(folder.path), FolderFault::None);
    // A SID that this process does not run as gives NotOwned, and a path that does not start at a
    // root gives NotAbsolute.
    EXPECT_EQ(platform::privateFolderFault("\\\\.\\pipe\\velorim-S-1-5-21-1-2-3-1099"),
              FolderFault::NotOwned);
    EXPECT_EQ(platform::privateFolderFault("relative"), FolderFault::NotAbsolute);
}

TEST(UserPlace, BothEndsOfTheUsersOwnPipeSeeTheSameUser) {
    // The process id keeps the pipe name apart from that of any other run of this test.
    const std::string name =
        platform::userPrivateFolder().path + "\\velorim-test-" + std::to_string(::GetCurrentProcessId());
    EXPECT_EQ(platform::socketNameState(name), platform::SocketNameState::Free);
    // FILE_FLAG_FIRST_PIPE_INSTANCE makes the creation fail if a pipe of this name already exists,
    // and PIPE_REJECT_REMOTE_CLIENTS refuses connections from other machines.
    platform::win32::Handle server(::CreateNamedPipeW(
        platform::win32::wide(name).c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, 1, 512, 512, 0, nullptr));
    ASSERT_TRUE(server.valid());
    // The state goes from Free before the pipe exists to OwnSocket once this process has made it.
    EXPECT_EQ(platform::socketNameState(name), platform::SocketNameState::OwnSocket);
    const platform::win32::Handle client(::CreateFileW(platform::win32::wide(name).c_str(),
                                                       GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                       OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(client.valid());
    ::ConnectNamedPipe(server.get(), nullptr);

    // The client has already connected, so ConnectNamedPipe reports the pipe as connected rather
    // than waiting. Handles go to peerIsCurrentUser as std::intptr_t values, like file descriptors
    // elsewhere.
    EXPECT_TRUE(platform::peerIsCurrentUser(reinterpret_cast<std::intptr_t>(server.get())));
    EXPECT_TRUE(platform::peerIsCurrentUser(reinterpret_cast<std::intptr_t>(client.get())));
    EXPECT_FALSE(platform::peerIsCurrentUser(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)));
    // reset closes the server end before removeOwnSocket is asked to remove the name.
    server.reset();
    EXPECT_TRUE(platform::removeOwnSocket(name));
}

#else

TEST(UserPlace, WithoutARuntimeFolderTheUsersOwnIsMadeInTheTemporaryFolder) {
    const velorim::test::ScratchFolder temp;
    ASSERT_TRUE(temp.valid());
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The values are copied because the getenv pointers may not stay valid once unsetenv and
    // setenv change the environment.
    const std::string savedRuntime = runtime ? runtime : "";
    const char* tmp = std::getenv("TMPDIR");
    const std::string savedTmp = tmp ? tmp : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", temp.path().c_str(), 1);

    const platform::PrivateFolder folder = platform::userPrivateFolder();

    // The environment is put back before any expectation runs, so a failing check still leaves it
    // as found for later tests.
    runtime ? ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1) : ::unsetenv("XDG_RUNTIME_DIR");
    tmp ? ::setenv("TMPDIR", savedTmp.c_str(), 1) : ::unsetenv("TMPDIR");
    EXPECT_TRUE(folder.ok());
    EXPECT_EQ(folder.path, temp / platform::privateFolderName(platform::currentUserKey()));
    // Outside Windows the user key is the effective uid written in decimal.
    EXPECT_EQ(platform::currentUserKey(), std::to_string(::geteuid()));
    EXPECT_EQ(platform::privateFolderFault(folder.path), FolderFault::None);
}

TEST(UserPlace, BothEndsOfALocalSocketSeeTheSameUser) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    EXPECT_TRUE(platform::peerIsCurrentUser(ends[0]));
    EXPECT_TRUE(platform::peerIsCurrentUser(ends[1]));
    // -1 is not a socket, so it must not count as the current user.
    EXPECT_FALSE(platform::peerIsCurrentUser(-1));
    ::close(ends[0]);
    ::close(ends[1]);
}

#endif
