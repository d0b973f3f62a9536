// The list of files opened or saved last, as the settings store keeps it, and the
// document commands that feed it.
#include "core/settings/recent_files.h"

#include "core/documents/document_controller.h"
#include "core/documents/sheet_file.h"
#include "core/model/worksheet.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/sheet_documents.h"
#include "support/qt_printers.h"
#include "support/watchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

using namespace velorim;
using velorim::test::FakeFileDialogs;
using velorim::test::FakePrompter;
using velorim::test::Watchdog;

namespace {

// Application and section names under which the store keeps LastPath and the RecentFileN entries.
const QString kApp = QStringLiteral("BrightKeel");
const QString kSection = QStringLiteral("Q583916");

// Each test gets a fresh temporary folder, a settings store rooted at its 'settings' subfolder and
// a RecentFiles list over that store. Members are built in declaration order, so dir must stay
// ahead of store and recent.
class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("settings"))};
    RecentFiles recent{store};
};

} // namespace

// add puts a path at the head of the list, and the three adds read back newest first.
TEST_F(RecentFilesTest, StartsEmptyAndPutsTheLatestFirst) {
    EXPECT_TRUE(recent.paths().isEmpty());
    ASSERT_TRUE(recent.add(file("a.cm1")).ok);
    ASSERT_TRUE(recent.add(file("b.cm2")).ok);
    ASSERT_TRUE(recent.add(file("c.cm3")).ok);
    EXPECT_EQ(recent.paths(), (QStringList{file("c.cm3"), file("b.cm2"), file("a.cm1")}));

    // Using a file again moves it to the top instead of listing it twice.
    ASSERT_TRUE(recent.add(file("a.cm1")).ok);
    EXPECT_EQ(recent.paths(), (QStringList{file("a.cm1"), file("c.cm3"), file("b.cm2")}));
}

// After ten adds the list holds f10 down to f3: once eight are listed, each new add drops the
// oldest off the end.
TEST_F(RecentFilesTest, KeepsTheEightLatest) {
    for (int n = 1; n <= 10; ++n)
        ASSERT_TRUE(recent.add(file(QStringLiteral("f%1.cm1").arg(n))).ok);
    QStringList expected;
    for (int n = 10; n >= 3; --n)
        expected.append(file(QStringLiteral("f%1.cm1").arg(n)));
    EXPECT_EQ(recent.paths(), expected);
    EXPECT_EQ(RecentFiles::kMaxFiles, 8);
}

// A second store on the same folder reads the same list, so it lives in the file rather than in
// the object. RecentFile1 holds the latest entry, and LastPath sits in the same section untouched.
TEST_F(RecentFilesTest, LivesBesideLastPathAndSurvivesANewStore) {
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), dir.path()).ok);
    ASSERT_TRUE(recent.add(file("a.cm1")).ok);
    ASSERT_TRUE(recent.add(file("b.cm2")).ok);

    const SettingsStore again(dir.filePath(QStringLiteral("settings")));
    EXPECT_EQ(RecentFiles(again).paths(), (QStringList{file("b.cm2"), file("a.cm1")}));
    EXPECT_EQ(again.ReadSetting(kApp, kSection, QStringLiteral("RecentFile1"), QString()).value,
              file("b.cm2"));
    EXPECT_EQ(again.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).value, dir.path());
}

// add resolves a relative name against the current folder and cleans it, so 'sub/../here.cm2' is
// stored as the absolute path of here.cm2. The working folder is restored before any assertion can
// end the test early.
TEST_F(RecentFilesTest, RelativeNamesAreStoredAsFullPaths) {
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const SettingsResult added = recent.add(QStringLiteral("sub/../here.cm2"));
    QDir::setCurrent(saved);
    ASSERT_TRUE(added.ok);
    EXPECT_EQ(recent.paths(), QStringList{QDir(dir.path()).absoluteFilePath(QStringLiteral("here.cm2"))});
}

// clear removes only the recent entries; other keys in the same section keep their values.
TEST_F(RecentFilesTest, ClearEmptiesTheListButNotLastPath) {
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), dir.path()).ok);
    ASSERT_TRUE(recent.add(file("a.cm1")).ok);
    ASSERT_TRUE(recent.clear().ok);
    EXPECT_TRUE(recent.paths().isEmpty());
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).value, dir.path());
}

// paths() keeps only entries whose suffix is a worksheet type, compared without regard to case, so
// '.CM3' passes. A '.txt' path and an empty entry are dropped when the list is read.
TEST_F(RecentFilesTest, EntriesOfNoWorksheetTypeAreSkipped) {
    // As a hand-edited settings file could leave them.
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("RecentFile1"), file("notes.txt")).ok);
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("RecentFile2"), QString()).ok);
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("RecentFile3"), file("ok.CM3")).ok);
    EXPECT_EQ(recent.paths(), QStringList{file("ok.CM3")});
}

// add reports the store's failure through its result's ok and message, and paths() then reads as
// an empty list rather than failing.
TEST_F(RecentFilesTest, AStoreThatCannotBeWrittenIsReported) {
    // A plain file where the store's folder should be.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SettingsStore blocked(dir.filePath(QStringLiteral("blocked")));
    const RecentFiles list(blocked);
    const SettingsResult added = list.add(file("a.cm1"));
    EXPECT_FALSE(added.ok);
    EXPECT_EQ(added.message, QStringLiteral("Could not open/create registry section"));
    EXPECT_TRUE(list.paths().isEmpty());
}

// The document commands report each file they opened or saved, and only those.
class FileUsedTest : public RecentFilesTest {
protected:
    // Each report is recorded as the sheet's tab index plus the path relative to the test folder,
    // for example '1 b.cm2' for MoiMatchingByLength. This keeps the expected lists short.
    void SetUp() override {
        RecentFilesTest::SetUp();
        controller.setFileUsedHandler([this](SheetKind kind, const QString& path) {
            used.append(
                QStringLiteral("%1 %2").arg(tabIndex(kind)).arg(QDir(dir.path()).relativeFilePath(path)));
        });
    }
    // Writes a real sheet file of the given kind with cell (1, 1) set to '5', so a later open can
    // be checked by that cell.
    void makeFile(SheetKind kind, const QString& name) {
        Worksheet source(kind);
        source.setCellText(1, 1, QStringLiteral("5"));
        ASSERT_TRUE(WriteSheetFile(source, file(name)).ok);
    }

    velorim::test::SheetDocuments sheets;
    FakeFileDialogs dialogs;
    FakePrompter prompter;
    // The controller shares the fixture's store, so what it writes lands in the same file the
    // tests read back.
    DocumentController controller{sheets.all(), dialogs, prompter, store, dir.path()};
    QStringList used;
};

// Each of the four calls reports once, in call order: Open through the dialog, Save to the same
// path, Save As to copy.cm2, and OpenPath of that copy. No message is shown.
TEST_F(FileUsedTest, OpenSaveAndSaveAsReportTheirFile) {
    makeFile(SheetKind::MoiMatchingByLength, QStringLiteral("b.cm2"));
    dialogs.results.append(FakeFileDialogs::chosen(file("b.cm2")));
    controller.Open(SheetKind::MoiMatchingByLength);
    controller.SaveSheet(SheetKind::MoiMatchingByLength);
    dialogs.results.append(FakeFileDialogs::chosen(file("copy.cm2")));
    controller.SaveSheetAs(SheetKind::MoiMatchingByLength);
    EXPECT_TRUE(controller.OpenPath(SheetKind::MoiMatchingByLength, file("copy.cm2")));
    EXPECT_EQ(used, (QStringList{"1 b.cm2", "1 b.cm2", "1 copy.cm2", "1 copy.cm2"}));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// None of these calls reports a file: OpenPath with another sheet's file, a file too short to be a
// sheet, a missing file, Save As to a name of the wrong type, Save As into a missing folder, and a
// cancelled Open.
TEST_F(FileUsedTest, RefusalsAndFailuresReportNothing) {
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("a.cm1"));
    QFile broken(file("broken.cm1"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("short");
    broken.close();

    EXPECT_FALSE(controller.OpenPath(SheetKind::MoiMatchingByLength, file("a.cm1")));
    EXPECT_FALSE(controller.OpenPath(SheetKind::AssembledClubMoi, file("broken.cm1")));
    EXPECT_FALSE(controller.OpenPath(SheetKind::AssembledClubMoi, file("missing.cm1")));
    dialogs.results.append(FakeFileDialogs::chosen(file("wrong.cm2")));
    controller.SaveSheetAs(SheetKind::AssembledClubMoi);
    // Nowhere to write: the folder does not exist.
    dialogs.results.append(FakeFileDialogs::chosen(file("no/such/folder/x.cm1")));
    controller.SaveSheetAs(SheetKind::AssembledClubMoi);
    controller.Open(SheetKind::AssembledClubMoi); // cancelled

    EXPECT_TRUE(used.isEmpty());
    // The six calls leave five messages, and the first four are checked by their exact text.
    ASSERT_EQ(prompter.messages.size(), 5);
    EXPECT_EQ(prompter.messages.mid(0, 4),
              (QStringList{"The file type is not correct!", "File Type not Supported", "File not found!",
                           "The file type is not support!"}));
}

// OpenPath loads the file into the sheet and sets its name, path and window title, keeping the
// name's upper case.
TEST_F(FileUsedTest, OpenPathIsOpenWithoutTheDialog) {
    makeFile(SheetKind::ComponentMoiMatching, QStringLiteral("C.CM3"));
    EXPECT_TRUE(controller.OpenPath(SheetKind::ComponentMoiMatching, file("C.CM3")));
    EXPECT_EQ(sheets.sheet(SheetKind::ComponentMoiMatching).cellText(1, 1), QStringLiteral("5"));
    EXPECT_EQ(controller.fileName(SheetKind::ComponentMoiMatching), QStringLiteral("C.CM3"));
    EXPECT_EQ(controller.filePath(SheetKind::ComponentMoiMatching), file("C.CM3"));
    EXPECT_EQ(controller.windowTitle(SheetKind::ComponentMoiMatching), QStringLiteral("Velorim - C.CM3"));
    // No dialog, so no folder to remember.
    EXPECT_TRUE(dialogs.openRequests.isEmpty());
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("<none>")).value,
              QStringLiteral("<none>"));
}

namespace {

// Each child adds half the list's capacity, so the two together fill it exactly and nothing falls
// off. Any entry missing at the end was therefore lost while the two wrote at once.
constexpr int kFilesPerProgram = RecentFiles::kMaxFiles / 2;

// Gives a distinct path per program and number, for example '/clubs/p0-3.cm1'. Only the text is
// stored, so the folder need not exist.
QString programFile(const QString& program, int n) {
    return QStringLiteral("/clubs/%1-%2.cm1").arg(program).arg(n);
}

} // namespace

// The child of TwoProgramsAddingAtOnceLoseNothing: once told to go, adds its
// files to the list one after the other.
TEST(RecentFilesChild, DISABLED_AddsItsFiles) {
    // The settings folder and the program's name come from the parent through the environment.
    const QString folder = qEnvironmentVariable("VELORIM_SETTINGS");
    const QString program = qEnvironmentVariable("VELORIM_PROGRAM");
    // Polls for the 'go' file so that both children begin adding at nearly the same moment, which
    // is what makes their writes overlap.
    while (!QFile::exists(folder + QStringLiteral("/go")))
        QThread::usleep(200);
    // Each child has its own store and list, as a separate copy of the program would.
    const SettingsStore store(folder);
    const RecentFiles recent(store);
    for (int n = 1; n <= kFilesPerProgram; ++n)
        ASSERT_TRUE(recent.add(programFile(program, n)).ok);
}

// Five rounds, each in a new folder. Each round starts two copies of this test binary, releases
// them together and then requires the union of their eight files in the list, in any order.
TEST(RecentFilesTogether, TwoProgramsAddingAtOnceLoseNothing) {
    const Watchdog watchdog("two programs adding recent files");
    for (int round = 0; round < 5; ++round) {
        QTemporaryDir dir;
        QStringList expected;
        std::array<QProcess, 2> programs;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const QString name = QStringLiteral("p%1").arg(p);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VELORIM_SETTINGS"), dir.path());
            environment.insert(QStringLiteral("VELORIM_PROGRAM"), name);
            programs[p].setProcessEnvironment(environment);
            // The child is this same binary. '--gtest_also_run_disabled_tests' is needed because
            // the filter alone does not run a DISABLED_ test.
            programs[p].start(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--gtest_also_run_disabled_tests"),
                               QStringLiteral("--gtest_filter=RecentFilesChild.DISABLED_AddsItsFiles")});
            ASSERT_TRUE(programs[p].waitForStarted());
            for (int n = 1; n <= kFilesPerProgram; ++n)
                expected.append(programFile(name, n));
        }
        // 'go' is created only after both children have started, so neither gets a head start on
        // the settings file.
        QFile go(dir.filePath(QStringLiteral("go")));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        go.close();
        for (QProcess& program : programs) {
            ASSERT_TRUE(program.waitForFinished());
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            // A failing child's output is printed beside its exit code.
            EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardOutput().toStdString();
        }
        // Both lists are sorted because the interleaving of the two children's adds differs from
        // round to round.
        QStringList listed = RecentFiles(SettingsStore(dir.path())).paths();
        listed.sort();
        expected.sort();
        EXPECT_EQ(listed, expected) << "round " << round;
    }
}
