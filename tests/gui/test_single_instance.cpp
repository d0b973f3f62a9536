// One window per user session: a second start hands its files to the window that
// runs and ends; that window opens them as File > Open would. Nobody else gets in
// between: not another user, not a peer that floods or stalls the window.
#include "core/documents/sheet_file.h"
#include "core/io/file_io.h"
#include "core/platform/private_folder.h"
#include "gui/sheet/sheet_document.h"
#include "gui/shell/handed_files.h"
#include "gui/shell/single_instance.h"
#include "gui/shell/start_up.h"
#include "main_window_fixture.h"
#include "support/other_user.h"
#include "support/second_start.h"
#include "support/sheet_fill.h"
#include "support/test_paths.h"
#include "support/watchdog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velorim;
using namespace velorim::test;

namespace {

// Tests the single-instance hand-over end to end. A window in this process listens through
// gui::InstanceServer, and its filesReceived signal feeds a gui::HandedFileQueue bound to the
// window. test::startAgain runs a second start that connects and hands over file names. Neighbour
// runs a helper program, optionally as another user, that plants files, folders or sockets, or
// floods or stalls the server; it reports through the lines it prints, with "ready" first.
// EnvironmentKeeper saves and restores the variables gui::instanceAddress reads, so address cases
// can change them freely. The tests check what the window opened, what the prompter was told, and
// whether the server still listens.
QString neighbourPath() {
    return QStringLiteral(VELORIM_NEIGHBOUR_PATH);
}

// A run of the neighbour program: waits (the event loop turning, so that a
// window in this process can answer it) until it says it is ready.
class Neighbour {
public:
    // The process starts at once. When `as` is given, runAsOtherUser prepares m_process before
    // start(), because QProcess settings must be made before it starts. m_started records whether
    // the run began within ten seconds, and ready() fails without it.
    explicit Neighbour(const QStringList& arguments, const OtherUser* as = nullptr) {
        // Standard output and error are kept apart, so the "ready" and "closed" lines parsed from
        // stdout never mix with the error text that errors() returns.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        if (as)
            runAsOtherUser(m_process, *as);
        m_process.start(neighbourPath(), arguments);
        m_started = m_process.waitForStarted(10000);
    }
    ~Neighbour() {
        // Only a run still going is killed, and the wait that follows keeps a neighbour holding
        // connections or a socket from outliving its case.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // True only if the process started and printed "ready\n". The predicate also stops when the
    // process exits, so a neighbour that dies early ends the wait at once. The final contains()
    // check then tells that case apart from a real ready. Output read here builds up in m_output,
    // which finished() later extends.
    bool ready() {
        return m_started && spinUntil([this] {
                   m_output += m_process.readAllStandardOutput();
                   return m_output.contains("ready\n") || m_process.state() == QProcess::NotRunning;
               }) &&
               m_output.contains("ready\n");
    }
    // Everything it printed, once it has ended.
    QByteArray finished(int ms = 30000) {
        // The wait's own result is not checked. Whatever was printed by the time limit is
        // returned, and callers judge it by how it ends.
        spinUntil([this] { return m_process.state() == QProcess::NotRunning; }, ms);
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }
    // Standard error is read as it stands at the moment of the call. The tests use it only to
    // explain a failed assertion.
    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    QProcess m_process;
    // Standard output gathered across ready() and finished(), so both the "ready" line and the
    // final line end up in it.
    QByteArray m_output;
    bool m_started = false;
};

// Fixture with a server listening at a socket in the test's temporary folder. Every received batch
// goes into the window's queue, and tests send through startAgain.
class SingleInstanceTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The test turns the event loop itself: no loop runs beneath it.
        queue = std::make_unique<gui::HandedFileQueue>(*window, prompter, 0);
        // Listen must return Listening here, or every hand-over in the test would fail; problem()
        // explains why in the failure message.
        ASSERT_EQ(server.listen(), gui::InstanceServer::Listen::Listening) << server.problem().toStdString();
        // Each filesReceived batch is added to the queue, which opens the files in the window. A
        // test that wants to see the raw batches disconnects this link.
        QObject::connect(&server, &gui::InstanceServer::filesReceived, queue.get(),
                         &gui::HandedFileQueue::add);
    }

    // Runs a second start from workingFolder, pointed at this fixture's socket and folder. It then
    // turns the event loop until the queue is empty, so the handed files are open before the test
    // looks at the window. It returns the start's exit code. `program` lets a test start through a
    // shell instead of the app itself.
    int startAgain(const QStringList& arguments, const QString& workingFolder,
                   const QString& program = appPath()) {
        const int code = test::startAgain(arguments, workingFolder, socketPath, folder.path(), program);
        spinUntil([this] { return queue->isEmpty(); });
        return code;
    }

    // The socket lives in the test's own folder, private like the user's runtime folder.
    const QString socketPath = folder.filePath(QStringLiteral("instance"));
    // Declared after socketPath because members are initialised in declaration order; the other
    // way round, the server would be built from a not-yet-constructed string.
    gui::InstanceServer server{socketPath};
    // Made in SetUp, after the base SetUp, because the queue needs *window.
    std::unique_ptr<gui::HandedFileQueue> queue;
};

// Sets environment variables for a test and puts them back as they were.
class EnvironmentKeeper {
public:
    // Records, for each name, whether it is set and its value. The separate flag keeps a variable
    // set to an empty value apart from one that is not set at all.
    explicit EnvironmentKeeper(std::initializer_list<const char*> names) {
        for (const char* name : names)
            m_kept.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    // Each variable that was set gets its old value back, and each that was not set is unset
    // again, undoing whatever the test changed in between.
    ~EnvironmentKeeper() {
        for (const Kept& kept : std::as_const(m_kept)) {
            if (kept.set)
                qputenv(kept.name, kept.value);
            else
                qunsetenv(kept.name);
        }
    }

private:
    struct Kept {
        // Only the pointer is kept, so each name must outlive the keeper; every caller here passes
        // a string literal.
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Kept> m_kept;
};

} // namespace

// Writes a length sheet into the fixture folder and hands over only its bare name. The window must
// resolve that name against the start's working folder, open it on the matching tab and show 2870
// as "2870.00".
TEST_F(SingleInstanceTest, ASecondStartHandsItsFileToTheRunningWindowAndEnds) {
    Worksheet source(SheetKind::MoiMatchingByLength);
    fillRow(source, 1, {"5", "2870"});
    ASSERT_TRUE(WriteSheetFile(source, folder.filePath("irons.cm2")).ok);
    // A name relative to where the second start was made.
    EXPECT_EQ(startAgain({QStringLiteral("irons.cm2")}, folder.path()), 0);
    EXPECT_EQ(window->currentKind(), SheetKind::MoiMatchingByLength);
    EXPECT_EQ(window->document(SheetKind::MoiMatchingByLength).filePath(), folder.filePath("irons.cm2"));
    EXPECT_EQ(window->sheet(SheetKind::MoiMatchingByLength).cellText(LengthCol::ClubMoi, 1), "2870.00");
    // No message means the open raised no prompt of any kind.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('|').toStdString();
}

// A file name whose bytes are not valid UTF-8 must reach the window unchanged by two routes:
// handed over by a second start, and named on the window's own command line.
TEST_F(SingleInstanceTest, ARelativeNameThatIsNotUtf8KeepsItsBytes) {
    // The raw bytes are kept as a QByteArray. pathFromNative turns them into the QString form that
    // the file functions take.
    const QByteArray name("n\xff\xfe.cm1");
    const QString path = folder.path() + u'/' + pathFromNative(name);
    Worksheet source(SheetKind::AssembledClubMoi);
    fillRow(source, 1, {"7i"});
    ASSERT_TRUE(WriteSheetFile(source, path).ok);

    // Handed over by a start in that folder: the shell passes the bytes as they are.
    EXPECT_EQ(startAgain({QStringLiteral("-c"),
                          QStringLiteral("exec \"$VELORIM_APP\" \"$(printf 'n\\377\\376.cm1')\"")},
                         folder.path(), QStringLiteral("/bin/sh")),
              0);
    EXPECT_EQ(window->document(SheetKind::AssembledClubMoi).filePath(), path);
    // Besides the QString match, the native bytes of the opened path must equal the folder's bytes
    // plus the original name, byte for byte.
    EXPECT_EQ(nativePath(window->document(SheetKind::AssembledClubMoi).filePath()),
              QFile::encodeName(folder.path()) + '/' + name);

    // Named on the window's own command line, from that folder.
    prompter.answers = {true};
    window->documents().New(SheetKind::AssembledClubMoi);
    // Cleared so that the check below counts only messages raised by openFiles.
    prompter.messages.clear();
    const QString before = QDir::currentPath();
    // openFiles resolves relative names against the process's current folder. The folder is
    // switched just for the call and put back at once, so later tests are not affected.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    gui::openFiles(*window, {pathFromNative(name)});
    QDir::setCurrent(before);
    EXPECT_EQ(window->document(SheetKind::AssembledClubMoi).filePath(), path);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('|').toStdString();
    ::unlink(nativePath(path).constData()); // a name QTemporaryDir cannot remove
}

// Unsaved typing on the assembled tab makes the handed file meet the same save question as Open.
// Answering Cancel must leave the typed header in place and open nothing.
TEST_F(SingleInstanceTest, HandedFilesAskAboutUnsavedChangesAsOpenDoes) {
    Worksheet source(SheetKind::AssembledClubMoi);
    fillRow(source, 1, {"7i"});
    ASSERT_TRUE(WriteSheetFile(source, folder.filePath("woods.cm1")).ok);
    typeInto("tab0ClubSet", "typed");
    QCoreApplication::processEvents();
    prompter.saveAnswers = {SaveChoice::Cancel};
    EXPECT_EQ(startAgain({folder.filePath("woods.cm1")}, folder.path()), 0);
    // Exactly one prompt is expected, the save question; Cancel must not lead to any message after
    // it.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.first().contains("has changes that are not saved"));
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).header().clubSet, "typed");
}

// Two of the three names do not exist. The window must list both, as absolute paths, in the order
// given and joined by a newline, in the details of a single "File not found!" message. The
// existing middle file still opens.
TEST_F(SingleInstanceTest, MissingFilesAreNamedInOneMessageAndTheOthersOpen) {
    Worksheet source(SheetKind::ComponentMoiMatching);
    fillRow(source, 1, {"3w"});
    ASSERT_TRUE(WriteSheetFile(source, folder.filePath("woods.cm3")).ok);
    EXPECT_EQ(
        startAgain({QStringLiteral("gone.cm1"), QStringLiteral("woods.cm3"), QStringLiteral("lost.cm2")},
                   folder.path()),
        0);
    ASSERT_EQ(prompter.messages.size(), 1) << prompter.messages.join('|').toStdString();
    EXPECT_EQ(prompter.messages.first(), "File not found!");
    EXPECT_EQ(prompter.details.first(), folder.filePath("gone.cm1") + u'\n' + folder.filePath("lost.cm2"));
    EXPECT_EQ(window->document(SheetKind::ComponentMoiMatching).filePath(), folder.filePath("woods.cm3"));
}

// There are 3 × kMaxRequestFiles + 5 names, each over 200 characters, so one request cannot carry
// them all. The start must split them into at least four batches, none longer than
// kMaxRequestFiles.
TEST_F(SingleInstanceTest, ManyFilesTravelInSeveralRequestsAndAllArrive) {
    QSignalSpy received(&server, &gui::InstanceServer::filesReceived);
    // The queue is disconnected so the spy sees the raw batches, and no open is tried for these
    // files, which do not exist.
    QObject::disconnect(&server, nullptr, queue.get(), nullptr);
    QStringList names;
    for (int i = 0; i < 3 * gui::kMaxRequestFiles + 5; ++i)
        names.append(QStringLiteral("club-%1-%2.cm1").arg(i).arg(QString(200, u'x')));
    EXPECT_EQ(startAgain(names, folder.path()), 0);
    QStringList arrived;
    // Batches are joined in arrival order. The total count, plus the first and last names resolved
    // to absolute paths, shows that nothing was lost and the ends kept their order.
    for (const QList<QVariant>& request : std::as_const(received)) {
        EXPECT_LE(request.first().toStringList().size(), gui::kMaxRequestFiles);
        arrived += request.first().toStringList();
    }
    ASSERT_EQ(arrived.size(), names.size());
    EXPECT_EQ(arrived.first(), folder.filePath(names.first()));
    EXPECT_EQ(arrived.last(), folder.filePath(names.last()));
}

// With no server at the path, handFilesToRunningWindow returns false and nothing is handed over. A
// second server at a live socket reports AnotherWindow and leaves the first one listening.
TEST(SingleInstance, NoWindowRunningMeansNoHandOverAndAnAnsweringOneKeepsItsName) {
    QTemporaryDir folder;
    const QString socketPath = folder.filePath(QStringLiteral("instance"));
    EXPECT_FALSE(gui::handFilesToRunningWindow({QStringLiteral("a.cm1")}, socketPath));
    gui::InstanceServer first(socketPath);
    ASSERT_EQ(first.listen(), gui::InstanceServer::Listen::Listening);
    gui::InstanceServer second(socketPath);
    EXPECT_EQ(second.listen(), gui::InstanceServer::Listen::AnotherWindow);
    EXPECT_TRUE(first.isListening());
}

// Only a dead socket of this user may be replaced. A file, folder or link at the name is left
// alone and reported as Unusable.
TEST(SingleInstance, WhatIsLeftAtTheNameIsTakenOverOnlyWhenItIsTheUsersOwnDeadSocket) {
    QTemporaryDir folder;
    const QString socketPath = folder.filePath(QStringLiteral("instance"));
    {
        // A window that ended without cleaning up leaves its socket behind.
        gui::InstanceServer crashed(socketPath);
        ASSERT_EQ(crashed.listen(), gui::InstanceServer::Listen::Listening);
        // The socket is renamed away before the server is destroyed, so its cleanup cannot remove
        // it. Renamed back, it is a socket nobody listens on, like the one a crash leaves.
        ASSERT_EQ(::rename(QFile::encodeName(socketPath).constData(),
                           QFile::encodeName(socketPath + QStringLiteral(".kept")).constData()),
                  0);
    }
    ASSERT_EQ(::rename(QFile::encodeName(socketPath + QStringLiteral(".kept")).constData(),
                       QFile::encodeName(socketPath).constData()),
              0);
    // Must take over the dead socket and listen on it.
    gui::InstanceServer next(socketPath);
    EXPECT_EQ(next.listen(), gui::InstanceServer::Listen::Listening) << next.problem().toStdString();

    struct Case {
        const char* what;
        std::function<bool(const QString&)> plant;
    };
    // Each case plants something that is not a socket, at a path of its own.
    const Case cases[] = {
        {"a plain file", [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"a link", [](const QString& path) { return QFile::link(QStringLiteral("/tmp"), path); }},
    };
    for (const Case& c : cases) {
        // The path comes from the case name with spaces turned into dashes, e.g. "a plain file"
        // becomes "a-plain-file".
        const QString path = folder.filePath(QString::fromLatin1(c.what).replace(u' ', u'-'));
        ASSERT_TRUE(c.plant(path)) << c.what;
        gui::InstanceServer server(path);
        EXPECT_EQ(server.listen(), gui::InstanceServer::Listen::Unusable) << c.what;
        EXPECT_EQ(server.problem(),
                  QStringLiteral("Later starts of Velorim open windows of their own: something else has the "
                                 "name of its socket, %1.")
                      .arg(path))
            << c.what;
        // exists() follows the link to its target, so isSymLink() is also accepted; either way the
        // planted thing must still be there.
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << c.what << ": left alone";
        // A start must not try to send to anything planted either.
        EXPECT_FALSE(gui::handFilesToRunningWindow({QStringLiteral("/tmp/a.cm1")}, path)) << c.what;
    }
}

// A socket folder with mode 0755 lets other users list and enter it. Listening there is refused,
// with a message that names the folder.
TEST(SingleInstance, TheSocketsFolderMustBeTheUsersOwnAndPrivate) {
    QTemporaryDir base;
    ASSERT_TRUE(QDir(base.path()).mkdir(QStringLiteral("open")));
    const QString open = base.filePath(QStringLiteral("open"));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    gui::InstanceServer server(open + QStringLiteral("/instance"));
    EXPECT_EQ(server.listen(), gui::InstanceServer::Listen::Unusable);
    EXPECT_EQ(server.problem(),
              QStringLiteral(
                  "Later starts of Velorim open windows of their own: other users may open the folder %1.")
                  .arg(open));

    // The address: $XDG_RUNTIME_DIR where it is private, else a private folder made in $TMPDIR.
    const EnvironmentKeeper kept{"XDG_RUNTIME_DIR", "TMPDIR", "VELORIM_INSTANCE"};
    // Unset so that only the other two variables decide the address.
    qunsetenv("VELORIM_INSTANCE");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open));
    qputenv("TMPDIR", QFile::encodeName(base.path()));
    // XDG_RUNTIME_DIR points at the 0755 folder, so instanceAddress must pass it over for
    // runtime-velorim-<uid>, a folder it makes under TMPDIR. privateFolderFault returning None
    // shows that the new folder came out private.
    const gui::InstanceAddress address = gui::instanceAddress();
    EXPECT_EQ(
        address.socketPath,
        base.filePath(QStringLiteral("runtime-velorim-%1/velorim-instance").arg(platform::currentUserId())));
    EXPECT_EQ(
        platform::privateFolderFault(QFile::encodeName(QFileInfo(address.socketPath).path()).toStdString()),
        platform::FolderFault::None);
    // base is a QTemporaryDir, which is created with mode 0700, so this time the runtime folder is
    // used directly.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base.path()));
    EXPECT_EQ(gui::instanceAddress().socketPath, base.filePath(QStringLiteral("velorim-instance")));
}

// A peer of the same user that sends what no start sends, or nothing: the
// window drops it, stays responsive and goes on serving.
TEST_F(SingleInstanceTest, WhatNoStartSendsIsDroppedAndTheWindowGoesOnServing) {
    // Bounds the whole run of seven cases, each of which may wait up to 60 seconds for its
    // neighbour to finish.
    const Watchdog watchdog("hostile requests", std::chrono::seconds(240));
    struct Case {
        const char* what;
        QStringList arguments;
        QByteArray expected; // what the neighbour saw at the end
    };
    // Each neighbour connects and misbehaves in its own way. Its last printed line must show that
    // the window closed its connections; the hold cases also print how many were closed.
    const Case cases[] = {
        {"a name of 2 MB", {"send", socketPath, "oversized"}, "closed\n"},
        {"257 files", {"send", socketPath, "too-many"}, "closed\n"},
        {"a count of four billion", {"send", socketPath, "huge-count"}, "closed\n"},
        {"junk", {"send", socketPath, "junk"}, "closed\n"},
        {"a request that trickles in for ever", {"send", socketPath, "trickle"}, "closed\n"},
        {"an idle connection", {"hold", socketPath, "1", "20"}, "closed 1\n"},
        {"1,100 idle connections", {"hold", socketPath, "1100", "30"}, "closed 1100\n"},
    };
    // The event loop's pulse while the neighbours do their worst.
    QElapsedTimer sinceTick;
    // Each 10 ms tick records the time since the previous tick. The largest gap is the longest
    // block of the event loop during a case, and it must stay under 2000 ms.
    qint64 longestGap = 0;
    QTimer pulse;
    QObject::connect(&pulse, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    for (const Case& c : cases) {
        Neighbour neighbour(c.arguments);
        // Reset for each case before waiting for the neighbour, so one case's gaps never count
        // against the next.
        sinceTick.start();
        longestGap = 0;
        pulse.start(10);
        ASSERT_TRUE(neighbour.ready()) << c.what << neighbour.errors().toStdString();
        // A timer round trip while the neighbour is at it; the best of a few, so
        // that a machine busy with other tests does not count against the window.
        qint64 roundTrip = std::numeric_limits<qint64>::max();
        // Up to five tries, stopping early once a round trip is under 100 ms; the smallest one is
        // kept.
        for (int attempt = 0; attempt < 5 && roundTrip >= 100; ++attempt) {
            QElapsedTimer sent;
            sent.start();
            bool fired = false;
            // A zero-time single shot runs on a later pass of the event loop, so its delay
            // measures how long the neighbour's traffic holds the loop up.
            QTimer::singleShot(0, [&fired] { fired = true; });
            spinUntil([&fired] { return fired; });
            roundTrip = std::min(roundTrip, sent.elapsed());
        }
        EXPECT_LT(roundTrip, 100) << c.what;
        // Allows up to 60 s for the neighbour to end and print its final line.
        const QByteArray seen = neighbour.finished(60000);
        pulse.stop();
        EXPECT_TRUE(seen.endsWith(c.expected)) << c.what << ": " << seen.toStdString();
        EXPECT_LT(longestGap, 2000) << c.what; // never stalled
        // After each case the server must still be listening, not merely leave the loop
        // responsive.
        EXPECT_TRUE(server.isListening()) << c.what;
    }
    // Dropped requests must not reach the user as any message.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('|').toStdString();

    // And a start with a file is still served.
    Worksheet source(SheetKind::AssembledClubMoi);
    fillRow(source, 1, {"7i"});
    ASSERT_TRUE(WriteSheetFile(source, folder.filePath("after.cm1")).ok);
    // After all those cases, an ordinary start is still served.
    EXPECT_EQ(startAgain({QStringLiteral("after.cm1")}, folder.path()), 0);
    EXPECT_EQ(window->document(SheetKind::AssembledClubMoi).filePath(), folder.filePath("after.cm1"));
}

// Starves the process of file handles so that accepting a connection fails, and Qt's server stops
// listening. The window's server must then start listening again by itself and serve a start.
TEST_F(SingleInstanceTest, AcceptFailingDoesNotEndTheServer) {
    // No file handle left to take a connection with: Qt's server closes itself.
    Neighbour neighbour({QStringLiteral("hold"), socketPath, QStringLiteral("40"), QStringLiteral("3")});
    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
    const int inUse = static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
    rlimit tight = kept;
    // The limit is set two above the descriptors open now, so the neighbour's 40 connections
    // exhaust it almost at once.
    tight.rlim_cur = static_cast<rlim_t>(inUse + 2);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    const bool heldAll = neighbour.ready();
    // isListening turning false shows that accepting failed and the server closed.
    const bool closed = spinUntil([this] { return !server.isListening(); }, 5000);
    // The limit is put back before any ASSERT can return, so a failure does not leave the process
    // starved for later tests.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &kept), 0);
    ASSERT_TRUE(heldAll) << neighbour.errors().toStdString();
    ASSERT_TRUE(closed) << "accepting never failed";
    neighbour.finished();

    // Within 10 s the server must be listening again, with no help from the test.
    EXPECT_TRUE(spinUntil([this] { return server.isListening(); }, 10000));
    Worksheet source(SheetKind::AssembledClubMoi);
    fillRow(source, 1, {"7i"});
    ASSERT_TRUE(WriteSheetFile(source, folder.filePath("later.cm1")).ok);
    EXPECT_EQ(startAgain({QStringLiteral("later.cm1")}, folder.path()), 0);
    EXPECT_EQ(window->document(SheetKind::AssembledClubMoi).filePath(), folder.filePath("later.cm1"));
}

namespace {

// Another user of the machine who has got at the places a start looks in first.
class OtherUserTest : public ::testing::Test {
protected:
    // Skips the test when there is no second user. Otherwise base is made 0755 with a shared
    // folder inside it, and TMPDIR points there while XDG_RUNTIME_DIR and VELORIM_INSTANCE are
    // unset. instanceAddress therefore falls back to the shared folder.
    void SetUp() override {
        QString whyNot;
        other = otherUser(&whyNot);
        if (!other)
            GTEST_SKIP() << "no second user: " << whyNot.toStdString();
        // A shared temporary folder as /tmp is: everyone may write, only owners remove.
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(base.path()).mkdir(QStringLiteral("shared")));
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        // Created only after the skip check, and restored when the fixture is destroyed.
        kept = std::make_unique<EnvironmentKeeper>(
            std::initializer_list<const char*>{"XDG_RUNTIME_DIR", "TMPDIR", "VELORIM_INSTANCE"});
        qunsetenv("VELORIM_INSTANCE");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(shared));
    }

    // Where a start of this user looks when the session names no runtime folder.
    QString fallbackFolder() const {
        return shared + QStringLiteral("/runtime-velorim-%1").arg(platform::currentUserId());
    }

    std::optional<OtherUser> other;
    // shared and log are built with base.filePath, so base must be declared before them.
    QTemporaryDir base;
    const QString shared = base.filePath(QStringLiteral("shared"));
    const QString log = shared + QStringLiteral("/neighbour.log");
    std::unique_ptr<EnvironmentKeeper> kept;
};

} // namespace

// In each case the other user plants something where this user's start would look. Neither a
// hand-over nor a server may use it, and the other user's log must stay absent, showing that
// nothing reached it.
TEST_F(OtherUserTest, NothingAnotherUserPlantsCatchesOrBlocksTheWindow) {
    const Watchdog watchdog("another user's traps", std::chrono::seconds(120));
    struct Case {
        const char* what;
        // Steps of the other user, the last of which may keep running.
        QList<QStringList> plant;
        bool runtimeIsShared; // $XDG_RUNTIME_DIR names the shared folder itself
    };
    const QString folder = fallbackFolder();
    const QString socket = folder + QStringLiteral("/velorim-instance");
    const QString sharedSocket = shared + QStringLiteral("/velorim-instance");
    const Case cases[] = {
        {"an answering socket in a folder made first",
         {{"dir", folder, "777"}, {"listen", socket, "answer", log}},
         false},
        {"a silent socket in a folder made first",
         {{"dir", folder, "700"}, {"listen", socket, "silent", log}},
         false},
        {"a plain file where the folder goes", {{"file", folder}}, false},
        {"an open folder made first", {{"dir", folder, "777"}}, false},
        {"an answering socket in a shared runtime folder", {{"listen", sharedSocket, "answer", log}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<Neighbour>> steps;
        for (const QStringList& step : c.plant) {
            // Each step runs as the other user and must print "ready" before the next one starts.
            // A listener as the last step keeps running until steps is cleared.
            steps.push_back(std::make_unique<Neighbour>(step, &*other));
            ASSERT_TRUE(steps.back()->ready()) << steps.back()->errors().toStdString();
        }
        if (c.runtimeIsShared)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared));

        // The start sends nothing there, and its window has its own place to listen
        // or says in the status bar that it has none.
        const gui::InstanceAddress address = gui::instanceAddress();
        // When no address is given, the fallback socket is tried too, so a start that sent there
        // anyway would be caught.
        EXPECT_FALSE(
            gui::handFilesToRunningWindow({QStringLiteral("/home/alice/private-club.cm1")},
                                          address.socketPath.isEmpty() ? socket : address.socketPath));
        if (c.runtimeIsShared) {
            // A runtime folder open to all is passed over for a private one.
            EXPECT_TRUE(address.socketPath.startsWith(folder + u'/')) << address.socketPath.toStdString();
            gui::InstanceServer server(address.socketPath);
            EXPECT_EQ(server.listen(), gui::InstanceServer::Listen::Listening)
                << server.problem().toStdString();
        } else {
            // In the other cases the fallback folder is taken or open, so no address is given and
            // the problem starts with the text the status bar shows.
            EXPECT_TRUE(address.socketPath.isEmpty()) << address.socketPath.toStdString();
            EXPECT_TRUE(address.problem.startsWith(
                QStringLiteral("Later starts of Velorim open windows of their own: ")))
                << address.problem.toStdString();
            EXPECT_FALSE(
                gui::handFilesToRunningWindow({QStringLiteral("/home/alice/private-club.cm1")}, socket));
            gui::InstanceServer server(socket);
            EXPECT_EQ(server.listen(), gui::InstanceServer::Listen::Unusable);
        }
        // The log would exist only if the other user's listener had heard something.
        EXPECT_FALSE(QFile::exists(log)) << "the other user heard: " << QFile(log).fileName().toStdString();

        // Cleared for the next case, as the other user would.
        steps.clear();
        QProcess clean;
        runAsOtherUser(clean, *other);
        // Removal runs as the other user, who owns what was planted; the sticky bit on shared
        // stops this user from deleting it.
        clean.start(QStringLiteral("/bin/rm"), {QStringLiteral("-rf"), folder, sharedSocket, log});
        clean.waitForFinished();
        QDir(folder).removeRecursively(); // this user's own private folder, from the shared case
        // Unset again so the next case starts with no runtime folder.
        qunsetenv("XDG_RUNTIME_DIR");
    }
}

// Runs the real program while the other user has already made this user's fallback folder and an
// answering socket in it. The program must open its own window, so it is still running after 4 s,
// and the listener's log must not appear.
TEST_F(OtherUserTest, TheProgramOpensItsOwnWindowPastAnAnsweringSocketAndSendsNothing) {
    const Watchdog watchdog("the program past another user's socket", std::chrono::seconds(120));
    const QString folder = fallbackFolder();
    Neighbour made({QStringLiteral("dir"), folder, QStringLiteral("777")}, &*other);
    ASSERT_TRUE(made.ready());
    Neighbour listening({QStringLiteral("listen"), folder + QStringLiteral("/velorim-instance"),
                         QStringLiteral("answer"), log},
                        &*other);
    ASSERT_TRUE(listening.ready()) << listening.errors().toStdString();

    QProcess victim;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform, no runtime folder and the shared TMPDIR make the program take the
    // fallback folder. HOME and XDG_CONFIG_HOME keep its settings inside base.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("VELORIM_INSTANCE"));
    environment.insert(QStringLiteral("TMPDIR"), shared);
    environment.insert(QStringLiteral("HOME"), base.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), base.filePath(QStringLiteral("config")));
    victim.setProcessEnvironment(environment);
    victim.start(appPath(), {base.filePath(QStringLiteral("private-club.cm1"))});
    ASSERT_TRUE(victim.waitForStarted());
    // A start that handed its file over would have ended by now.
    EXPECT_FALSE(victim.waitForFinished(4000)) << "exit code " << victim.exitCode();
    // The window does not end by itself, so it is killed once the check is done.
    victim.kill();
    victim.waitForFinished();
    EXPECT_FALSE(QFile::exists(log)) << "the other user heard from the program";

    QProcess clean;
    runAsOtherUser(clean, *other);
    clean.start(QStringLiteral("/bin/rm"), {QStringLiteral("-rf"), folder, log});
    clean.waitForFinished();
}

// A server at a name taken by a folder is Unusable. Its problem text, shown as a status note, must
// stay on the summary line when a file is opened, and come back after a calculation's own line is
// left behind.
TEST_F(SingleInstanceTest, TheStatusBarSaysWhyLaterStartsOpenWindowsOfTheirOwn) {
    const QString taken = folder.filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir().mkdir(taken));
    gui::InstanceServer blocked(taken);
    ASSERT_EQ(blocked.listen(), gui::InstanceServer::Listen::Unusable);
    window->showStatusNote(blocked.problem());
    auto* line = child<QLabel>("lblCalculationSummary");
    EXPECT_EQ(line->text(), blocked.problem());

    // Opening a file on another tab, as a start with files does, keeps it said.
    Worksheet source(SheetKind::AssembledClubMoi);
    fillRow(source, 1, {"7", "2750", "45", "0"});
    source.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    ASSERT_TRUE(WriteSheetFile(source, folder.filePath("woods.cm1")).ok);
    showTab(SheetKind::ComponentMoiMatching);
    gui::openFiles(*window, {folder.filePath("woods.cm1")});
    EXPECT_EQ(line->text(), blocked.problem());

    // A calculation's line takes its place on its tab; the note comes back elsewhere.
    child<QPushButton>("Command1")->click();
    EXPECT_EQ(line->text(), QStringLiteral("The club matched."));
    showTab(SheetKind::MoiMatchingByLength);
    EXPECT_EQ(line->text(), blocked.problem());
}
