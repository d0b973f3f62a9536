// One window per user session: a second start hands its files to the window that
// runs and ends; that window opens them as File > Open would.
#include "core/documents/sheet_file.h"
#include "gui/sheet/sheet_document.h"
#include "gui/shell/single_instance.h"
#include "gui/shell/start_up.h"
#include "main_window_fixture.h"
#include "support/sheet_fill.h"
#include "support/test_paths.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QUuid>

using namespace velorim;
using namespace velorim::test;

namespace {

class SingleInstanceTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(server.listen());
        QObject::connect(&server, &gui::InstanceServer::filesReceived, window.get(),
                         [this](const QStringList& files) { gui::openHandedFiles(*window, files); });
    }

    // Runs the program as a second start would and waits for it, the window's
    // event loop turning meanwhile.
    int startAgain(const QStringList& arguments, const QString& workingFolder) {
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VELORIM_INSTANCE"), name);
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        second.setProcessEnvironment(environment);
        second.setWorkingDirectory(workingFolder);
        second.start(appPath(), arguments);
        QElapsedTimer waited;
        waited.start();
        while (second.state() != QProcess::NotRunning && waited.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            second.waitForFinished(10);
        }
        if (second.state() != QProcess::NotRunning) {
            second.kill();
            second.waitForFinished();
            return -1;
        }
        QCoreApplication::processEvents();
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    const QString name = QStringLiteral("velorim-test-") + QUuid::createUuid().toString(QUuid::Id128);
    gui::InstanceServer server{name};
};

} // namespace

TEST_F(SingleInstanceTest, ASecondStartHandsItsFileToTheRunningWindowAndEnds) {
    Worksheet source(SheetKind::MoiMatchingByLength);
    fillRow(source, 1, {"5", "2870"});
    ASSERT_TRUE(WriteSheetFile(source, folder.filePath("irons.cm2")).ok);
    // A name relative to where the second start was made.
    EXPECT_EQ(startAgain({QStringLiteral("irons.cm2")}, folder.path()), 0);
    EXPECT_EQ(window->currentKind(), SheetKind::MoiMatchingByLength);
    EXPECT_EQ(window->document(SheetKind::MoiMatchingByLength).filePath(), folder.filePath("irons.cm2"));
    EXPECT_EQ(window->sheet(SheetKind::MoiMatchingByLength).cellText(LengthCol::ClubMoi, 1), "2870.00");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('|').toStdString();
}

TEST_F(SingleInstanceTest, HandedFilesAskAboutUnsavedChangesAsOpenDoes) {
    Worksheet source(SheetKind::AssembledClubMoi);
    fillRow(source, 1, {"7i"});
    ASSERT_TRUE(WriteSheetFile(source, folder.filePath("woods.cm1")).ok);
    typeInto("tab0ClubSet", "typed");
    QCoreApplication::processEvents();
    prompter.saveAnswers = {SaveChoice::Cancel};
    EXPECT_EQ(startAgain({folder.filePath("woods.cm1")}, folder.path()), 0);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.first().contains("has changes that are not saved"));
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).header().clubSet, "typed");
}

TEST(SingleInstance, NoWindowRunningMeansNoHandOver) {
    const QString name = QStringLiteral("velorim-test-") + QUuid::createUuid().toString(QUuid::Id128);
    EXPECT_FALSE(gui::handFilesToRunningWindow({QStringLiteral("a.cm1")}, name));
    // Another server of the name that still answers keeps it.
    gui::InstanceServer first(name);
    ASSERT_TRUE(first.listen());
    gui::InstanceServer second(name);
    EXPECT_FALSE(second.listen());
}
