// The installed program: every file `cmake --install` puts under a scratch prefix,
// checked with the distribution's own validators where they are installed, and the
// Debian package's file list and fields.
#include "support/qt_printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Installs the build into a temporary prefix once for the whole suite and checks what lands there:
// the exact list of files, the programs answering --version and --help and drawing a chart from
// the prefix, and the desktop entry, MIME file, icons, metainfo and manual pages, run through the
// system validators when they are on the path. kAppId and kMimeTypes are the names several tests
// expect in file names and entries. A missing validator fails some tests and skips others. A
// separate test builds the Debian package with CPack, unpacks it and compares its files with
// expectedFiles() under usr/, then reads its control fields and runs the packed program.
const QString kAppId = QStringLiteral("example.velorim.Velorim");
const QStringList kMimeTypes = {QStringLiteral("application/x-velorim-cm1"),
                                QStringLiteral("application/x-velorim-cm2"),
                                QStringLiteral("application/x-velorim-cm3")};

// Every file the install puts under the prefix, and nothing else.
QStringList expectedFiles() {
    // Must match the install exactly, extra files included; callers sort both lists, so the order
    // here does not matter.
    return QStringList{
        "bin/velorim",
        "bin/velorim-cli",
        "bin/velorim-cli-draw",
        "share/applications/example.velorim.Velorim.desktop",
        "share/doc/velorim/copyright",
        "share/icons/hicolor/256x256/apps/example.velorim.Velorim.png",
        "share/icons/hicolor/64x64/apps/example.velorim.Velorim.png",
        "share/icons/hicolor/scalable/apps/example.velorim.Velorim.svg",
        "share/icons/hicolor/scalable/mimetypes/application-x-velorim-cm1.svg",
        "share/icons/hicolor/scalable/mimetypes/application-x-velorim-cm2.svg",
        "share/icons/hicolor/scalable/mimetypes/application-x-velorim-cm3.svg",
        "share/man/man1/velorim-cli.1.gz",
        "share/man/man1/velorim.1.gz",
        "share/metainfo/example.velorim.Velorim.metainfo.xml",
        "share/mime/packages/example.velorim.Velorim.xml",
    };
}

struct ProgramRun {
    // −1 stays when the process did not exit normally, so a crashed run never passes a check for
    // exit code 0.
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun run(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Gives each program two minutes; one still running is killed and its exit status is then not
    // treated as normal.
    if (!process.waitForFinished(120000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString tool(const char* name) {
    // Empty when the tool is not on PATH; tests use that to decide whether to validate, fail or
    // skip.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The files under a folder, as paths relative to it, sorted.
QStringList filesUnder(const QString& root) {
    QStringList files;
    // Hidden files are listed too, so a stray dotfile shows up as an unexpected file.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    // Sorted so the comparison with the expected list does not depend on directory order.
    files.sort();
    return files;
}

QString readText(const QString& path) {
    QFile file(path);
    // An unreadable file reads as empty, so later contains() checks fail rather than the test
    // stopping here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The "Key=value" entries of the desktop entry's main group.
QMap<QString, QString> desktopEntry(const QString& path) {
    QMap<QString, QString> entries;
    bool inMainGroup = false;
    for (const QString& line : readText(path).split(u'\n')) {
        // Each group header switches collection on or off, so entries of other groups are ignored.
        if (line.startsWith(u'['))
            inMainGroup = line == u"[Desktop Entry]";
        else if (inMainGroup && line.contains(u'='))
            entries.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return entries;
}

class InstallTest : public ::testing::Test {
protected:
    // Installs once for every test in the suite; a failed ASSERT here only leaves this function,
    // so each test checks the result in SetUp.
    static void SetUpTestSuite() {
        prefix = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(prefix->isValid());
        // The cmake path and build directory come from compile-time macros.
        installRun = run(QStringLiteral(VELORIM_CMAKE_COMMAND),
                         {"--install", QStringLiteral(VELORIM_BUILD_DIR), "--prefix", prefix->path()});
    }
    static void TearDownTestSuite() { prefix.reset(); }
    // Each test fails with the install's stderr rather than testing an incomplete prefix.
    void SetUp() override { ASSERT_EQ(installRun.exitCode, 0) << installRun.err.toStdString(); }

    static QString installed(const QString& relative) { return prefix->filePath(relative); }

    // Static, so the prefix lives from suite set-up to tear-down and is removed with its contents
    // when reset.
    static inline std::unique_ptr<QTemporaryDir> prefix;
    static inline ProgramRun installRun;
};

} // namespace

TEST_F(InstallTest, InstallsExactlyTheProgramsAndTheirDesktopFiles) {
    QStringList expected = expectedFiles();
    expected.sort();
    // The expected list is sorted to match filesUnder's order.
    EXPECT_EQ(filesUnder(prefix->path()), expected);
    for (const char* program : {"bin/velorim", "bin/velorim-cli"})
        EXPECT_TRUE(QFileInfo(installed(QString::fromLatin1(program))).isExecutable()) << program;
}

TEST_F(InstallTest, TheInstalledProgramsAnswerVersionAndHelp) {
    const ProgramRun guiVersion = run(installed("bin/velorim"), {"--version"});
    EXPECT_EQ(guiVersion.exitCode, 0) << guiVersion.err.toStdString();
    // Exact output, trailing newline included.
    EXPECT_EQ(guiVersion.out, "Velorim System 2.5\n");
    const ProgramRun guiHelp = run(installed("bin/velorim"), {"--help"});
    EXPECT_EQ(guiHelp.exitCode, 0);
    EXPECT_TRUE(guiHelp.out.contains("[FILE...]")) << guiHelp.out.toStdString();
    EXPECT_TRUE(guiHelp.out.contains("--version"));

    const ProgramRun cliVersion = run(installed("bin/velorim-cli"), {"--version"});
    EXPECT_EQ(cliVersion.exitCode, 0);
    EXPECT_EQ(cliVersion.out, "velorim-cli 2.5\n");
}

TEST_F(InstallTest, TheInstalledToolDrawsThroughTheDrawingHalfBesideIt) {
    QTemporaryDir scratch;
    const QString chart = scratch.filePath("chart.png");
    // Runs the tool from the prefix rather than the build tree, so what it draws with must be
    // found from where it was installed.
    const ProgramRun plot = run(installed("bin/velorim-cli"),
                                {"plot", QStringLiteral(VELORIM_TEST_DATA_DIR "/plot_set.json"), chart});
    EXPECT_EQ(plot.exitCode, 0) << plot.err.toStdString();
    // A missing or unreadable chart loads as a null image, whose size fails this check.
    EXPECT_EQ(QImage(chart).size(), QSize(667, 400));
}

TEST_F(InstallTest, TheDesktopEntryValidatesAndOpensTheThreeTypes) {
    const QString path = installed("share/applications/example.velorim.Velorim.desktop");
    if (const QString validate = tool("desktop-file-validate"); !validate.isEmpty()) {
        const ProgramRun checked = run(validate, {path});
        EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString() << checked.err.toStdString();
        // Any output counts as a complaint, even with exit code 0.
        EXPECT_EQ(checked.out + checked.err, "");
    } else {
        ADD_FAILURE() << "desktop-file-validate is not installed (scripts/setup.sh installs it)";
    }
    const QMap<QString, QString> entry = desktopEntry(path);
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_EQ(entry.value("Name"), "Velorim System");
    // %F: the file manager passes every chosen file, as local paths.
    EXPECT_EQ(entry.value("Exec"), "velorim %F");
    EXPECT_EQ(entry.value("Icon"), kAppId);
    // Each MIME type ends with ';', giving "a;b;c;".
    EXPECT_EQ(entry.value("MimeType"), kMimeTypes.join(u';') + u';');
    EXPECT_FALSE(entry.value("Categories").isEmpty());
    EXPECT_TRUE(QFile::exists(installed("share/icons/hicolor/scalable/apps/" + kAppId + ".svg")));
}

TEST_F(InstallTest, TheMimeFileDeclaresTheThreeWorksheetTypes) {
    const QString path = installed("share/mime/packages/example.velorim.Velorim.xml");
    if (const QString xmllint = tool("xmllint"); !xmllint.isEmpty()) {
        const ProgramRun checked = run(xmllint, {"--noout", path});
        EXPECT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    } else {
        ADD_FAILURE() << "xmllint is not installed (scripts/setup.sh installs it)";
    }

    struct Declared {
        QString comment;
        QString glob;
        QString icon;
    };
    QMap<QString, Declared> types;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString current;
    while (!xml.atEnd()) {
        // Only start elements matter; text and end tokens are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == u"mime-info") {
            EXPECT_EQ(xml.namespaceUri().toString(), "http://www.freedesktop.org/standards/shared-mime-info");
        } else if (name == u"mime-type") {
            // Later comment, glob and icon elements attach to the type last opened.
            current = xml.attributes().value("type").toString();
        } else if (name == u"comment") {
            types[current].comment = xml.readElementText();
        } else if (name == u"glob") {
            types[current].glob = xml.attributes().value("pattern").toString();
        } else if (name == u"icon") {
            types[current].icon = xml.attributes().value("name").toString();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // QMap keys come back sorted, which matches the cm1, cm2, cm3 order of kMimeTypes.
    EXPECT_EQ(types.keys(), kMimeTypes);
    const char* const comments[] = {"Velorim assembled-club sheet", "Velorim length-matching sheet",
                                    "Velorim component-matching sheet"};
    // Index k pairs each type with its comment, its glob "*.cm" followed by k + 1, and its icon
    // name.
    for (int k = 0; k < 3; ++k) {
        const Declared& type = types.value(kMimeTypes[k]);
        EXPECT_EQ(type.comment, QString::fromLatin1(comments[k]));
        EXPECT_EQ(type.glob, QStringLiteral("*.cm%1").arg(k + 1));
        EXPECT_EQ(type.icon, QStringLiteral("application-x-velorim-cm%1").arg(k + 1));
        EXPECT_TRUE(QFile::exists(installed("share/icons/hicolor/scalable/mimetypes/" + type.icon + ".svg")))
            << type.icon.toStdString();
    }

    // The desktop's own tool reads it as the desktop will.
    const QString update = tool("update-mime-database");
    if (update.isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    QTemporaryDir scratch;
    const QString mime = scratch.filePath("mime");
    ASSERT_TRUE(QDir().mkpath(mime + "/packages"));
    ASSERT_TRUE(QFile::copy(path, mime + "/packages/example.velorim.Velorim.xml"));
    // With the scratch folder among the data folders, anything it says is a complaint.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing both data paths at the scratch folder keeps the system's own MIME data out of the
    // run.
    environment.insert("XDG_DATA_DIRS", scratch.path());
    environment.insert("XDG_DATA_HOME", scratch.path());
    const ProgramRun updated = run(update, {mime}, environment);
    EXPECT_EQ(updated.exitCode, 0) << updated.err.toStdString();
    EXPECT_EQ(updated.err, "");
    const QString globs = readText(mime + "/globs2");
    for (int k = 0; k < 3; ++k) {
        // globs2 lines are "weight:type:pattern", so the check matches from the type onward and
        // ignores the weight.
        EXPECT_TRUE(globs.contains(QStringLiteral(":%1:*.cm%2\n").arg(kMimeTypes[k]).arg(k + 1)))
            << globs.toStdString();
        EXPECT_TRUE(QFile::exists(mime + "/" + kMimeTypes[k] + ".xml"));
    }
}

TEST_F(InstallTest, IconsAreWholePicturesOfTheirSizes) {
    const QString hicolor = installed("share/icons/hicolor/");
    for (const char* svg :
         {"scalable/apps/example.velorim.Velorim.svg", "scalable/mimetypes/application-x-velorim-cm1.svg",
          "scalable/mimetypes/application-x-velorim-cm2.svg",
          "scalable/mimetypes/application-x-velorim-cm3.svg"}) {
        QFile file(hicolor + QString::fromLatin1(svg));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << svg;
        QXmlStreamReader xml(&file);
        ASSERT_TRUE(xml.readNextStartElement()) << svg;
        EXPECT_EQ(xml.name().toString(), "svg") << svg;
        // Square, so the theme can draw it at any size.
        const QStringList box = xml.attributes().value("viewBox").toString().split(u' ');
        ASSERT_EQ(box.size(), 4) << svg;
        EXPECT_EQ(box[2], box[3]) << svg;
        // Reading to the end catches XML that breaks after the root element.
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << svg << ": " << xml.errorString().toStdString();
    }
    for (int size : {64, 256}) {
        // Both %1 take the same size, giving "64x64" and "256x256".
        const QImage png(hicolor + QStringLiteral("%1x%1/apps/example.velorim.Velorim.png").arg(size));
        EXPECT_EQ(png.size(), QSize(size, size));
    }
}

TEST_F(InstallTest, TheMetainfoValidatesAndNamesTheDesktopEntry) {
    const QString path = installed("share/metainfo/example.velorim.Velorim.metainfo.xml");
    if (const QString appstream = tool("appstreamcli"); !appstream.isEmpty()) {
        const ProgramRun checked = run(appstream, {"validate", "--no-net", path});
        EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString() << checked.err.toStdString();
        // No warning or error; an "I:" note on the example domain is all.
        EXPECT_FALSE(checked.out.contains(QRegularExpression("^[EW]:", QRegularExpression::MultilineOption)))
            << checked.out.toStdString();
    } else {
        ADD_FAILURE() << "appstreamcli is not installed (scripts/setup.sh installs it)";
    }
    const QString text = readText(path);
    EXPECT_TRUE(text.contains("<id>" + kAppId + "</id>"));
    EXPECT_TRUE(text.contains("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"));
    EXPECT_TRUE(text.contains("<project_license>MIT</project_license>"));
    // No address that leads nowhere: the screenshots wait for a real home page.
    EXPECT_FALSE(text.contains("<screenshot"));
    EXPECT_TRUE(text.contains("<release version=\"2.5\""));
    for (const QString& type : kMimeTypes)
        EXPECT_TRUE(text.contains("<mediatype>" + type + "</mediatype>")) << type.toStdString();
}

TEST_F(InstallTest, TheManualPagesFormatWithoutWarnings) {
    const QString gzip = tool("gzip");
    const QString groff = tool("groff");
    // Both tools are needed: gzip to unpack the page and groff to format it.
    if (gzip.isEmpty() || groff.isEmpty())
        GTEST_SKIP() << "gzip or groff is not installed";
    QTemporaryDir scratch;
    for (const char* name : {"velorim", "velorim-cli"}) {
        const QString page = QString::fromLatin1(name);
        const ProgramRun unpacked = run(gzip, {"-dc", installed("share/man/man1/" + page + ".1.gz")});
        ASSERT_EQ(unpacked.exitCode, 0) << name;
        // The page must open with a .TH line naming it in capitals, in section 1.
        EXPECT_TRUE(unpacked.out.startsWith(".TH " + page.toUpper() + " 1 ")) << name;
        EXPECT_TRUE(unpacked.out.contains(".SH NAME\n" + page + " \\- ")) << name;
        const QString source = scratch.filePath(page + ".1");
        QFile out(source);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(unpacked.out.toUtf8());
        out.close();
        // -ww turns on all warnings and -z discards the output, so stderr must stay empty.
        const ProgramRun formatted = run(groff, {"-man", "-ww", "-z", source});
        EXPECT_EQ(formatted.exitCode, 0) << name;
        EXPECT_EQ(formatted.err, "") << name;
    }
}

// Not in the fixture: CPack builds the package from the build directory on its own, without the
// scratch install.
TEST(Package, TheDebianPackageHoldsTheInstalledFilesUnderUsr) {
    const QString dpkgDeb = tool("dpkg-deb");
    const QString dpkg = tool("dpkg");
    if (dpkgDeb.isEmpty() || dpkg.isEmpty() || tool("dpkg-shlibdeps").isEmpty())
        GTEST_SKIP() << "dpkg-deb, dpkg or dpkg-shlibdeps is not installed";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString out = scratch.filePath("out");
    const ProgramRun packed =
        run(QStringLiteral(VELORIM_CPACK_COMMAND),
            {"--config", QStringLiteral(VELORIM_BUILD_DIR "/CPackConfig.cmake"), "-B", out});
    ASSERT_EQ(packed.exitCode, 0) << packed.out.toStdString() << packed.err.toStdString();

    // The package file name carries the host architecture as dpkg reports it.
    const QString arch = run(dpkg, {"--print-architecture"}).out.trimmed();
    const QString deb = out + "/velorim_2.5_" + arch + ".deb";
    ASSERT_TRUE(QFile::exists(deb)) << deb.toStdString();

    const QString root = scratch.filePath("root");
    const ProgramRun extracted = run(dpkgDeb, {"-x", deb, root});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.err.toStdString();
    QStringList expected;
    // The package puts every installed file under usr/, so the same list applies with that prefix.
    for (const QString& file : expectedFiles())
        expected.append("usr/" + file);
    expected.sort();
    EXPECT_EQ(filesUnder(root), expected);

    // The licence travels with the package, in Debian's copyright format.
    const QString copyright = readText(root + "/usr/share/doc/velorim/copyright");
    EXPECT_TRUE(copyright.contains("License: Expat")) << copyright.toStdString();
    EXPECT_TRUE(
        copyright.contains(" THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR"));

    // dpkg-deb -f prints one control field of the package.
    auto field = [&](const char* name) { return run(dpkgDeb, {"-f", deb, name}).out.trimmed(); };
    EXPECT_EQ(field("Package"), "velorim");
    EXPECT_EQ(field("Version"), "2.5");
    EXPECT_EQ(field("Architecture"), arch);
    // Read from the binaries, not written by hand.
    const QString depends = field("Depends");
    for (const char* library : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libc6", "libstdc++6"})
        EXPECT_TRUE(depends.contains(QString::fromLatin1(library) + " (>= ")) << depends.toStdString();
    EXPECT_TRUE(depends.contains("qt6-qpa-plugins"));
    // What the languages need beside the program's own catalogues: Qt's, and a
    // font for Japanese and Korean.
    EXPECT_TRUE(depends.contains("qt6-translations-l10n")) << depends.toStdString();
    EXPECT_TRUE(field("Recommends").contains("fonts-noto-cjk")) << field("Recommends").toStdString();

    // The packed programs run from where the package puts them.
    const ProgramRun version = run(root + "/usr/bin/velorim-cli", {"--version"});
    EXPECT_EQ(version.out, "velorim-cli 2.5\n");
    const QString chart = scratch.filePath("chart.png");
    const ProgramRun plot = run(root + "/usr/bin/velorim-cli",
                                {"plot", QStringLiteral(VELORIM_TEST_DATA_DIR "/plot_set.json"), chart});
    EXPECT_EQ(plot.exitCode, 0) << plot.err.toStdString();
    EXPECT_EQ(QImage(chart).size(), QSize(667, 400));
}
