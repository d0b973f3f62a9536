// Worksheet files named on the command line: each opens on the tab of its kind
// once the splash has closed, with Open's messages for a wrong or broken file.
#include "core/documents/sheet_file.h"
#include "core/io/file_io.h"
#include "core/settings/settings_store.h"
#include "gui/shell/application_identity.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/start_up.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"
#include "support/watchdog.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <unistd.h>

using namespace velorim;
using namespace velorim::test;

namespace {

// Checks how files named at start-up reach the main window. gui::openFiles opens each name on the
// tab of its sheet kind, with Open's messages for wrong, broken or missing files, and
// gui::showSplashThenMainWindow waits for the splash to close before doing so. Parsing goes
// through gui::describeCommandLine and gui::commandLineArguments, and asksForTextOnly decides when
// no window is needed. The Program tests run the built program with a private HOME and config
// folder, then read /proc for its ignored signals or its output for help, version and self-check
// text in several languages. StartUpTest makes a fresh settings store, fake prompter and dialogs,
// and window in a temporary folder for each test.
class StartUpTest : public ::testing::Test {
protected:
    // Settings live in the temporary folder, so no test touches the user's own. The window is made
    // after them because it is given them.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        settings = std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("settings")));
        window = std::make_unique<gui::frmMain>(prompter, dialogs, *settings, folder.path());
    }

    QString file(const QString& name) const { return folder.filePath(name); }
    // A worksheet file of the kind whose first club is named `clubNo`.
    void makeFile(SheetKind kind, const QString& name, const QString& clubNo) {
        Worksheet source(kind);
        // Cell (1,1) and the ClubSet header both carry clubNo, so a test can tell which file a tab
        // holds; e.g. "2" gives "Set 2".
        source.setCellText(1, 1, clubNo);
        source.setHeaderField(HeaderField::ClubSet, QStringLiteral("Set ") + clubNo);
        ASSERT_TRUE(WriteSheetFile(source, file(name)).ok);
    }
    // Writes raw bytes, for files that are not meant to be valid worksheets; the QFile flushes and
    // closes when it goes out of scope.
    void makeBytes(const QString& name, const QByteArray& bytes) {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    void showWindow() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    int currentTab() const {
        return window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex();
    }
    QString firstClub(SheetKind kind) const { return window->sheet(kind).cellText(1, 1); }

    QTemporaryDir folder;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    std::unique_ptr<SettingsStore> settings;
    // The title as shown: "[*]" is "*" while the sheet in view has unsaved changes.
    QString title() const {
        QString text = window->windowTitle();
        return text.replace(QStringLiteral("[*]"),
                            window->isWindowModified() ? QStringLiteral("*") : QString());
    }

    // Declared last, so it is destroyed first, before the settings, prompter and dialogs it was
    // given.
    std::unique_ptr<gui::frmMain> window;
};

} // namespace

// Three kinds are opened in one call. The upper-case .CM3 name still opens on its tab and keeps
// its case in the stored path.
TEST_F(StartUpTest, EachFileOpensOnTheTabOfItsKind) {
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("weight.cm1"), QStringLiteral("1"));
    makeFile(SheetKind::ComponentMoiMatching, QStringLiteral("parts.CM3"), QStringLiteral("3"));
    makeFile(SheetKind::MoiMatchingByLength, QStringLiteral("length.cm2"), QStringLiteral("2"));
    showWindow();

    gui::openFiles(*window, {file("weight.cm1"), file("parts.CM3"), file("length.cm2")});

    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
    EXPECT_EQ(firstClub(SheetKind::AssembledClubMoi), "1");
    EXPECT_EQ(firstClub(SheetKind::MoiMatchingByLength), "2");
    EXPECT_EQ(firstClub(SheetKind::ComponentMoiMatching), "3");
    EXPECT_EQ(window->documents().filePath(SheetKind::ComponentMoiMatching), file("parts.CM3"));
    // The last file named is the one in view.
    EXPECT_EQ(currentTab(), 1);
    EXPECT_EQ(title(), "Velorim - length.cm2");
    // Switching tabs changes the title to that tab's file, so the title follows the sheet in view.
    window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    EXPECT_EQ(title(), "Velorim - weight.cm1");
}

// Both files are of the same kind. The later one wins the tab, its name and the title, and no
// prompt is raised because the first was unchanged.
TEST_F(StartUpTest, ASecondFileOfAKindReplacesTheFirst) {
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("first.cm1"), QStringLiteral("1"));
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("second.cm1"), QStringLiteral("9"));
    showWindow();
    gui::openFiles(*window, {file("first.cm1"), file("second.cm1")});
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(firstClub(SheetKind::AssembledClubMoi), "9");
    EXPECT_EQ(window->documents().fileName(SheetKind::AssembledClubMoi), "second.cm1");
    EXPECT_EQ(title(), "Velorim - second.cm1");
}

// The messages come in the order of the names: wrong extension, unreadable content, missing file.
// good.cm2, named after them, still opens.
TEST_F(StartUpTest, WrongAndBrokenFilesAreRefusedWithOpensMessages) {
    makeFile(SheetKind::MoiMatchingByLength, QStringLiteral("good.cm2"), QStringLiteral("2"));
    makeBytes(QStringLiteral("notes.txt"), "not a sheet");
    makeBytes(QStringLiteral("broken.cm3"), QByteArray(5, '\x01'));
    showWindow();
    // Sheet data is captured beforehand, to show that refused files leave their tabs untouched and
    // without a file name.
    const SheetData componentBefore = window->sheet(SheetKind::ComponentMoiMatching).data();
    const SheetData assembledBefore = window->sheet(SheetKind::AssembledClubMoi).data();

    gui::openFiles(*window, {file("notes.txt"), file("broken.cm3"), file("missing.cm1"), file("good.cm2")});

    EXPECT_EQ(prompter.messages,
              (QStringList{"The file type is not correct!", "File Type not Supported", "File not found!"}));
    EXPECT_EQ(window->sheet(SheetKind::ComponentMoiMatching).data(), componentBefore);
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).data(), assembledBefore);
    EXPECT_EQ(window->documents().fileName(SheetKind::ComponentMoiMatching), QString());
    EXPECT_EQ(window->documents().fileName(SheetKind::AssembledClubMoi), QString());
    // The files after a refused one still open.
    EXPECT_EQ(firstClub(SheetKind::MoiMatchingByLength), "2");
    EXPECT_EQ(title(), "Velorim - good.cm2");
    // A missing name does not make openFiles create the file.
    EXPECT_FALSE(QFile::exists(file("missing.cm1")));
}

// A bare name is resolved against the current folder and stored as the absolute path.
TEST_F(StartUpTest, RelativeNamesAreTakenFromTheWorkingFolder) {
    makeFile(SheetKind::ComponentMoiMatching, QStringLiteral("here.cm3"), QStringLiteral("3"));
    showWindow();
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    gui::openFiles(*window, {QStringLiteral("here.cm3")});
    QDir::setCurrent(saved);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(firstClub(SheetKind::ComponentMoiMatching), "3");
    EXPECT_EQ(window->documents().filePath(SheetKind::ComponentMoiMatching), file("here.cm3"));
}

TEST_F(StartUpTest, ANameThatIsNotUtf8OpensByItsBytes) {
    // As the system hands it over: "caf\xE9 \xFF.cm1", Latin-1 and a stray byte.
    const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xE9 \xFF.cm1";
    Worksheet source(SheetKind::AssembledClubMoi);
    source.setCellText(1, 1, QStringLiteral("7"));
    ASSERT_TRUE(WriteSheetFile(source, pathFromNative(name)).ok);
    showWindow();

    // argv as main would receive it. commandLineArguments must turn the raw bytes into strings
    // that nativePath turns back into the same bytes.
    const char* argv[] = {"velorim", name.constData()};
    QCommandLineParser parser;
    gui::describeCommandLine(parser);
    ASSERT_TRUE(parser.parse(gui::commandLineArguments(2, argv)));
    gui::openFiles(*window, parser.positionalArguments());

    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
    EXPECT_EQ(firstClub(SheetKind::AssembledClubMoi), "7");
    EXPECT_EQ(nativePath(window->documents().filePath(SheetKind::AssembledClubMoi)), name);
    // Open Recent offers it, by the same bytes.
    auto* recent = window->findChild<QMenu*>(QStringLiteral("mnuOpenRecent"));
    // Emitted by hand, as showing the menu would, so that its entries are in place without opening
    // it.
    Q_EMIT recent->aboutToShow();
    QAction* entry = window->findChild<QAction*>(QStringLiteral("mnuRecent1"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(nativePath(entry->data().toString()), name);
    EXPECT_TRUE(entry->isEnabled());
    // QTemporaryDir cannot name it to remove it.
    EXPECT_EQ(::unlink(name.constData()), 0);
}

// Until the splash is dismissed, the window is hidden and no file is open. A key on the splash
// starts the window, and the files are then tried in order: the broken one gives one message, and
// the length file opens on tab 1.
TEST_F(StartUpTest, TheSplashShowsFirstAndTheFilesOpenOnceItCloses) {
    makeFile(SheetKind::MoiMatchingByLength, QStringLiteral("length.cm2"), QStringLiteral("2"));
    makeBytes(QStringLiteral("broken.cm1"), "x");
    QPointer<gui::frmSplash> splash =
        gui::showSplashThenMainWindow(*window, {file("broken.cm1"), file("length.cm2")});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash.data()));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(firstClub(SheetKind::MoiMatchingByLength), "");

    QTest::keyClick(splash.data(), Qt::Key_Space);
    // The files open after the key press, through the event loop, so the test waits for the title
    // instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return title() == "Velorim - length.cm2"; }, 5000));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->blFormLoaded);
    EXPECT_EQ(firstClub(SheetKind::MoiMatchingByLength), "2");
    EXPECT_EQ(window->sheet(SheetKind::MoiMatchingByLength).headerField(HeaderField::ClubSet), "Set 2");
    EXPECT_EQ(currentTab(), 1);
    EXPECT_EQ(prompter.messages, QStringList{"File Type not Supported"});
    // The splash goes away after closing, and the QPointer becomes null when the object is
    // deleted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000));
}

// Escape closes the splash too. With no files, tab 0 is in view and the title is the bare program
// name.
TEST_F(StartUpTest, WithoutFilesTheWindowStartsAsUsual) {
    QPointer<gui::frmSplash> splash = gui::showSplashThenMainWindow(*window, {});
    QTest::keyClick(splash.data(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(currentTab(), 0);
    EXPECT_EQ(title(), "Velorim");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// asksForTextOnly looks at the raw argv before any application exists. It is true for the help and
// version options wherever they stand, and false after "--", where they are file names.
TEST(CommandLine, HelpAndVersionNeedNoWindow) {
    struct Case {
        QList<const char*> arguments;
        bool textOnly;
    };
    const Case cases[] = {
        {{"velorim", "--help"}, true},
        {{"velorim", "-h"}, true},
        {{"velorim", "a.cm1", "--version"}, true},
        {{"velorim", "-v"}, true},
        {{"velorim", "--help-all"}, true},
        {{"velorim"}, false},
        {{"velorim", "a.cm1", "b.cm2"}, false},
        {{"velorim", "--", "--help"}, false}, // a file of that name
    };
    for (const Case& c : cases) {
        // The last argument labels the case in a failure message.
        EXPECT_EQ(gui::asksForTextOnly(static_cast<int>(c.arguments.size()), c.arguments.data()), c.textOnly)
            << c.arguments.back();
    }
}

// "--" ends the options, so "-odd.cm2" is a file. An unknown option fails to parse, and the help
// lists the FILE arguments and the file kinds.
TEST(CommandLine, FilesAreThePositionalArguments) {
    QCommandLineParser parser;
    gui::describeCommandLine(parser);
    ASSERT_TRUE(parser.parse({"velorim", "a.cm1", "--", "-odd.cm2"}));
    EXPECT_EQ(parser.positionalArguments(), (QStringList{"a.cm1", "-odd.cm2"}));
    EXPECT_FALSE(parser.parse({"velorim", "--frobnicate"}));
    EXPECT_TRUE(parser.helpText().contains("[FILE...]"));
    EXPECT_TRUE(parser.helpText().contains(".cm2  MOI Matching by Length"));
}

namespace {

// The dispositions the system reports for a process: SigIgn of /proc/PID/status.
quint64 ignoredSignals(qint64 pid) {
    // Returns 0, as if nothing were ignored, when the file cannot be read, e.g. once the process
    // has gone.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The value after the seven-character "SigIgn:" prefix is a hexadecimal mask, with bit n−1
        // standing for signal n.
        if (line.startsWith("SigIgn:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

} // namespace

TEST(Program, IgnoresTheFileSizeSignalFromTheStart) {
    // A write past "ulimit -f" must fail with the writer's message, not end the
    // program, unsaved sheets and all.
    const Watchdog watchdog("the program starting");
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    // As a shell would start it: the signal as the system sets it.
    program.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    program.start(appPath(), {QStringLiteral("--new-window")});
    ASSERT_TRUE(program.waitForStarted());
    // The mask bit for SIGXFSZ, following the same bit n−1 for signal n rule.
    const quint64 fileSizeSignal = quint64(1) << (SIGXFSZ - 1);
    bool ignored = false;
    QElapsedTimer waited;
    waited.start();
    // Polls every 10 ms for up to 30 s, stopping as soon as the bit is set or the program ends;
    // waitForFinished serves as the pause.
    while (!ignored && program.state() == QProcess::Running && waited.elapsed() < 30000) {
        ignored = (ignoredSignals(program.processId()) & fileSizeSignal) != 0;
        program.waitForFinished(10);
    }
    // The program has a window and does not end by itself, so it is killed once the check is done.
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(ignored) << program.readAllStandardError().toStdString();
}

TEST(Program, HelpSpeaksTheChosenLanguageWithoutADisplay) {
    // --help runs before any window could tell of a settings file that cannot be
    // read: such a file counts as no choice and stays where it is, for the window's
    // own start to set aside and tell of.
    struct Case {
        const char* name;
        const char* language;    // the settings' Language key; null: none stored
        bool unreadableSettings; // a settings file too large to be one
        const char* option;
        const char* expected;
    };
    // LANGUAGE is de in every case. The first case therefore shows the system's language, the
    // second shows the stored choice winning over it, and the unreadable settings must fall back
    // to de.
    const Case cases[] = {
        {"system's language", nullptr, false, "--help",
         "MOI-Matching für Golfschlägerbauer.\n"
         "Jede Arbeitsblattdatei öffnet sich auf dem Reiter ihrer Art:"},
        {"chosen language", "ja", false, "--help", "ゴルフクラブビルダーのためのMOIマッチング。"},
        {"unreadable settings", nullptr, true, "--help", "MOI-Matching für Golfschlägerbauer."},
        {"version", "ja", false, "--version", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Watchdog watchdog("the program answering --help");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString configHome = home.filePath(QStringLiteral("config"));
        const SettingsStore settings(configHome);
        const QString settingsFile = settings.filePath(kProgramSettingsApp, kProgramSettingsSection);
        if (c.language) {
            ASSERT_TRUE(settings
                            .WriteSetting(kProgramSettingsApp, kProgramSettingsSection,
                                          QStringLiteral("Language"), QString::fromLatin1(c.language))
                            .ok);
        }
        // 2 MB of 'x', written only in the unreadable case; it is kept to compare the file
        // afterwards.
        const QByteArray tooLarge(2 * 1024 * 1024, 'x');
        if (c.unreadableSettings) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
            QFile out(settingsFile);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(tooLarge);
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display at all: the text needs none.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        program.setProcessEnvironment(environment);
        program.start(appPath(), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.expected))) << out.toStdString();
        if (QLatin1String(c.option) == QLatin1String("--version"))
            EXPECT_TRUE(out.contains(QString::fromLatin1(gui::applicationVersion()))) << out.toStdString();
        else
            EXPECT_FALSE(out.contains(QStringLiteral("MOI matching for golf club builders")))
                << out.toStdString();
        // The unreadable file must still be there, byte for byte, and be the only file in its
        // folder. So --help neither rewrote it nor set it aside.
        if (c.unreadableSettings) {
            QFile kept(settingsFile);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), tooLarge);
            EXPECT_EQ(QDir(QFileInfo(settingsFile).absolutePath()).entryList(QDir::Files).size(), 1);
        }
    }
}

TEST(Program, HelpHasNoEnglishLineInAnyLanguage) {
    // Qt's own lines of --help (the help and help-all options, the headings) come
    // from its catalogues, which miss some of them in some languages.
    const char* const english[] = {"Usage:", "Options:",        "Arguments:",    "Displays",
                                   "FILE",   "Worksheet files", "Start a window"};
    // Each language is chosen through LANGUAGE. --new-window must appear, which shows the help was
    // printed, while none of the English fragments may.
    for (const char* language : {"de", "es", "ja", "ko"}) {
        SCOPED_TRACE(language);
        const Watchdog watchdog("the program answering --help");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(environment);
        program.start(appPath(), {QStringLiteral("--help")});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QStringLiteral("--new-window"))) << out.toStdString();
        for (const char* text : english)
            EXPECT_FALSE(out.contains(QString::fromLatin1(text))) << text << "\n" << out.toStdString();
    }
}

TEST(Program, SelfCheckReportsTheShownWindowInItsLanguage) {
    // What an installation check reads: the window reached the screen, our
    // catalogue named its tab and Qt's own named the standard button.
    struct Case {
        const char* language;
        const char* tab;
        const char* cancel;
    };
    const Case cases[] = {
        {"en", "Assembled Club MOI", "Cancel"},    {"de", "MOI montierter Schläger", "Abbrechen"},
        {"es", "MOI del palo armado", "Cancelar"}, {"ja", "完成クラブMOI", "キャンセル"},
        {"ko", "조립 클럽 MOI", "취소"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const Watchdog watchdog("the program's self-check");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(environment);
        program.start(appPath(), {QStringLiteral("--self-check")});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        // The whole output must equal four lines: the language, the window title, the tab name
        // from the program's catalogue and Qt's Cancel text, e.g. "Abbrechen" for de.
        EXPECT_EQ(
            QString::fromUtf8(program.readAllStandardOutput()),
            QStringLiteral("language: %1\nwindow: Velorim\ntab: %2\nCancel: %3\n")
                .arg(QString::fromLatin1(c.language), QString::fromUtf8(c.tab), QString::fromUtf8(c.cancel)));
    }
}

TEST(Program, HelpLeavesTheSelfCheckOut) {
    // It is for checking an installation, no use at a desk.
    QCommandLineParser parser;
    gui::describeCommandLine(parser);
    ASSERT_TRUE(parser.parse({"velorim", "--self-check"}));
    EXPECT_TRUE(parser.isSet(QString::fromLatin1(gui::kSelfCheckOption)));
    // The option parses and is set, yet the help text does not mention it.
    EXPECT_FALSE(parser.helpText().contains(QStringLiteral("self-check"))) << parser.helpText().toStdString();
}
