// File > Open of a file that cannot be read whole, as a user meets it: the rows
// typed before stay, on the screen and in the sheet.
#include "core/documents/sheet_file.h"
#include "main_window_fixture.h"
#include "support/test_files.h"

#include <QComboBox>
#include <QLineEdit>

using namespace velorim;
using velorim::test::FakeFileDialogs;

namespace {

class OpenFailureTest : public velorim::test::MainWindowTest {};

} // namespace

TEST_F(OpenFailureTest, AFileWithFewerRowsThanItsSetRowsLeavesTheTypedRows) {
    // A file that says five rows but stores two.
    Worksheet source(SheetKind::AssembledClubMoi);
    source.selectSetRows(2);
    source.setCellText(AssembledCol::ClubNo, 1, QStringLiteral("F1"));
    source.setCellText(AssembledCol::ClubNo, 2, QStringLiteral("F2"));
    QByteArray record;
    QString error;
    ASSERT_TRUE(encodeSheetRecord(source, &record, &error));
    record[7] = 5; // set rows, after the favourite MOI and the empty favourite club
    const QString broken = folder.filePath(QStringLiteral("short.cm1"));
    ASSERT_TRUE(velorim::test::writeBytes(broken, record));

    showTab(SheetKind::AssembledClubMoi);
    chooseSetRows("tab0Clubs", 3);
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 1, QStringLiteral("5"));
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 1, QStringLiteral("2790"));
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 3, QStringLiteral("7"));
    const SheetData before = window->sheet(SheetKind::AssembledClubMoi).data();
    ASSERT_EQ(before.rows.size(), 3);

    dialogs.results = {FakeFileDialogs::chosen(broken)};
    prompter.saveAnswers = {SaveChoice::Discard};
    press(Qt::Key_O, Qt::ControlModifier);

    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1], QStringLiteral("File Type not Supported"));
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).data(), before);
    EXPECT_EQ(shown(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 1), "5");
    EXPECT_EQ(shown(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 3), "7");
    EXPECT_EQ(grid(SheetKind::AssembledClubMoi)->model()->rowCount(), 3);
    EXPECT_EQ(child<QComboBox>("tab0Clubs")->currentText(), "3");
    EXPECT_EQ(child<QLineEdit>("tab0ClubSet")->text(), "Irons");
    EXPECT_EQ(title(), "Velorim*") << "still the changed sheet it was";
}
