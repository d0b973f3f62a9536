/*
 * Tests the controller that runs New, Open, Save and Save As for the three worksheet kinds, using
 * fakes in place of the dialogs and the user. FakeFileDialogs hands out queued dialog results in
 * order and records every open and save request. FakePrompter records each message and detail and
 * answers from its queued answers. A SettingsStore under the temporary folder keeps the last
 * folder used. Each test queues results with choose or cancelIn before the command that uses them,
 * then checks the sheet data, the controller's file name, path and title, the messages and the
 * remembered folder; later tests add truncated records, special files, broken settings and file
 * size limits.
 */
#include "core/documents/document_controller.h"

#include "core/documents/sheet_file.h"
#include "core/model/worksheet.h"
#include "core/settings/settings_store.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/other_user.h"
#include "support/sheet_documents.h"
#include "support/test_files.h"
#include "support/test_paths.h"
#include "support/watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velorim;
using velorim::test::FakeFileDialogs;
using velorim::test::FakePrompter;
using velorim::test::OtherUser;
using velorim::test::readBytes;
using velorim::test::Watchdog;
using velorim::test::writeBytes;

namespace {

class DocumentControllerTest : public ::testing::Test {
protected:
    // The two subfolders keep documents apart from the program folder, so a test can tell which of
    // them a dialog started in.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("files")));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("program")));
    }

    QString file(const QString& name) const { return dir.filePath(QStringLiteral("files/") + name); }
    QString filesFolder() const { return dir.filePath(QStringLiteral("files")); }
    QString programFolder() const { return dir.filePath(QStringLiteral("program")); }

    Worksheet& sheet(SheetKind kind) { return sheets.sheet(kind); }
    QString lastPath() const {
        return settings
            .ReadSetting(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"), QStringLiteral("LastPath"),
                         QStringLiteral("<none>"))
            .value;
    }
    // A file of the kind holding one row whose club number is `clubNo`.
    void makeFile(SheetKind kind, const QString& path, const QString& clubNo) {
        Worksheet source(kind);
        source.setCellText(1, 1, clubNo);
        ASSERT_TRUE(WriteSheetFile(source, path).ok);
    }
    // Queued results are taken in order by the next dialogs, whichever command raises them.
    void choose(const QString& path) { dialogs.results.append(FakeFileDialogs::chosen(path)); }
    // A result with no path and no name is a cancel; its third field is the folder the dialog was
    // showing, which the controller remembers even then.
    void cancelIn(const QString& folder) { dialogs.results.append({QString(), QString(), folder}); }

    // Member order matters: dir is declared first so the settings path and programFolder() are
    // valid when settings and controller are built, and controller comes last because it is
    // constructed from every member before it.
    QTemporaryDir dir;
    velorim::test::SheetDocuments sheets;
    FakeFileDialogs dialogs;
    FakePrompter prompter;
    SettingsStore settings{dir.filePath(QStringLiteral("settings"))};
    DocumentController controller{sheets.all(), dialogs, prompter, settings, programFolder()};
};

} // namespace

TEST_F(DocumentControllerTest, DialogsCarryEachSheetsFilterAndExtension) {
    // Open offers every worksheet from any tab: all three kinds first, then each one.
    const QString openFilter = QStringLiteral(
        "Velorim worksheets (*.cm1 *.cm2 *.cm3)|*.cm1;*.cm2;*.cm3|Mass Adjustment Datas(*.cm1)|*.cm1|"
        "Trim Adjustment Datas(*.cm2)|*.cm2|BP MOI(*.cm3)|*.cm3");
    struct Case {
        SheetKind kind;
        const char* saveFilter;
        const char* extension;
    };
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, "Mass Adjustment Datas(*.cm1)|*.cm1", "cm1"},
        {SheetKind::MoiMatchingByLength, "Trim Adjustment Datas(*.cm2)|*.cm2", "cm2"},
        {SheetKind::ComponentMoiMatching, "BP MOI Datas(*.cm3)|*.cm3", "cm3"},
    };
    // Nothing is queued for these dialogs; only the requests they record are checked. The open
    // filter is the same from every tab and has no default extension, while Save As carries the
    // kind's own filter and extension.
    for (const Case& c : cases) {
        dialogs.openRequests.clear();
        dialogs.saveRequests.clear();
        controller.Open(c.kind);
        controller.SaveSheetAs(c.kind);
        // Each command must have raised exactly one dialog, or the indexed checks below would read
        // past the list.
        ASSERT_EQ(dialogs.openRequests.size(), 1);
        ASSERT_EQ(dialogs.saveRequests.size(), 1);
        EXPECT_EQ(dialogs.openRequests[0].filter, openFilter);
        EXPECT_EQ(dialogs.openRequests[0].defaultExtension, QString());
        EXPECT_EQ(dialogs.saveRequests[0].filter, QString::fromLatin1(c.saveFilter));
        EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, QString::fromLatin1(c.extension));
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(DocumentControllerTest, DialogsStartInTheProgramFolderThenInTheLastOneUsed) {
    // Nothing is remembered yet, so this first dialog starts in the program folder.
    cancelIn(filesFolder());
    controller.Open(SheetKind::AssembledClubMoi);
    EXPECT_EQ(dialogs.openRequests.at(0).startFolder, programFolder());
    // A cancelled dialog still leaves its folder behind for the next one, on any sheet.
    EXPECT_EQ(lastPath(), filesFolder());

    // Save As on another kind starts where the cancelled Open left off, and then records dir as
    // the new last folder.
    cancelIn(dir.path());
    controller.SaveSheetAs(SheetKind::ComponentMoiMatching);
    EXPECT_EQ(dialogs.saveRequests.at(0).startFolder, filesFolder());
    EXPECT_EQ(lastPath(), dir.path());

    // No result is queued; only the start folder of this second open request matters, which is the
    // one the cancelled Save As left.
    controller.Open(SheetKind::MoiMatchingByLength);
    EXPECT_EQ(dialogs.openRequests.at(1).startFolder, dir.path());
}

TEST_F(DocumentControllerTest, OpenRecordsTheFileAndTheTitleFollowsTheSheet) {
    makeFile(SheetKind::AssembledClubMoi, file(QStringLiteral("a.cm1")), QStringLiteral("7"));
    // Before any file is opened, the title is the bare program name.
    EXPECT_EQ(controller.windowTitle(SheetKind::AssembledClubMoi), QStringLiteral("Velorim"));

    choose(file(QStringLiteral("a.cm1")));
    controller.Open(SheetKind::AssembledClubMoi);

    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(sheet(SheetKind::AssembledClubMoi).cellText(1, 1), QStringLiteral("7"));
    EXPECT_EQ(controller.fileName(SheetKind::AssembledClubMoi), QStringLiteral("a.cm1"));
    EXPECT_EQ(controller.filePath(SheetKind::AssembledClubMoi), file(QStringLiteral("a.cm1")));
    EXPECT_EQ(controller.windowTitle(SheetKind::AssembledClubMoi), QStringLiteral("Velorim - a.cm1"));
    // Titles and file names belong to each sheet: the other kinds still show the bare name and no
    // file.
    EXPECT_EQ(controller.windowTitle(SheetKind::MoiMatchingByLength), QStringLiteral("Velorim"));
    EXPECT_EQ(controller.fileName(SheetKind::MoiMatchingByLength), QString());
    // Opening a file remembers its folder.
    EXPECT_EQ(lastPath(), filesFolder());
}

TEST_F(DocumentControllerTest, TheTypeIsTheLastThreeCharactersInAnyCase) {
    // The type is matched without regard to case, so CM1 is read as cm1.
    makeFile(SheetKind::AssembledClubMoi, file(QStringLiteral("CAPS.CM1")), QStringLiteral("9"));
    choose(file(QStringLiteral("CAPS.CM1")));
    controller.Open(SheetKind::AssembledClubMoi);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(controller.fileName(SheetKind::AssembledClubMoi), QStringLiteral("CAPS.CM1"));
}

TEST_F(DocumentControllerTest, OpenPutsEachKindOnItsOwnSheetFromAnyTab) {
    // One file per kind, each carrying "from <type>" in its first cell so the checks can tell
    // which file reached which sheet.
    for (SheetKind kind : kAllSheetKinds)
        makeFile(kind, file(QStringLiteral("x.") + fileType(kind)), QStringLiteral("from ") + fileType(kind));
    for (SheetKind shown : kAllSheetKinds) {
        for (SheetKind kind : kAllSheetKinds) {
            const std::string what =
                fileType(kind).toStdString() + " from tab " + std::to_string(tabIndex(shown));
            // Fresh sheets and a fresh controller for each of the nine tab and kind pairs keep
            // changes and file names from one pair out of the next; dialogs, prompter and settings
            // are the fixture's and shared, which is why messages are cleared and a result is
            // queued each time.
            velorim::test::SheetDocuments documents;
            DocumentController fresh(documents.all(), dialogs, prompter, settings, programFolder());
            // Both the sheet in view and the file's own sheet have changes: only
            // the file's own sheet is asked about.
            documents.sheet(shown).setCellText(1, 1, QStringLiteral("typed in view"));
            documents.sheet(kind).setCellText(1, 1, QStringLiteral("typed"));
            prompter.messages.clear();
            // A single Discard answers the single save question expected.
            prompter.saveAnswers = {SaveChoice::Discard};
            choose(file(QStringLiteral("x.") + fileType(kind)));

            // Open succeeds from any tab: the file's kind, not the tab in view, decides which
            // sheet it loads into.
            EXPECT_TRUE(fresh.Open(shown)) << what;
            EXPECT_EQ(prompter.messages,
                      QStringList{QStringLiteral("The sheet '%1' has changes that are not saved. Save them?")
                                      .arg(tabCaption(kind))})
                << what;
            EXPECT_EQ(documents.sheet(kind).cellText(1, 1), QStringLiteral("from ") + fileType(kind)) << what;
            EXPECT_EQ(fresh.windowTitle(kind), QStringLiteral("Velorim - x.") + fileType(kind)) << what;
            EXPECT_FALSE(fresh.isModified(kind)) << what;
            // Each sheet other than the file's own keeps no file name, and only the one in view
            // keeps its typed text.
            for (SheetKind other : kAllSheetKinds) {
                if (other == kind)
                    continue;
                EXPECT_EQ(fresh.fileName(other), QString()) << what;
                EXPECT_EQ(documents.sheet(other).cellText(1, 1),
                          other == shown ? QStringLiteral("typed in view") : QString())
                    << what;
            }
        }
    }
}

TEST_F(DocumentControllerTest, OpenRefusesANameOfNoWorksheetType) {
    // The content does not matter: the name alone is refused before any reading.
    ASSERT_TRUE(writeBytes(file(QStringLiteral("notes.txt")), "x"));
    const SheetData before = sheet(SheetKind::AssembledClubMoi).data();
    choose(file(QStringLiteral("notes.txt")));
    controller.Open(SheetKind::AssembledClubMoi);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("The file type is not correct!")});
    // details pairs the message with the path it concerns.
    EXPECT_EQ(prompter.details, QStringList{file(QStringLiteral("notes.txt"))});
    EXPECT_EQ(sheet(SheetKind::AssembledClubMoi).data(), before);
    EXPECT_EQ(controller.fileName(SheetKind::AssembledClubMoi), QString());
    // Even a refused name records the folder it was chosen in.
    EXPECT_EQ(lastPath(), filesFolder());
}

TEST_F(DocumentControllerTest, AFailedLoadKeepsTheDocumentState) {
    makeFile(SheetKind::AssembledClubMoi, file(QStringLiteral("a.cm1")), QStringLiteral("7"));
    choose(file(QStringLiteral("a.cm1")));
    controller.Open(SheetKind::AssembledClubMoi);

    // The first 20 bytes of a good file make a record cut short, which is reported as an
    // unsupported type, not as a missing file.
    QFile broken(file(QStringLiteral("broken.cm1")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(readBytes(file(QStringLiteral("a.cm1"))).left(20));
    broken.close();
    struct Case {
        QString name;
        const char* message;
    };
    const Case cases[] = {{QStringLiteral("broken.cm1"), "File Type not Supported"},
                          {QStringLiteral("missing.cm1"), "File not found!"}};
    // After the successful open the sheet is unmodified, so each failed open shows exactly one
    // message, the reason, with no save question before it.
    for (const Case& c : cases) {
        prompter.messages.clear();
        const SheetData before = sheet(SheetKind::AssembledClubMoi).data();
        choose(file(c.name));
        controller.Open(SheetKind::AssembledClubMoi);
        EXPECT_EQ(prompter.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(sheet(SheetKind::AssembledClubMoi).data(), before);
        // A failure leaves the controller on the file opened before: name, path and title all stay
        // on a.cm1.
        EXPECT_EQ(controller.fileName(SheetKind::AssembledClubMoi), QStringLiteral("a.cm1"));
        EXPECT_EQ(controller.filePath(SheetKind::AssembledClubMoi), file(QStringLiteral("a.cm1")));
        EXPECT_EQ(controller.windowTitle(SheetKind::AssembledClubMoi), QStringLiteral("Velorim - a.cm1"));
    }
    // A failed open does not create the missing file.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("missing.cm1"))));
}

TEST_F(DocumentControllerTest, SaveWithoutAFileAsksForOneThenKeepsIt) {
    Worksheet& length = sheet(SheetKind::MoiMatchingByLength);
    length.setCellText(1, 1, QStringLiteral("first"));
    // A typed change marks the sheet as modified even with no file behind it.
    EXPECT_TRUE(controller.isModified(SheetKind::MoiMatchingByLength));
    choose(file(QStringLiteral("new.cm2")));
    EXPECT_TRUE(controller.SaveSheet(SheetKind::MoiMatchingByLength));
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("new.cm2"))));
    // The sheet now belongs to the file it was saved as.
    EXPECT_EQ(controller.fileName(SheetKind::MoiMatchingByLength), QStringLiteral("new.cm2"));
    EXPECT_EQ(controller.filePath(SheetKind::MoiMatchingByLength), file(QStringLiteral("new.cm2")));
    EXPECT_EQ(controller.windowTitle(SheetKind::MoiMatchingByLength), QStringLiteral("Velorim - new.cm2"));
    EXPECT_FALSE(controller.isModified(SheetKind::MoiMatchingByLength));

    // This second change makes Save run on a sheet that now has a file of its own.
    length.setCellText(1, 1, QStringLiteral("second"));
    EXPECT_TRUE(controller.SaveSheet(SheetKind::MoiMatchingByLength));
    EXPECT_EQ(dialogs.saveRequests.size(), 1) << "no dialog the second time";
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(DocumentControllerTest, SaveGoesToTheFileLastSavedAs) {
    makeFile(SheetKind::AssembledClubMoi, file(QStringLiteral("a.cm1")), QStringLiteral("7"));
    const QByteArray opened = readBytes(file(QStringLiteral("a.cm1")));
    choose(file(QStringLiteral("a.cm1")));
    EXPECT_TRUE(controller.Open(SheetKind::AssembledClubMoi));
    choose(file(QStringLiteral("b.cm1")));
    // Save As moves the sheet to b.cm1, so the later Save writes there, and a.cm1 keeps the bytes
    // read just after it was opened.
    EXPECT_TRUE(controller.SaveSheetAs(SheetKind::AssembledClubMoi));

    sheet(SheetKind::AssembledClubMoi).setCellText(1, 1, QStringLiteral("8"));
    EXPECT_TRUE(controller.SaveSheet(SheetKind::AssembledClubMoi));

    EXPECT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(readBytes(file(QStringLiteral("a.cm1"))), opened);
    const SheetLoadResult reread = LoadSheetFile(SheetKind::AssembledClubMoi, file(QStringLiteral("b.cm1")));
    ASSERT_TRUE(reread.ok);
    EXPECT_EQ(reread.data.rows.at(0).cells.at(0), QStringLiteral("8"));
    EXPECT_EQ(controller.windowTitle(SheetKind::AssembledClubMoi), QStringLiteral("Velorim - b.cm1"));
}

TEST_F(DocumentControllerTest, SaveAsRefusesAnotherType) {
    // A .cm1 name for the component sheet, whose files are .cm3, is refused before anything is
    // written; the folder is remembered anyway.
    choose(file(QStringLiteral("wrong.cm1")));
    controller.SaveSheetAs(SheetKind::ComponentMoiMatching);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("The file type is not support!")});
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("wrong.cm1"))));
    EXPECT_EQ(lastPath(), filesFolder());
}

TEST_F(DocumentControllerTest, NewAnsweredNoChangesNothing) {
    Worksheet& assembled = sheet(SheetKind::AssembledClubMoi);
    // Two set rows with a value in row 2 and a header box make a state that New would visibly
    // clear.
    assembled.selectSetRows(2);
    assembled.setCellText(2, 2, QStringLiteral("2800"));
    assembled.setHeaderField(HeaderField::ClubSet, QStringLiteral("Irons"));
    const SheetData before = assembled.data();
    // answers hold the replies to yes or no questions; false declines New.
    prompter.answers = {false};
    controller.New(SheetKind::AssembledClubMoi);
    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral(
                  "This will erase all the datas for the 'MOI Matching by Weight', continue?")});
    // Declining leaves rows, cells and header exactly as they were.
    EXPECT_EQ(assembled.data(), before);
}

TEST_F(DocumentControllerTest, NewAnsweredYesLeavesOneEmptyRowAndTheHeadlessData) {
    Worksheet& length = sheet(SheetKind::MoiMatchingByLength);
    length.setHeaderField(HeaderField::ClubSet, QStringLiteral("Irons"));
    length.setHeaderField(HeaderField::Description, QStringLiteral("notes"));
    length.setHeaderField(HeaderField::FavoriteClub, QStringLiteral("6"));
    length.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    // ShaftLength is a headless field, which New keeps.
    length.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("45"));
    length.selectSetRows(4);
    // Every column of row 1 is filled, results included, so an empty row afterwards shows New
    // clears them all.
    for (int col = 1; col <= length.columnCount(); ++col)
        length.setCellText(col, 1, QStringLiteral("1"));
    const HeadlessClubData headless = length.headless();

    prompter.answers = {true};
    controller.New(SheetKind::MoiMatchingByLength);

    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral(
                  "This will erase all the datas for the 'MOI Matching by Length', continue?")});
    // After New: an empty header, one set row of empty cells, and the headless values unchanged.
    EXPECT_EQ(length.header(), SetHeader{});
    EXPECT_EQ(length.setRows(), 1);
    ASSERT_EQ(length.rowCount(), 1);
    EXPECT_EQ(length.data().rows[0].cells, QStringList(length.columnCount(), QString()));
    EXPECT_EQ(length.headless(), headless);
}

TEST_F(DocumentControllerTest, NewDetachesTheSheetSoSaveAsksForAName) {
    Worksheet source(SheetKind::ComponentMoiMatching);
    source.selectSetRows(3);
    source.setCellText(1, 2, QStringLiteral("PW"));
    ASSERT_TRUE(WriteSheetFile(source, file(QStringLiteral("c.cm3"))).ok);
    // The bytes of c.cm3 as written, kept to show that nothing later touches the file.
    const QByteArray opened = readBytes(file(QStringLiteral("c.cm3")));
    choose(file(QStringLiteral("c.cm3")));
    controller.Open(SheetKind::ComponentMoiMatching);

    prompter.answers = {true};
    sheet(SheetKind::ComponentMoiMatching).setCellText(1, 1, QStringLiteral("changed"));
    EXPECT_TRUE(controller.isModified(SheetKind::ComponentMoiMatching));
    // New on a modified sheet asks only its erase question, with no save question before it: one
    // message is expected below.
    EXPECT_TRUE(controller.New(SheetKind::ComponentMoiMatching));
    EXPECT_EQ(controller.fileName(SheetKind::ComponentMoiMatching), QString());
    EXPECT_EQ(controller.windowTitle(SheetKind::ComponentMoiMatching), QStringLiteral("Velorim"));
    EXPECT_FALSE(controller.isModified(SheetKind::ComponentMoiMatching));
    EXPECT_FALSE(controller.SaveSheet(SheetKind::ComponentMoiMatching)); // the dialog is cancelled

    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral(
                  "This will erase all the datas for the 'Swing Weight Calculation', continue?")});
    // The one save request is the dialog SaveSheet raised after New cleared the file name.
    EXPECT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(readBytes(file(QStringLiteral("c.cm3"))), opened);
}

TEST_F(DocumentControllerTest, OpenOnAChangedSheetAsksFirst) {
    makeFile(SheetKind::AssembledClubMoi, file(QStringLiteral("a.cm1")), QStringLiteral("7"));
    const QString question =
        QStringLiteral("The sheet 'Assembled Club MOI' has changes that are not saved. Save them?");
    struct Case {
        const char* what;
        QList<SaveChoice> answers;
        QList<FileDialogResult> dialogResults;
        bool opened;
        int saveDialogs;
        int openDialogs;
    };
    // The question comes once the file is chosen: it is about the sheet the file
    // goes to, which the file's kind tells.
    const FileDialogResult opened = FakeFileDialogs::chosen(file(QStringLiteral("a.cm1")));
    // In "Save, then open" the first queued result answers the open dialog with a.cm1, the
    // question gets Save, and since the sheet has no file Save raises a save dialog that takes
    // kept.cm1; the typed text goes there and a.cm1 then loads. In "Save cancelled" only the open
    // result is queued, so the save dialog gets nothing, the save fails and nothing is opened.
    const Case cases[] = {
        {"Cancel", {SaveChoice::Cancel}, {opened}, false, 0, 1},
        {"Discard", {SaveChoice::Discard}, {opened}, true, 0, 1},
        {"Save, then open",
         {SaveChoice::Save},
         {opened, FakeFileDialogs::chosen(file(QStringLiteral("kept.cm1")))},
         true,
         1,
         1},
        {"Save cancelled", {SaveChoice::Save}, {opened}, false, 1, 1},
    };
    for (const Case& c : cases) {
        // Each case starts from sheets that belong to no file, with a change typed.
        velorim::test::SheetDocuments documents;
        DocumentController fresh(documents.all(), dialogs, prompter, settings, programFolder());
        Worksheet& typedInto = documents.sheet(SheetKind::AssembledClubMoi);
        typedInto.setCellText(1, 1, QStringLiteral("typed"));
        ASSERT_TRUE(fresh.isModified(SheetKind::AssembledClubMoi));
        prompter.messages.clear();
        prompter.saveAnswers = c.answers;
        // Assigning replaces anything a previous case left queued.
        dialogs.results = c.dialogResults;
        dialogs.saveRequests.clear();
        dialogs.openRequests.clear();
        EXPECT_EQ(fresh.Open(SheetKind::AssembledClubMoi), c.opened) << c.what;
        EXPECT_EQ(prompter.messages, QStringList{question}) << c.what;
        EXPECT_EQ(dialogs.saveRequests.size(), c.saveDialogs) << c.what;
        EXPECT_EQ(dialogs.openRequests.size(), c.openDialogs) << c.what;
        // The typed cell shows the outcome: 7 from a.cm1 when the file opened, otherwise the typed
        // text kept.
        EXPECT_EQ(typedInto.cellText(1, 1), c.opened ? QStringLiteral("7") : QStringLiteral("typed"))
            << c.what;
    }
    // kept.cm1 was written by the "Save, then open" case and holds the text typed before it.
    const SheetLoadResult kept = LoadSheetFile(SheetKind::AssembledClubMoi, file(QStringLiteral("kept.cm1")));
    ASSERT_TRUE(kept.ok);
    EXPECT_EQ(kept.data.rows.at(0).cells.at(0), QStringLiteral("typed"));
}

TEST_F(DocumentControllerTest, TheChosenFilesFolderIsRememberedWhenATypedPathLeadsElsewhere) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString typed = dir.filePath(QStringLiteral("elsewhere/x.cm1"));
    // The dialog still shows the files folder: the user typed a path to another one.
    dialogs.results = {{typed, QStringLiteral("x.cm1"), filesFolder()}};
    EXPECT_TRUE(controller.SaveSheetAs(SheetKind::AssembledClubMoi));
    // The remembered folder is the folder of the path used, not the folder the dialog was showing.
    EXPECT_EQ(lastPath(), dir.filePath(QStringLiteral("elsewhere")));

    dialogs.results = {{typed, QStringLiteral("x.cm1"), filesFolder()}};
    // Open follows the same rule, and succeeds because the Save As just wrote x.cm1.
    EXPECT_TRUE(controller.Open(SheetKind::AssembledClubMoi));
    EXPECT_EQ(lastPath(), dir.filePath(QStringLiteral("elsewhere")));
}

TEST_F(DocumentControllerTest, AFailedSaveAsIsShownAndForgetsTheFolder) {
    // A cancelled Save As sets the files folder as the known starting value.
    cancelIn(filesFolder());
    controller.SaveSheetAs(SheetKind::AssembledClubMoi);
    ASSERT_EQ(lastPath(), filesFolder());

    const QString gone = dir.filePath(QStringLiteral("gone/x.cm1"));
    // The folder of this path does not exist, so the write fails.
    dialogs.results.append({gone, QStringLiteral("x.cm1"), dir.filePath(QStringLiteral("gone"))});
    controller.SaveSheetAs(SheetKind::AssembledClubMoi);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(
        prompter.messages[0].startsWith(QStringLiteral("The file ") + QDir::toNativeSeparators(gone)));
    // A failed Save As keeps the folder remembered before instead of taking the failed path's
    // folder.
    EXPECT_EQ(lastPath(), filesFolder());
}

TEST_F(DocumentControllerTest, AFailedSaveIsShown) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("moved"))));
    const QString opened = dir.filePath(QStringLiteral("moved/a.cm1"));
    makeFile(SheetKind::AssembledClubMoi, opened, QStringLiteral("1"));
    choose(opened);
    controller.Open(SheetKind::AssembledClubMoi);
    // Removing the folder after opening makes the next Save fail on the path the sheet still
    // holds.
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("moved"))).removeRecursively());

    controller.SaveSheet(SheetKind::AssembledClubMoi);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains(QStringLiteral("could not be written")));

    prompter.messages.clear();
    // A word in the Club MOI cell is refused before anything is written, so other.cm1 never
    // appears.
    sheet(SheetKind::AssembledClubMoi).setCellText(2, 1, QStringLiteral("heavy"));
    choose(file(QStringLiteral("other.cm1")));
    controller.SaveSheetAs(SheetKind::AssembledClubMoi);
    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral(
                  "The cell \"Club MOI (kg-cm^2)\" of row 1 is not a number, so the sheet was not saved.")});
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("other.cm1"))));
}

TEST_F(DocumentControllerTest, TextsTheFileWouldChangeAreSavedOnlyWhenTheUserSaysSo) {
    const SheetKind kind = SheetKind::AssembledClubMoi;
    // Four characters the file stores only as question marks, as the Yes case below shows.
    const QString kana = QStringLiteral("\u30A2\u30A4\u30A2\u30F3");
    const QString irons = file(QStringLiteral("irons.cm1"));
    Worksheet& typedInto = sheet(kind);
    typedInto.setHeaderField(HeaderField::ClubSet, kana);
    const SheetData typed = typedInto.data();

    // No: nothing is written, and the sheet stays as typed and unsaved.
    prompter.answers = {false};
    choose(irons);
    // The sheet has no file, so SaveSheet asks for a name first and then the question about the
    // box; No makes it return false.
    EXPECT_FALSE(controller.SaveSheet(kind));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(QStringLiteral("The Club Set box cannot be saved as typed")))
        << prompter.messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(irons));
    EXPECT_EQ(typedInto.data(), typed);
    EXPECT_TRUE(controller.isModified(kind));
    EXPECT_EQ(controller.fileName(kind), QString());
    EXPECT_EQ(lastPath(), filesFolder()) << "the next Save As starts where this one ended";

    // Yes: "?" in the file, the typed text on the sheet.
    prompter.answers = {true};
    choose(irons);
    EXPECT_TRUE(controller.SaveSheet(kind));
    const SheetLoadResult saved = LoadSheetFile(kind, irons);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.data.header.clubSet, QStringLiteral("????"));
    EXPECT_EQ(typedInto.data(), typed);
    EXPECT_FALSE(controller.isModified(kind));
    EXPECT_EQ(controller.fileName(kind), QStringLiteral("irons.cm1"));

    // Another text the file would keep alike is still a change, and No to Save
    // leaves the file as it was.
    const QByteArray inFile = readBytes(irons);
    typedInto.setHeaderField(HeaderField::ClubSet, QStringLiteral("\u30A2\u30A4\u30A2\u30BD"));
    EXPECT_TRUE(controller.isModified(kind));
    typedInto.setCellText(AssembledCol::ClubNo, 1, QStringLiteral("5"));
    prompter.answers = {false};
    // The sheet has its file now, so No refuses the save without a dialog and the file keeps its
    // bytes.
    EXPECT_FALSE(controller.SaveSheet(kind));
    EXPECT_EQ(readBytes(irons), inFile);
    EXPECT_TRUE(controller.isModified(kind));
    EXPECT_EQ(dialogs.saveRequests.size(), 2) << "Save writes to the sheet's file without a dialog";

    // Before changes would be lost (Open, Exit), No to the question keeps them.
    prompter.saveAnswers = {SaveChoice::Save};
    prompter.answers = {false};
    // The save question gets Save, then the text question gets No, so maybeSave returns false.
    // Messages were never cleared here: one from each of the three SaveSheet calls plus the two
    // questions of maybeSave make 5.
    EXPECT_FALSE(controller.maybeSave(kind));
    EXPECT_EQ(readBytes(irons), inFile);
    EXPECT_EQ(prompter.messages.size(), 5);
}

TEST_F(DocumentControllerTest, QuestionMarksTypedAreNotTheTextTheFileChanged) {
    const SheetKind kind = SheetKind::ComponentMoiMatching;
    // Question marks the user typed are stored as they are and raise no question.
    sheet(kind).setHeaderField(HeaderField::Description, QStringLiteral("??"));
    choose(file(QStringLiteral("marks.cm3")));
    EXPECT_TRUE(controller.SaveSheet(kind));
    EXPECT_TRUE(prompter.messages.isEmpty());
    sheet(kind).setHeaderField(HeaderField::Description, QStringLiteral("\uD55C\uAE00"));
    EXPECT_TRUE(controller.isModified(kind));
}

TEST_F(DocumentControllerTest, ASheetTheFileRefusesIsRefusedBeforeAnythingIsAsked) {
    const SheetKind kind = SheetKind::AssembledClubMoi;
    sheet(kind).setHeaderField(HeaderField::ClubSet, QStringLiteral("\u30A2\u30A4\u30A2\u30F3"));
    sheet(kind).setCellText(AssembledCol::ClubMoi, 1, QStringLiteral("heavy"));
    // A yes is queued, yet the only message is the cell refusal: cells the file refuses stop the
    // save before the text question is asked.
    prompter.answers = {true};
    choose(file(QStringLiteral("refused.cm1")));
    EXPECT_FALSE(controller.SaveSheetAs(kind));
    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral(
                  "The cell \"Club MOI (kg-cm^2)\" of row 1 is not a number, so the sheet was not saved.")});
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("refused.cm1"))));
}

TEST_F(DocumentControllerTest, ASettingThatCannotBeWrittenIsShown) {
    // A plain file where the settings folder belongs leaves the store unable to make its section;
    // the dialog still starts in the program folder, and the store's message is shown.
    QFile blocker(dir.filePath(QStringLiteral("settings")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cancelIn(filesFolder());
    controller.Open(SheetKind::AssembledClubMoi);
    EXPECT_EQ(dialogs.openRequests.at(0).startFolder, programFolder());
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("Could not open/create registry section")});
}

namespace {

// A sheet of the kind with every input cell of three rows and every box filled,
// as its file record.
QByteArray fullRecord(SheetKind kind) {
    Worksheet source(kind);
    source.selectSetRows(3);
    source.setHeaderField(HeaderField::FavoriteClub, QStringLiteral("6"));
    source.setHeaderField(HeaderField::ClubSet, QStringLiteral("Irons"));
    source.setHeaderField(HeaderField::Description, QStringLiteral("from the file"));
    source.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    source.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("45"));
    // Input cells hold row*10+col, for example "23" for row 2, column 3, so no two cells share a
    // value; result columns are left alone.
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= source.columnCount(); ++col)
            if (source.column(col).role != ColumnRole::Result)
                source.setCellText(col, row, QString::number(row * 10 + col));
    QByteArray record;
    QString error;
    // The record is the bytes a file of this kind holds; the error text is shown if encoding
    // fails.
    EXPECT_TRUE(encodeSheetRecord(source, &record, &error)) << error.toStdString();
    return record;
}

struct BadFile {
    std::string name;
    QByteArray bytes;
};

std::vector<BadFile> badFiles(SheetKind kind) {
    const QByteArray whole = fullRecord(kind);
    std::vector<BadFile> files;
    // Every third cut (each one costs an Open with its settings write; the
    // reader's own table tries every cut) and the last one.
    for (qsizetype size = 0; size < whole.size(); size += 3)
        files.push_back({"cut at " + std::to_string(size), whole.left(size)});
    // Cuts go in steps of three from zero, so the cut of one byte short is added on its own; it is
    // reached by the loop only when the record length minus one is a multiple of three.
    files.push_back({"last byte missing", whole.left(whole.size() - 1)});
    // Set Rows (after the favourite MOI and the one-letter favourite club) says
    // more rows than the file stores: the rows it has must not reach the sheet.
    for (char setRows : {'\x04', '\x0C'}) {
        QByteArray more = whole;
        // Three rows are stored, so both 4 and 12 claim rows the record does not contain.
        more[7] = setRows;
        files.push_back({"set rows " + std::to_string(setRows) + " over 3 stored", more});
    }
    return files;
}

} // namespace

TEST_F(DocumentControllerTest, AFileThatFailsToLoadLeavesTheSheetExactlyAsItWas) {
    for (SheetKind kind : kAllSheetKinds) {
        const QString type = fileType(kind);
        const QString good = file(QStringLiteral("good.") + type);
        // A complete record opened first gives a known sheet and file to compare against after
        // each failure.
        ASSERT_TRUE(writeBytes(good, fullRecord(kind)));
        prompter.messages.clear();
        choose(good);
        controller.Open(kind);
        ASSERT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
        // Edits since the file was opened are part of what must survive.
        sheet(kind).setCellText(1, 2, QStringLiteral("typed"));
        sheet(kind).setHeaderField(HeaderField::Description, QStringLiteral("typed too"));
        const SheetData before = sheet(kind).data();

        const QString bad = file(QStringLiteral("bad.") + type);
        for (const BadFile& badFile : badFiles(kind)) {
            const std::string what = type.toStdString() + " " + badFile.name;
            // Each bad file is written over the same name before it is opened.
            ASSERT_TRUE(writeBytes(bad, badFile.bytes));
            prompter.messages.clear();
            // The sheet has changes: Open asks first, and they are let go.
            prompter.saveAnswers = {SaveChoice::Discard};
            choose(bad);
            controller.Open(kind);
            // Two messages: the save question for the edits, answered Discard, then the refusal;
            // even the zero-byte cut is reported as an unsupported type, not as a missing file.
            ASSERT_EQ(prompter.messages.size(), 2) << what;
            EXPECT_EQ(prompter.messages.last(), QStringLiteral("File Type not Supported")) << what;
            // Discard lets go of the edits only when the new file loads; on failure the data, path
            // and title all stay on the good file.
            EXPECT_EQ(sheet(kind).data(), before) << what;
            EXPECT_EQ(controller.filePath(kind), good) << what;
            EXPECT_EQ(controller.windowTitle(kind), QStringLiteral("Velorim - good.") + type) << what;
        }
    }
}

TEST_F(DocumentControllerTest, HostilePathsAreRefusedAtOnceAndReplaceNothing) {
    // Opening a pipe with no writer for reading waits for one, and /dev/zero never reaches its
    // end; the watchdog is held for the whole test.
    const Watchdog watchdog("opening hostile paths");
    const QString fifo = file(QStringLiteral("pipe.cm1"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("folder.cm1"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file(QStringLiteral("zero.cm1"))));
    // The two links point at each other, so neither resolves; this case is reported as not found.
    ASSERT_TRUE(QFile::link(file(QStringLiteral("loop2.cm1")), file(QStringLiteral("loop1.cm1"))));
    ASSERT_TRUE(QFile::link(file(QStringLiteral("loop1.cm1")), file(QStringLiteral("loop2.cm1"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), file(QStringLiteral("pagemap.cm1"))));
    {
        // A gigabyte that takes no disk space.
        QFile sparse(file(QStringLiteral("huge.cm1")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(qint64(1) << 30));
    }
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"pipe.cm1", "File Type not Supported"},    {"folder.cm1", "File Type not Supported"},
        {"zero.cm1", "File Type not Supported"},    {"loop1.cm1", "File not found!"},
        {"pagemap.cm1", "File Type not Supported"}, {"huge.cm1", "File Type not Supported"},
    };
    Worksheet& target = sheet(SheetKind::AssembledClubMoi);
    // One typed change, never saved, so every Open asks the save question first.
    target.setCellText(1, 1, QStringLiteral("kept"));
    const SheetData before = target.data();
    for (const Case& c : cases) {
        prompter.messages.clear();
        prompter.saveAnswers = {SaveChoice::Discard}; // the typed change is let go, if the file reads
        choose(file(QString::fromLatin1(c.name)));
        controller.Open(SheetKind::AssembledClubMoi);
        // Two messages per case: the save question, then the refusal.
        ASSERT_EQ(prompter.messages.size(), 2) << c.name;
        EXPECT_EQ(prompter.messages.last(), QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(target.data(), before) << c.name;
        // No refused file becomes the sheet's file.
        EXPECT_EQ(controller.fileName(SheetKind::AssembledClubMoi), QString()) << c.name;
    }

    // Saving over the pipe or the device link refuses and leaves them as they are.
    for (const char* name : {"pipe.cm1", "zero.cm1"}) {
        prompter.messages.clear();
        choose(file(QString::fromLatin1(name)));
        controller.SaveSheetAs(SheetKind::AssembledClubMoi);
        ASSERT_EQ(prompter.messages.size(), 1) << name;
        // Save As asks no save question, so its refusal is the only message.
        EXPECT_TRUE(prompter.messages[0].contains(QStringLiteral("not a regular file"))) << name;
    }
    struct stat st {};
    // Afterwards the pipe is still a pipe, zero.cm1 is still a link (lstat does not follow it),
    // and /dev/zero is still a character device: nothing was replaced or written through.
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(QFile::encodeName(file(QStringLiteral("zero.cm1"))).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat("/dev/zero", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(DocumentControllerTest, ARememberedFolderThatCannotBeRealStartsInTheProgramFolder) {
    // The 50 million character value must not stall the Open; the watchdog stops the test if it
    // does.
    const Watchdog watchdog("a huge LastPath");
    const QString settingsFile = settings.filePath(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"));
    // A relative name of 4097 characters, an absolute path of 4201, a folder that does not exist,
    // a plain file and 50 million characters; none of them can be a starting folder.
    const QString values[] = {
        QString(4097, QChar(u'a')),
        QStringLiteral("/") + QString(4200, QChar(u'x')),
        dir.filePath(QStringLiteral("no-such-folder")),
        file(QStringLiteral("a-file-not-a-folder")),
        QString(50'000'000, QChar(u'z')),
    };
    ASSERT_TRUE(writeBytes(file(QStringLiteral("a-file-not-a-folder")), "x"));
    for (const QString& value : values) {
        // Written as another program (or a damaged disk) might leave it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
        // The INI text is written directly, without going through the store.
        ASSERT_TRUE(writeBytes(settingsFile, "[General]\nLastPath=" + value.toUtf8() + "\n"));
        dialogs.openRequests.clear();
        prompter.messages.clear();
        cancelIn(filesFolder());
        controller.Open(SheetKind::AssembledClubMoi);
        ASSERT_EQ(dialogs.openRequests.size(), 1);
        // Only the first 40 characters label a failure, so the huge values do not flood the
        // output.
        EXPECT_EQ(dialogs.openRequests[0].startFolder, programFolder()) << value.left(40).toStdString();
    }
    // A folder that exists is still used.
    ASSERT_TRUE(QFile::remove(settingsFile));
    // Written through the store this time, a real folder is used as the start.
    ASSERT_TRUE(settings
                    .WriteSetting(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"),
                                  QStringLiteral("LastPath"), filesFolder())
                    .ok);
    controller.Open(SheetKind::AssembledClubMoi);
    // openRequests was cleared in the last pass of the loop, so last() is this Open's request.
    EXPECT_EQ(dialogs.openRequests.last().startFolder, filesFolder());
}

TEST_F(DocumentControllerTest, ABrokenSettingsFileNeitherHangsNorStopsTheCommand) {
    const Watchdog watchdog("a broken settings file");
    const QString settingsFile = settings.filePath(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
    // Reading the pipe the ordinary way would wait for a writer; the watchdog stops the test if
    // the command hangs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile).constData(), 0600), 0);
    makeFile(SheetKind::AssembledClubMoi, file(QStringLiteral("a.cm1")), QStringLiteral("7"));
    choose(file(QStringLiteral("a.cm1")));
    controller.Open(SheetKind::AssembledClubMoi);
    // The pipe gives no remembered folder, so the dialog starts in the program folder, and the
    // open itself still succeeds.
    EXPECT_EQ(dialogs.openRequests.at(0).startFolder, programFolder());
    EXPECT_EQ(controller.fileName(SheetKind::AssembledClubMoi), QStringLiteral("a.cm1"));
    // The pipe is set aside (the store tells the user, not the command), and
    // the folder is remembered in a new settings file.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
    // Reading back through the store shows LastPath written into a settings file that replaced the
    // pipe.
    EXPECT_EQ(settings
                  .ReadSetting(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"),
                               QStringLiteral("LastPath"), QString())
                  .value,
              filesFolder());
}

TEST_F(DocumentControllerTest, ASaveCutShortSaysWhyAndKeepsTheFile) {
    makeFile(SheetKind::ComponentMoiMatching, file(QStringLiteral("c.cm3")), QStringLiteral("PW"));
    choose(file(QStringLiteral("c.cm3")));
    controller.Open(SheetKind::ComponentMoiMatching);
    const QByteArray old = readBytes(file(QStringLiteral("c.cm3")));
    Worksheet& target = sheet(SheetKind::ComponentMoiMatching);
    // Twelve named rows make the new content larger than c.cm3 as it stands.
    target.selectSetRows(12);
    for (int row = 1; row <= 12; ++row)
        target.setCellText(1, row, QStringLiteral("club %1").arg(row));

    // The file size limit makes the write fail as a full disk does, even for root.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // The limit is the old file's size: the old content fits, the larger new content does not.
    limit.rlim_cur = static_cast<rlim_t>(old.size());
    setrlimit(RLIMIT_FSIZE, &limit);
    controller.SaveSheet(SheetKind::ComponentMoiMatching);
    // Limit and signal are restored right after the save so the checks below run without them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(
        prompter.messages,
        QStringList{QStringLiteral("The file %1 could not be written: the file is larger than the system "
                                   "allows here (the disk may be full).")
                        .arg(QDir::toNativeSeparators(file(QStringLiteral("c.cm3"))))});
    // The old file keeps its bytes and the folder holds no other file, so the partial content
    // written beside it did not stay.
    EXPECT_EQ(readBytes(file(QStringLiteral("c.cm3"))), old);
    EXPECT_EQ(QDir(filesFolder()).entryList(QDir::Files), QStringList{QStringLiteral("c.cm3")});
}

TEST(UserDocumentsFolder, IsTheDocumentsFolderOrElseHomeNeverTheProgramsFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // HOME and XDG_CONFIG_HOME both point into the temporary home, so the user's own folders do
    // not enter the result.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    EXPECT_EQ(userDocumentsFolder(), home.path());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    // With no Documents folder the answer is the home itself; once it exists, it is that folder.
    EXPECT_EQ(userDocumentsFolder(), home.filePath(QStringLiteral("Documents")));
    qputenv("HOME", oldHome);
    // XDG_CONFIG_HOME is removed again when it was unset before, instead of being left set to an
    // empty value.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST_F(DocumentControllerTest, MessagesAboutAFileNameTheFile) {
    // Two bytes under a .cm2 name: the right type by name, but not a readable record.
    ASSERT_TRUE(writeBytes(file(QStringLiteral("damaged.cm2")), QByteArray("\x01\x02", 2)));
    struct Case {
        SheetKind kind;
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, file(QStringLiteral("other.cm2")), "The file type is not correct!"},
        {SheetKind::AssembledClubMoi, file(QStringLiteral("missing.cm1")), "File not found!"},
        {SheetKind::MoiMatchingByLength, file(QStringLiteral("damaged.cm2")), "File Type not Supported"},
    };
    for (const Case& c : cases) {
        prompter.messages.clear();
        prompter.details.clear();
        // OpenPath takes the path directly, without a dialog, and returns false on each refusal.
        EXPECT_FALSE(controller.OpenPath(c.kind, c.path));
        EXPECT_EQ(prompter.messages, QStringList{QString::fromLatin1(c.message)}) << c.message;
        // Each message is paired with one detail, the path it concerns.
        EXPECT_EQ(prompter.details, QStringList{c.path}) << c.message;
    }
    prompter.messages.clear();
    prompter.details.clear();
    choose(file(QStringLiteral("sheet.txt")));
    controller.SaveSheetAs(SheetKind::ComponentMoiMatching);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("The file type is not support!")});
    EXPECT_EQ(prompter.details, QStringList{file(QStringLiteral("sheet.txt"))});
}

TEST_F(DocumentControllerTest, EveryRefusalOfAFileSaysWhy) {
    const Watchdog watchdog("refusals of files that cannot be used");
    QString whyNot;
    // otherUser gives no user when none can be acted as, and whyNot says why; the cases needing
    // one are then skipped.
    const std::optional<OtherUser> other = velorim::test::otherUser(&whyNot);
    // The other user reaches every folder of the test through this one.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);

    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("folder.cm1"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(QStringLiteral("pipe.cm2"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file(QStringLiteral("zero.cm3"))));
    {
        // Two gigabytes that take no disk space.
        QFile sparse(file(QStringLiteral("huge.cm1")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // Two gigabytes, well above the 8 MB limit the refusal names.
        ASSERT_TRUE(sparse.resize(qint64(2) << 30));
    }
    // A file anybody may write, in a folder nobody but root may change, open on its sheet.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    const QString lockedFile = locked + QStringLiteral("/a.cm2");
    ASSERT_TRUE(QDir().mkpath(locked));
    makeFile(SheetKind::MoiMatchingByLength, lockedFile, QStringLiteral("1"));
    ASSERT_EQ(::chmod(QFile::encodeName(lockedFile).constData(), 0666), 0);
    // 0555 on the folder keeps the file writable but allows no new file beside it; root ignores
    // these bits, which is why that case runs as the other user.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    // The locked file becomes the length sheet's file, so SaveSheet on that sheet targets it.
    ASSERT_TRUE(controller.OpenPath(SheetKind::MoiMatchingByLength, lockedFile));

    const QString ini = settings.filePath(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"));
    const QString iniFolder = QFileInfo(ini).absolutePath();
    const QString plain = file(QStringLiteral("plain"));
    ASSERT_TRUE(writeBytes(plain, "x"));
    SettingsStore settingsInAFile(plain);
    // A second controller over the same sheets, whose store is rooted at a plain file, for the
    // last case.
    DocumentController overAFile(sheets.all(), dialogs, prompter, settingsInAFile, programFolder());

    // open(name, shown) returns a closure that queues the file and opens it from the given tab, so
    // each case acts only when its turn comes.
    const auto open = [this](const char* name, SheetKind shown) {
        return [this, name, shown] {
            choose(file(QString::fromLatin1(name)));
            controller.Open(shown);
        };
    };
    // A cancelled Open, which remembers the folder it was in.
    const auto cancelOpen = [this](DocumentController& commands) {
        // The controller is captured by reference, so one helper serves both controller and
        // overAFile.
        return [this, &commands] {
            cancelIn(filesFolder());
            commands.Open(SheetKind::AssembledClubMoi);
        };
    };
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // SIGXFSZ stays ignored for the whole list, since one case lowers the file size limit.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);

    struct Case {
        const char* what;
        std::function<void()> prepare; // as root
        std::function<void()> act;
        bool asOtherUser;
        QString message;
        QStringList details;
    };
    // The cases depend on their order: the read-only settings case leaves the settings folder at
    // 0555, the full-disk case restores 0755, writes a 3000 character RecentFile8 entry while no
    // limit applies and then lowers the limit to 1024 bytes, and the last case lifts the limit
    // again.
    const Case cases[] = {
        {"a folder",
         {},
         open("folder.cm1", SheetKind::AssembledClubMoi),
         false,
         QStringLiteral("File Type not Supported"),
         {file(QStringLiteral("folder.cm1")) + QStringLiteral(": it is a folder, not a file")}},
        {"a pipe",
         {},
         open("pipe.cm2", SheetKind::ComponentMoiMatching),
         false,
         QStringLiteral("File Type not Supported"),
         {file(QStringLiteral("pipe.cm2")) + QStringLiteral(": it is a pipe (FIFO), not a regular file")}},
        {"a device",
         {},
         open("zero.cm3", SheetKind::AssembledClubMoi),
         false,
         QStringLiteral("File Type not Supported"),
         {file(QStringLiteral("zero.cm3")) + QStringLiteral(": it is a device, not a regular file")}},
        {"two gigabytes",
         {},
         open("huge.cm1", SheetKind::MoiMatchingByLength),
         false,
         QStringLiteral("File Type not Supported"),
         {file(QStringLiteral("huge.cm1")) +
          QStringLiteral(": it is larger than 8 MB, more than any sheet holds")}},
        {"a writable file in a read-only folder",
         {},
         [this] { controller.SaveSheet(SheetKind::MoiMatchingByLength); },
         true,
         QStringLiteral(
             "The file %1 could not be written: the folder %2 does not allow new files (permission "
             "denied), and a save writes its new content beside the file first.")
             .arg(lockedFile, locked),
         {}},
        {"settings in a read-only folder",
         [&] { ASSERT_EQ(::chmod(QFile::encodeName(iniFolder).constData(), 0555), 0); },
         cancelOpen(controller),
         true,
         QStringLiteral("Could not open/create registry section"),
         {ini + QStringLiteral(": the folder %1 does not allow new files, and a change of the settings makes "
                               "its lock file there")
                    .arg(iniFolder)}},
        {"settings on a full disk",
         [&] {
             ASSERT_EQ(::chmod(QFile::encodeName(iniFolder).constData(), 0755), 0);
             // Room for the lock file, not for the settings with a long entry.
             ASSERT_TRUE(settings
                             .WriteSetting(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"),
                                           QStringLiteral("RecentFile8"),
                                           QString(3000, u'x') + QStringLiteral(".cm1"))
                             .ok);
             rlimit limit = unlimited;
             limit.rlim_cur = 1024;
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         cancelOpen(controller),
         false,
         QStringLiteral("Could not set key value"),
         {ini + QStringLiteral(": the file is larger than the system allows here (the disk may be full)")}},
        {"a settings folder that is a file",
         [&] { setrlimit(RLIMIT_FSIZE, &unlimited); },
         cancelOpen(overAFile),
         false,
         QStringLiteral("Could not open/create registry section"),
         {plain + QStringLiteral("/BrightKeel/Q583916.ini: ") + plain + QStringLiteral(" is not a folder")}},
    };
    bool skipped = false;
    for (const Case& c : cases) {
        // prepare runs even for a case that is then skipped, so the permission and limit changes
        // later cases rely on still happen in order.
        if (c.prepare)
            c.prepare();
        if (c.asOtherUser && !other) {
            skipped = true;
            continue;
        }
        prompter.messages.clear();
        prompter.details.clear();
        if (c.asOtherUser) {
            const velorim::test::ActingAs acting(*other);
            // The case must run under the other identity; if acting fails, its result would be
            // root's.
            ASSERT_TRUE(acting.ok()) << c.what;
            c.act();
        } else {
            c.act();
        }
        // last() is compared because an Open may ask a question before refusing; details must
        // match in full.
        ASSERT_FALSE(prompter.messages.isEmpty()) << c.what;
        EXPECT_EQ(prompter.messages.last(), c.message) << c.what;
        EXPECT_EQ(prompter.details, c.details) << c.what;
    }
    // Limit and signal are restored, and the locked folder is made writable again so the temporary
    // folder can be removed.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, oldHandler);
    ::chmod(QFile::encodeName(locked).constData(), 0755);

    // Nothing refused was changed, nor anything put beside it.
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("folder.cm1"))).isDir());
    // The refused save left nothing beside a.cm2 in the locked folder.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList{QStringLiteral("a.cm2")});
    // The locked file is still the length sheet's file after its save failed.
    EXPECT_EQ(controller.filePath(SheetKind::MoiMatchingByLength), lockedFile);
    for (SheetKind kind : {SheetKind::AssembledClubMoi, SheetKind::ComponentMoiMatching})
        EXPECT_EQ(controller.fileName(kind), QString());
    // The skip is reported last, after every other case and check has run.
    if (skipped)
        GTEST_SKIP() << "the cases of another user were left out: " << whyNot.toStdString();
}
