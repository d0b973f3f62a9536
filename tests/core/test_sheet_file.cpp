/*
 * Tests how the three worksheet kinds are saved to and opened from their binary files, and the
 * checks made before a save. Helpers fill a Worksheet with exactly what each fixture file holds.
 * Saving goes through encodeSheetRecord or WriteSheetFile, and the result is compared byte for
 * byte with the fixture. Opening goes through the fixture class's load, which applies data to the
 * sheet only when LoadSheetFile succeeds, so a failed open can be checked against a snapshot of
 * sheet.data(). Later tests cover the reports of numbers a float cannot keep and of texts
 * Windows-1252 cannot hold, and how those reports are worded.
 */
#include "core/documents/sheet_file.h"

#include "core/documents/windows1252.h"
#include "core/model/number_text.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <sys/resource.h>

using namespace velorim;
using velorim::test::dataPath;
using velorim::test::FileSizeLimit;
using velorim::test::readBytes;
using velorim::test::writeBytes;

namespace {

// Writes cells[0..n-1] into columns 1..n of a 1-based row; columns past the list keep their text,
// and an empty list writes nothing.
void setRow(Worksheet& sheet, int row, const QStringList& cells) {
    for (int col = 1; col <= cells.size(); ++col)
        sheet.setCellText(col, row, cells[col - 1]);
}

// The sheet's rows are 1-based while data().rows is 0-based, hence row - 1.
QStringList rowCells(const Worksheet& sheet, int row) {
    return sheet.data().rows.at(row - 1).cells;
}

// Sets the header boxes and the Set Rows choice in one call; the argument order differs from
// SetHeader's, which the expected values below list as club set, description, set rows, favourite
// club, favourite club MOI.
void setHeader(Worksheet& sheet, const QString& moi, const QString& club, int rows, const QString& set,
               const QString& description) {
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, moi);
    sheet.setHeaderField(HeaderField::FavoriteClub, club);
    sheet.selectSetRows(rows);
    sheet.setHeaderField(HeaderField::ClubSet, set);
    sheet.setHeaderField(HeaderField::Description, description);
}

// The sheet of the 58-byte worked example.
void fillWorkedExample(Worksheet& sheet) {
    // Favourite club MOI 2800, favourite club 6, two set rows, club set Irons, and no description.
    setHeader(sheet, QStringLiteral("2800"), QStringLiteral("6"), 2, QStringLiteral("Irons"), QString());
    // The empty fourth cell is stored as a number and comes back as "0.00".
    setRow(sheet, 1, {QStringLiteral("5"), QStringLiteral("2790"), QStringLiteral("38"), QString()});
    setRow(sheet, 2,
           {QStringLiteral("6"), QStringLiteral("2800"), QStringLiteral("37.5"), QStringLiteral("1.5")});
}

// The sheet stored in length_sheet.cm2; column 3 and the results are not stored.
void fillLengthSheet(Worksheet& sheet) {
    // The club set contains é, which Windows-1252 holds, and the description contains a line
    // break, so both must come back exactly as typed.
    setHeader(sheet, QStringLiteral("2750"), QStringLiteral("7i"), 3, QStringLiteral("Forg\u00E9"),
              QStringLiteral("Line one\nLine two"));
    // These four headless boxes make up the HeadlessClubData that the load test expects in this
    // order.
    sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("1500"));
    sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("45.5"));
    sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("1.5"));
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("2"));
    // Set Rows is 3 but only two rows are filled, so row 3 loads with zeros. In row 1, "99" in
    // column 3 and columns 8 to 12 are not stored.
    setRow(sheet, 1,
           {QStringLiteral("5"), QStringLiteral("2740"), QStringLiteral("99"), QStringLiteral("1.25"),
            QStringLiteral("2.5"), QStringLiteral("250"), QStringLiteral("0.50"), QStringLiteral("2741"),
            QStringLiteral("0.25"), QStringLiteral("1"), QStringLiteral("44"), QStringLiteral("0.75")});
    // " 2750 " is read despite its spaces and comes back as "2750.00". "1.375" and "2.625" come
    // back rounded to "1.38" and "2.62".
    setRow(sheet, 2,
           {QStringLiteral("6"), QStringLiteral(" 2750 "), QString(), QStringLiteral("1.375"),
            QStringLiteral("2.625"), QStringLiteral("256.5"), QString()});
}

// The sheet stored in component_sheet.cm3.
void fillComponentSheet(Worksheet& sheet) {
    // The favourite club MOI has a decimal part ("2800.5"), and the rows start with text club
    // numbers such as "PW".
    setHeader(sheet, QStringLiteral("2800.5"), QStringLiteral("PW"), 2, QStringLiteral("Wedges"), QString());
    // Only columns 1 to 6 of a row come back; "3", "D:2", "20" and "15" in columns 7 to 10 load as
    // empty.
    setRow(sheet, 1,
           {QStringLiteral("PW"), QStringLiteral("35.5"), QStringLiteral("26.25"), QStringLiteral("450"),
            QStringLiteral("2801.5"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("D:2"),
            QStringLiteral("20"), QStringLiteral("15")});
    // The empty sixth cell comes back as "0.00".
    setRow(sheet, 2,
           {QStringLiteral("SW"), QStringLiteral("35.25"), QStringLiteral("26"), QStringLiteral("455.5"),
            QStringLiteral("2805"), QString()});
}

// Builds the expected row cells from UTF-8 literals for direct comparison with rowCells.
QStringList cells(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// A sheet with something everywhere, to see that a failed load leaves it alone.
void fillSomething(Worksheet& sheet) {
    // Puts "row.col" into every cell of three rows (for example "2.5" in row 2, column 5) and
    // fills header and headless boxes, so any partial apply of a failed load changes sheet.data().
    setHeader(sheet, QStringLiteral("2900"), QStringLiteral("3w"), 3, QStringLiteral("Woods"),
              QStringLiteral("kept"));
    sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("1400"));
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= sheet.columnCount(); ++col)
            sheet.setCellText(col, row, QStringLiteral("%1.%2").arg(row).arg(col));
}

// Maps each sheet kind to its fixture path; the return after the switch gives an empty path for a
// value outside the three kinds.
QString fixtureFor(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return dataPath(QStringLiteral("worked_example.cm1"));
    case SheetKind::MoiMatchingByLength:
        return dataPath(QStringLiteral("length_sheet.cm2"));
    case SheetKind::ComponentMoiMatching:
        return dataPath(QStringLiteral("component_sheet.cm3"));
    }
    return {};
}

// Fills the sheet with what fixtureFor(sheet.kind()) holds, so that saving it must reproduce that
// file.
void fillFixtureSheet(Worksheet& sheet) {
    switch (sheet.kind()) {
    case SheetKind::AssembledClubMoi:
        fillWorkedExample(sheet);
        break;
    case SheetKind::MoiMatchingByLength:
        fillLengthSheet(sheet);
        break;
    case SheetKind::ComponentMoiMatching:
        fillComponentSheet(sheet);
        break;
    }
}

// Each test gets a fresh QTemporaryDir, which is removed with the fixture; SetUp stops the test if
// the directory could not be made.
class SheetFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Opens the file on the sheet as the document commands do: the sheet takes
    // the data only when the whole file was read.
    static SheetLoadResult load(Worksheet& sheet, const QString& name) {
        const SheetLoadResult loaded = LoadSheetFile(sheet.kind(), name);
        // loaded.data is returned on failure as well, so a test can check that a refused file
        // yields an empty SheetData.
        if (loaded.ok)
            applySheetData(sheet, loaded.data);
        return loaded;
    }

    QTemporaryDir dir;
};

} // namespace

// The encoder alone and the full file write must both produce the 58-byte fixture; comparing hex
// dumps with spaces makes a failing byte easy to locate.
TEST_F(SheetFileTest, WorkedExampleIsWrittenByteForByte) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    fillWorkedExample(sheet);
    const QByteArray expected = readBytes(dataPath(QStringLiteral("worked_example.cm1")));
    // Guards against a wrong fixture before any byte is compared.
    ASSERT_EQ(expected.size(), 58);

    QByteArray record;
    QString error;
    ASSERT_TRUE(encodeSheetRecord(sheet, &record, &error)) << error.toStdString();
    EXPECT_EQ(record.toHex(' '), expected.toHex(' '));

    const FileWriteResult written = WriteSheetFile(sheet, path(QStringLiteral("example.cm1")));
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(readBytes(path(QStringLiteral("example.cm1"))), expected);
}

// The sheet starts filled with three rows, and the file's Set Rows of 2 must replace them. Numbers
// come back with two decimals, and the fifth column is not stored, so it loads as "".
TEST_F(SheetFileTest, WorkedExampleLoadsBackWithTwoDecimalCells) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    fillSomething(sheet);
    const SheetLoadResult loaded = load(sheet, dataPath(QStringLiteral("worked_example.cm1")));
    ASSERT_TRUE(loaded.ok);
    EXPECT_TRUE(loaded.message.isEmpty());

    // Field order: club set, description, set rows, favourite club, favourite club MOI.
    const SetHeader expectedHeader{QStringLiteral("Irons"), QString(), 2, QStringLiteral("6"),
                                   QStringLiteral("2800")};
    EXPECT_EQ(sheet.header(), expectedHeader);
    ASSERT_EQ(sheet.rowCount(), 2);
    EXPECT_EQ(rowCells(sheet, 1), cells({"5", "2790.00", "38.00", "0.00", ""}));
    EXPECT_EQ(rowCells(sheet, 2), cells({"6", "2800.00", "37.50", "1.50", ""}));
}

TEST_F(SheetFileTest, LengthAndComponentSheetsAreWrittenAsTheirFixtures) {
    // The kind's file type is streamed with each failure so a mismatch names the kind that broke.
    for (SheetKind kind : {SheetKind::MoiMatchingByLength, SheetKind::ComponentMoiMatching}) {
        Worksheet sheet(kind);
        fillFixtureSheet(sheet);
        QByteArray record;
        QString error;
        ASSERT_TRUE(encodeSheetRecord(sheet, &record, &error)) << error.toStdString();
        EXPECT_EQ(record.toHex(' '), readBytes(fixtureFor(kind)).toHex(' ')) << fileType(kind).toStdString();
    }
}

// Shows which columns the length file restores and how each is formatted on load.
TEST_F(SheetFileTest, LengthSheetLoadsHtsAndHsdIntoTheirOwnColumns) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillSomething(sheet);
    ASSERT_TRUE(load(sheet, dataPath(QStringLiteral("length_sheet.cm2"))).ok);

    const SetHeader expectedHeader{QStringLiteral("Forg\u00E9"), QStringLiteral("Line one\nLine two"), 3,
                                   QStringLiteral("7i"), QStringLiteral("2750")};
    EXPECT_EQ(sheet.header(), expectedHeader);
    const HeadlessClubData expectedHeadless{QStringLiteral("1500"), QStringLiteral("45.5"),
                                            QStringLiteral("1.5"), QStringLiteral("2")};
    EXPECT_EQ(sheet.headless(), expectedHeadless);
    ASSERT_EQ(sheet.rowCount(), 3);
    // Column 3 and the results 8 to 12 are not stored and come back empty.
    EXPECT_EQ(rowCells(sheet, 1),
              cells({"5", "2740.00", "", "1.25", "2.50", "250.00", "0.5", "", "", "", "", ""}));
    EXPECT_EQ(rowCells(sheet, 2),
              cells({"6", "2750.00", "", "1.38", "2.62", "256.50", "", "", "", "", "", ""}));
    // Row 3 was never filled: number columns load as "0.00" and text columns as "".
    EXPECT_EQ(rowCells(sheet, 3), cells({"", "0.00", "", "0.00", "0.00", "0.00", "", "", "", "", "", ""}));
}

// Only columns 1 to 6 of each row come back; the rest load as empty.
TEST_F(SheetFileTest, ComponentSheetLoadsWithoutItsResults) {
    Worksheet sheet(SheetKind::ComponentMoiMatching);
    fillSomething(sheet);
    ASSERT_TRUE(load(sheet, dataPath(QStringLiteral("component_sheet.cm3"))).ok);
    EXPECT_EQ(sheet.header().favoriteClubMoi, QStringLiteral("2800.5"));
    EXPECT_EQ(sheet.header().description, QString());
    ASSERT_EQ(sheet.rowCount(), 2);
    EXPECT_EQ(rowCells(sheet, 1),
              cells({"PW", "35.50", "26.25", "450.00", "2801.50", "1.00", "", "", "", ""}));
    EXPECT_EQ(rowCells(sheet, 2),
              cells({"SW", "35.25", "26.00", "455.50", "2805.00", "0.00", "", "", "", ""}));
}

// Only the club set name is typed. Empty number boxes are saved as zero and load as "0", without
// the two decimals cells get, while the empty favourite club text stays empty.
TEST_F(SheetFileTest, EmptyBoxesComeBackAsZero) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("only a name"));
    ASSERT_TRUE(WriteSheetFile(sheet, path(QStringLiteral("empty.cm2"))).ok);

    Worksheet loaded(SheetKind::MoiMatchingByLength);
    ASSERT_TRUE(load(loaded, path(QStringLiteral("empty.cm2"))).ok);
    EXPECT_EQ(loaded.header().favoriteClubMoi, QStringLiteral("0"));
    EXPECT_EQ(loaded.header().favoriteClub, QString());
    const HeadlessClubData zeros{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0")};
    EXPECT_EQ(loaded.headless(), zeros);
}

// A header number box is stored as the float of its leading number. "abc" gives 0, and the space
// inside " 1 5" is skipped, giving 15.
TEST_F(SheetFileTest, HeaderBoxesAreReadLeniently) {
    struct Case {
        const char* box;
        float stored;
    };
    const Case cases[] = {{"2800 kg", 2800}, {"abc", 0}, {" 1 5", 15}, {"-2.5", -2.5f}, {"3.4e38", 3.4e38f}};
    for (const Case& c : cases) {
        Worksheet sheet(SheetKind::AssembledClubMoi);
        sheet.setHeaderField(HeaderField::FavoriteClubMoi, QString::fromUtf8(c.box));
        QByteArray record;
        QString error;
        ASSERT_TRUE(encodeSheetRecord(sheet, &record, &error)) << c.box;
        // The favourite club MOI is the first four bytes of the record, a little-endian float.
        EXPECT_EQ(qFromLittleEndian<float>(record.constData()), c.stored) << c.box;
    }
}

// " 0.50 " is trimmed and rewritten as "0.5" before it is stored.
TEST_F(SheetFileTest, TipTrimIsStoredAsTheTextOfItsNumber) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    sheet.setCellText(LengthCol::TipTrim, 1, QStringLiteral(" 0.50 "));
    QByteArray record;
    QString error;
    ASSERT_TRUE(encodeSheetRecord(sheet, &record, &error));
    // Row 1's tip trim is the last field of the record: a two-byte length of 3 followed by the
    // three bytes "0.5".
    EXPECT_TRUE(record.endsWith(QByteArray("\x03\x00"
                                           "0.5",
                                           5)))
        << record.toHex(' ').toStdString();
}

// Each case must be refused before the target file is touched: a cell that is not a number, a
// value that overflows a float, or a text over the limit.
TEST_F(SheetFileTest, SavingRefusesWhatTheFileCannotHold) {
    struct Case {
        SheetKind kind;
        int col; // 0: the Favorite Club MOI box
        QString text;
        const char* expectedError;
    };
    // 32768 ASCII characters make 32768 bytes, one more than the 32767 the message names, which is
    // the largest qint16.
    const QString tooLong(32768, QChar(u'x'));
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, QStringLiteral("abc"),
         "The cell \"Club MOI (kg-cm^2)\" of row 1 is not a number, so the sheet was not saved."},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, QStringLiteral("12 in"),
         "The cell \"Club Length (inch)\" of row 1 is not a number, so the sheet was not saved."},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, QStringLiteral("  "), nullptr},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, QStringLiteral("1.2.3"), nullptr},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, QStringLiteral("1 2"), nullptr},
        {SheetKind::ComponentMoiMatching, ComponentCol::BalancePoint, QStringLiteral("1e39"),
         "The cell \"Balance Point (inch)\" of row 1 holds a number too large for the file, so the sheet "
         "was not saved."},
        {SheetKind::MoiMatchingByLength, LengthCol::TipTrim, QStringLiteral("half"), nullptr},
        {SheetKind::MoiMatchingByLength, LengthCol::Hts, QStringLiteral("-1e999"), nullptr},
        {SheetKind::AssembledClubMoi, 0, QStringLiteral("1e39"),
         "The Favorite Club MOI box holds a number too large for the file, so the sheet was not saved."},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubNo, tooLong,
         "The cell \"Club No.\" of row 1 holds more text than the file can keep (32767 bytes), so the sheet "
         "was not saved."},
    };
    const QString target = path(QStringLiteral("old.cm"));
    const QByteArray old("an older file");
    for (const Case& c : cases) {
        // The target is reset every round, so each refused save is checked against the same old
        // bytes.
        ASSERT_TRUE(writeBytes(target, old));
        Worksheet sheet(c.kind);
        // col 0 stands for the favourite club MOI box rather than a cell.
        if (c.col == 0)
            sheet.setHeaderField(HeaderField::FavoriteClubMoi, c.text);
        else
            sheet.setCellText(c.col, 1, c.text);
        const FileWriteResult result = WriteSheetFile(sheet, target);
        EXPECT_FALSE(result.ok) << c.text.left(20).toStdString();
        // Cases without an expected text only need some non-empty message.
        if (c.expectedError) {
            EXPECT_EQ(result.error, QString::fromUtf8(c.expectedError));
        } else {
            EXPECT_FALSE(result.error.isEmpty());
        }
        // A refused save leaves the existing file byte for byte as it was.
        EXPECT_EQ(readBytes(target), old);
    }
}

// The header box overflows and the row cell is not a number; the reported error is the cell's, so
// rows are checked first.
TEST_F(SheetFileTest, RowsAreCheckedBeforeTheHeaderBoxes) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("1e39"));
    sheet.setCellText(AssembledCol::ClubMoi, 1, QStringLiteral("x"));
    QByteArray record;
    QString error;
    EXPECT_FALSE(encodeSheetRecord(sheet, &record, &error));
    EXPECT_EQ(error,
              QStringLiteral("The cell \"Club MOI (kg-cm^2)\" of row 1 is not a number, so the sheet was "
                             "not saved."));

    // A row count past the Set Rows choice (no user action leaves one) fails too.
    sheet.setCellText(AssembledCol::ClubMoi, 1, QString());
    // With the bad cell cleared, the only fault left is a row count past the Set Rows choice.
    sheet.setRowCount(2);
    EXPECT_FALSE(encodeSheetRecord(sheet, &record, &error));
    EXPECT_EQ(error, QStringLiteral(
                         "The sheet has more rows than its Set Rows choice, so the sheet was not saved."));
}

// Tests the limits that must still save: a 32767-byte text and a value near the largest float.
TEST_F(SheetFileTest, LongestTextsAndLargestNumbersAreSaved) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setHeaderField(HeaderField::Description, QString(32767, QChar(u'd')));
    sheet.setCellText(AssembledCol::ClubMoi, 1, QStringLiteral("3.4028234e38"));
    // A float cannot hold 99999999 exactly; the nearest float is 100000000, so it loads as
    // "-100000000.00".
    sheet.setCellText(AssembledCol::ClubLength, 1, QStringLiteral("-99999999"));
    ASSERT_TRUE(WriteSheetFile(sheet, path(QStringLiteral("big.cm1"))).ok);

    Worksheet loaded(SheetKind::AssembledClubMoi);
    ASSERT_TRUE(load(loaded, path(QStringLiteral("big.cm1"))).ok);
    EXPECT_EQ(loaded.header().description, sheet.header().description);
    EXPECT_EQ(loaded.cellText(AssembledCol::ClubLength, 1), QStringLiteral("-100000000.00"));
}

// In Windows-1252, è is 0xE8, € is 0x80, and Ω has no byte, so it is stored as "?". The length
// prefix of 9 counts bytes, one per character.
TEST_F(SheetFileTest, TextsAreWindows1252InTheFile) {
    Worksheet sheet(SheetKind::ComponentMoiMatching);
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("Cr\u00E8me \u20AC \u03A9"));
    sheet.setCellText(ComponentCol::ClubNo, 1, QStringLiteral("\u00C9t\u00E9"));
    QByteArray record;
    QString error;
    ASSERT_TRUE(encodeSheetRecord(sheet, &record, &error));
    EXPECT_TRUE(record.contains(QByteArray("\x09\x00"
                                           "Cr\xE8me \x80 ?",
                                           11)));
    // "Été" is three bytes (0xC9, t, 0xE9) after a length of 3.
    EXPECT_TRUE(record.contains(QByteArray("\x03\x00\xC9t\xE9", 5)));

    ASSERT_TRUE(writeBytes(path(QStringLiteral("accents.cm3")), record));
    Worksheet loaded(SheetKind::ComponentMoiMatching);
    ASSERT_TRUE(load(loaded, path(QStringLiteral("accents.cm3"))).ok);
    // The "?" written for Ω stays a "?" on load; the other characters come back as typed.
    EXPECT_EQ(loaded.header().clubSet, QStringLiteral("Cr\u00E8me \u20AC ?"));
    EXPECT_EQ(loaded.cellText(ComponentCol::ClubNo, 1), QStringLiteral("\u00C9t\u00E9"));
}

TEST_F(SheetFileTest, ExtraBytesAfterTheRecordAreIgnored) {
    // One hundred 0xFF bytes after a complete record must not affect the load.
    const QByteArray withTail = readBytes(fixtureFor(SheetKind::AssembledClubMoi)) + QByteArray(100, '\xFF');
    ASSERT_TRUE(writeBytes(path(QStringLiteral("tail.cm1")), withTail));
    Worksheet sheet(SheetKind::AssembledClubMoi);
    ASSERT_TRUE(load(sheet, path(QStringLiteral("tail.cm1"))).ok);
    EXPECT_EQ(rowCells(sheet, 2), cells({"6", "2800.00", "37.50", "1.50", ""}));
}

TEST_F(SheetFileTest, WritingReplacesALongerFileWhole) {
    ASSERT_TRUE(writeBytes(path(QStringLiteral("long.cm1")), QByteArray(500, 'x')));
    Worksheet sheet(SheetKind::AssembledClubMoi);
    fillWorkedExample(sheet);
    ASSERT_TRUE(WriteSheetFile(sheet, path(QStringLiteral("long.cm1"))).ok);
    // The 500-byte file must be cut to exactly the 58 record bytes, with no old tail left.
    EXPECT_EQ(readBytes(path(QStringLiteral("long.cm1"))),
              readBytes(fixtureFor(SheetKind::AssembledClubMoi)));
}

TEST_F(SheetFileTest, MoreElementsThanSetRowsLoadTheFirstOnes) {
    QByteArray bytes = readBytes(fixtureFor(SheetKind::AssembledClubMoi));
    // Byte 7 is the low byte of the two-byte set rows field; its high byte is already 0, since the
    // stored value is 2.
    bytes[7] = 1; // set rows 1, two elements stored
    ASSERT_TRUE(writeBytes(path(QStringLiteral("more.cm1")), bytes));
    Worksheet sheet(SheetKind::AssembledClubMoi);
    ASSERT_TRUE(load(sheet, path(QStringLiteral("more.cm1"))).ok);
    EXPECT_EQ(sheet.setRows(), 1);
    ASSERT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(rowCells(sheet, 1), cells({"5", "2790.00", "38.00", "0.00", ""}));
}

TEST_F(SheetFileTest, FewerElementsThanSetRowsFailAndLeaveTheSheetAsItWas) {
    QByteArray bytes = readBytes(fixtureFor(SheetKind::AssembledClubMoi));
    // Set Rows claims 3 while only two elements are stored, so the file is refused as a whole.
    bytes[7] = 3; // set rows 3, two elements stored
    ASSERT_TRUE(writeBytes(path(QStringLiteral("fewer.cm1")), bytes));
    Worksheet sheet(SheetKind::AssembledClubMoi);
    fillSomething(sheet);
    const SheetData before = sheet.data();

    const SheetLoadResult loaded = load(sheet, path(QStringLiteral("fewer.cm1")));
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.message, QStringLiteral("File Type not Supported"));
    // Not one row of the file reaches the sheet.
    EXPECT_EQ(sheet.data(), before);
    // A refused file yields an empty SheetData, not the rows read before the fault.
    EXPECT_EQ(loaded.data, SheetData{});
}

TEST_F(SheetFileTest, MissingFileIsNotFoundAndNotCreated) {
    const QString missing = path(QStringLiteral("missing.cm1"));
    // Covers a missing file, an empty name and a path in a missing folder; each must report "File
    // not found!".
    for (const QString& name : {missing, QString(), path(QStringLiteral("no/such/folder.cm1"))}) {
        Worksheet sheet(SheetKind::AssembledClubMoi);
        fillSomething(sheet);
        const SheetData before = sheet.data();
        const SheetLoadResult loaded = load(sheet, name);
        EXPECT_FALSE(loaded.ok);
        EXPECT_EQ(loaded.message, QStringLiteral("File not found!"));
        EXPECT_EQ(sheet.data(), before);
    }
    // Opening a missing file must not create it.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(SheetFileTest, AFolderOrDeviceIsNotAWorksheetFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.cm1")));
    // A directory named like a worksheet and the /dev/zero device are not regular worksheet files
    // and get the unsupported-type message, not "File not found!".
    for (const QString& name : {path(QStringLiteral("folder.cm1")), QStringLiteral("/dev/zero")}) {
        Worksheet sheet(SheetKind::AssembledClubMoi);
        const SheetLoadResult loaded = load(sheet, name);
        EXPECT_FALSE(loaded.ok);
        EXPECT_EQ(loaded.message, QStringLiteral("File Type not Supported"));
    }
}

namespace {

// One bad file: name labels the failure, kind selects the extension and the sheet, and bytes is
// written as is.
struct Malformed {
    std::string name;
    SheetKind kind;
    QByteArray bytes;
};

// A copy of the fixture with `patch` put at `offset`.
QByteArray patched(SheetKind kind, qsizetype offset, QByteArray patch) {
    QByteArray bytes = readBytes(fixtureFor(kind));
    bytes.replace(offset, patch.size(), patch);
    return bytes;
}

// The file's integers and floats are little-endian, and these helpers build patches in that
// layout.
QByteArray int16(qint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray int32(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray float32(float value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Collects every truncation of each fixture and patches at known field offsets. Each file must be
// refused with the sheet left unchanged.
std::vector<Malformed> malformedFiles() {
    std::vector<Malformed> files;
    // Every file that ends inside its record.
    for (SheetKind kind : kAllSheetKinds) {
        const QByteArray whole = readBytes(fixtureFor(kind));
        // Sizes run from 0, an empty file, to one byte short of the whole fixture.
        for (qsizetype size = 0; size < whole.size(); ++size)
            files.push_back(
                {fileType(kind).toStdString() + " cut at " + std::to_string(size), kind, whole.left(size)});
    }
    const SheetKind cm1 = SheetKind::AssembledClubMoi;
    const SheetKind cm2 = SheetKind::MoiMatchingByLength;
    const SheetKind cm3 = SheetKind::ComponentMoiMatching;
    // Offsets in worked_example.cm1: favourite club MOI 0, favourite club 4, set rows 7,
    // club set 9, description 16, rows 18 (dimensions 18, count 20, lower index 24), row 1 at 28
    // with its club number at 40.
    const qsizetype rowsAt2 = 0x34; // the rows field of length_sheet.cm2
    // Same layout as the cm2 rows field, followed at +10 by the two-byte length of row 1's club
    // number.
    const qsizetype rowsAt3 = 0x14; // the rows field of component_sheet.cm3
    // The file must have one dimension with lower index 1, an element count that the file can hold
    // and that covers Set Rows, text lengths that are non-negative and fit, and finite floats.
    const std::pair<const char*, QByteArray> cm1Patches[] = {
        {"set rows 0", patched(cm1, 7, int16(0))},
        {"set rows 13", patched(cm1, 7, int16(13))},
        {"set rows -1", patched(cm1, 7, int16(-1))},
        {"no dimensions", patched(cm1, 18, int16(0))},
        {"two dimensions", patched(cm1, 18, int16(2))},
        {"lower index 0", patched(cm1, 24, int32(0))},
        {"lower index 2", patched(cm1, 24, int32(2))},
        {"negative count", patched(cm1, 20, int32(-1))},
        {"absurd count", patched(cm1, 20, int32(0x7FFFFFFF))},
        {"count one too many", patched(cm1, 20, int32(3))},
        {"negative text length", patched(cm1, 4, int16(-1))},
        {"most negative text length", patched(cm1, 4, int16(-32768))},
        {"text longer than the file", patched(cm1, 4, int16(32767))},
        {"row text longer than the file", patched(cm1, 40, int16(100))},
        {"row text of negative length", patched(cm1, 40, int16(-2))},
        {"NaN favourite MOI", patched(cm1, 0, float32(std::numeric_limits<float>::quiet_NaN()))},
        {"infinite row number", patched(cm1, 28, float32(std::numeric_limits<float>::infinity()))},
    };
    for (const auto& [name, bytes] : cm1Patches)
        files.push_back({std::string("cm1 ") + name, cm1, bytes});
    files.push_back({"cm2 lower index 0", cm2, patched(cm2, rowsAt2 + 6, int32(0))});
    files.push_back({"cm2 absurd count", cm2, patched(cm2, rowsAt2 + 2, int32(0x10000000))});
    // 0x28 is the shaft length float, which holds 45.5 in the fixture.
    files.push_back({"cm2 NaN shaft length", cm2, patched(cm2, 0x28, float32(std::nanf("")))});
    files.push_back({"cm2 set rows 13", cm2, patched(cm2, 8, int16(13))});
    files.push_back({"cm3 two dimensions", cm3, patched(cm3, rowsAt3, int16(2))});
    files.push_back({"cm3 negative club number length", cm3, patched(cm3, rowsAt3 + 10, int16(-5))});
    // Elements past the set rows must still be complete.
    QByteArray extra = readBytes(fixtureFor(cm1));
    extra.replace(20, 4, int32(3));
    extra.append(readBytes(fixtureFor(cm1)).mid(43, 10));
    files.push_back({"cm1 third element cut short", cm1, extra});
    return files;
}

} // namespace

TEST_F(SheetFileTest, MalformedFilesAreRefusedAndLeaveTheSheetAlone) {
    for (const Malformed& file : malformedFiles()) {
        // Every case reuses one file per kind, overwritten before each load.
        const QString name = path(QStringLiteral("bad.") + fileType(file.kind));
        ASSERT_TRUE(writeBytes(name, file.bytes));
        Worksheet sheet(file.kind);
        fillSomething(sheet);
        const SheetData before = sheet.data();

        const SheetLoadResult loaded = load(sheet, name);
        EXPECT_FALSE(loaded.ok) << file.name;
        EXPECT_EQ(loaded.message, QStringLiteral("File Type not Supported")) << file.name;
        EXPECT_EQ(sheet.data(), before) << file.name;
    }
}

// If the fixtures change, these checks fail before the malformed table patches the wrong bytes.
TEST_F(SheetFileTest, PatchOffsetsPointAtTheirFields) {
    // Guards the offsets the malformed table relies on.
    const QByteArray cm2 = readBytes(fixtureFor(SheetKind::MoiMatchingByLength));
    // Dimension count 1, element count 3 and lower index 1.
    EXPECT_EQ(cm2.mid(0x34, 10), int16(1) + int32(3) + int32(1));
    EXPECT_EQ(cm2.mid(0x28, 4), float32(45.5f));
    const QByteArray cm3 = readBytes(fixtureFor(SheetKind::ComponentMoiMatching));
    // Dimension count 1, element count 2, lower index 1, and then the length 2 of row 1's club
    // number "PW".
    EXPECT_EQ(cm3.mid(0x14, 12), int16(1) + int32(2) + int32(1) + int16(2));
    const QByteArray cm1 = readBytes(fixtureFor(SheetKind::AssembledClubMoi));
    EXPECT_EQ(cm1.mid(18, 10), int16(1) + int32(2) + int32(1));
    // Row 1's club number: length 1 followed by "5".
    EXPECT_EQ(cm1.mid(40, 3), int16(1) + QByteArray("5"));
}

namespace {} // namespace

TEST_F(SheetFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    fillWorkedExample(sheet);
    const QByteArray old("the file as it was");
    const QString target = path(QStringLiteral("kept.cm1"));
    ASSERT_TRUE(writeBytes(target, old));
    {
        // While diskFull is in scope, the size limit of 10 bytes is in force, below the 58 the
        // record needs.
        const FileSizeLimit diskFull(10);
        const FileWriteResult result = WriteSheetFile(sheet, target);
        EXPECT_FALSE(result.ok);
        // The path in the message goes through QDir::toNativeSeparators, so the expected text
        // matches on each platform.
        EXPECT_EQ(result.error,
                  QStringLiteral("The file ") + QDir::toNativeSeparators(target) +
                      QStringLiteral(" could not be written: the file is larger than the system "
                                     "allows here (the disk may be full)."));
    }
    // After the limit is lifted, the old file must still hold its bytes.
    EXPECT_EQ(readBytes(target), old);
    // No temporary or partial file may be left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.cm1")});
}

TEST_F(SheetFileTest, WritingToAPlaceThatCannotHoldTheFileFails) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.cm1")));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("plain")), "a file, not a folder"));
    // The three places are a missing folder, an existing directory and a path under a regular
    // file.
    const QString places[] = {path(QStringLiteral("gone/a.cm1")), path(QStringLiteral("folder.cm1")),
                              path(QStringLiteral("plain/a.cm1"))};
    for (const QString& place : places) {
        const FileWriteResult result = WriteSheetFile(sheet, place);
        EXPECT_FALSE(result.ok) << place.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
    }
    // A failed write must neither remove the directory nor change the plain file.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder.cm1"))).isDir());
    EXPECT_EQ(readBytes(path(QStringLiteral("plain"))), QByteArray("a file, not a folder"));
}

// Compares two opened copies rather than the typed sheet, because the first load already reformats
// cells (for example "2790" becomes "2790.00"); after that, a save and load must change nothing.
TEST_F(SheetFileTest, SavedSheetsLoadBackUnchanged) {
    for (SheetKind kind : kAllSheetKinds) {
        Worksheet sheet(kind);
        fillFixtureSheet(sheet);
        const QString name = path(QStringLiteral("again.") + fileType(kind));
        ASSERT_TRUE(WriteSheetFile(sheet, name).ok);
        Worksheet first(kind);
        ASSERT_TRUE(load(first, name).ok);
        ASSERT_TRUE(WriteSheetFile(first, name).ok);
        Worksheet second(kind);
        ASSERT_TRUE(load(second, name).ok);
        EXPECT_EQ(second.data(), first.data()) << fileType(kind).toStdString();
    }
}

// For each column kept as a number, the largest value that two decimals show exactly must survive
// the file, and the next hundredth must be reported with what the file would give back.
TEST_F(SheetFileTest, TheLargestExactValueOfEachNumberColumnSurvivesTheFile) {
    struct Case {
        SheetKind kind;
        int col;
        const char* largest;
        bool negatives; // the column takes negative numbers
    };
    // 131072 is 2^17. Above it, adjacent floats are 1/64 apart, more than a hundredth, so some
    // two-decimal values there collide.
    const char* floatLargest = "131072.00";
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, floatLargest, false},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, floatLargest, true},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, floatLargest, true},
        {SheetKind::MoiMatchingByLength, LengthCol::ClubMoi, floatLargest, false},
        {SheetKind::MoiMatchingByLength, LengthCol::Hsd, floatLargest, false},
        {SheetKind::MoiMatchingByLength, LengthCol::Hts, floatLargest, false},
        {SheetKind::MoiMatchingByLength, LengthCol::HeadWeight, floatLargest, false},
        // Kept as the text of its float: seven significant digits.
        {SheetKind::MoiMatchingByLength, LengthCol::TipTrim, "100000.00", false},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubLength, floatLargest, false},
        {SheetKind::ComponentMoiMatching, ComponentCol::BalancePoint, floatLargest, false},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubWeight, floatLargest, false},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubMoi, floatLargest, false},
        {SheetKind::ComponentMoiMatching, ComponentCol::WeightPort, floatLargest, false},
    };
    // What the cell shows after the sheet was saved and opened again, in its two decimals.
    auto throughTheFile = [this](SheetKind kind, int col, const QString& shown) {
        Worksheet sheet(kind);
        sheet.setCellText(col, 1, shown);
        const QString name = path(QStringLiteral("cell.") + fileType(kind));
        EXPECT_TRUE(WriteSheetFile(sheet, name).ok);
        Worksheet loaded(kind);
        EXPECT_TRUE(load(loaded, name).ok);
        // Reformatted to two decimals because the tip trim loads in its own text form, such as
        // "0.5".
        return fixedText(readNumber(loaded.cellText(col, 1)), 2);
    };
    for (const Case& c : cases) {
        const QString where = QStringLiteral("%1 column %2").arg(fileType(c.kind)).arg(c.col);
        const double largest = readNumber(QString::fromLatin1(c.largest));
        // The first two-decimal value past the largest, which the rule must report as unkept.
        const double next = largest + 0.01;
        const QList<double> signs = c.negatives ? QList<double>{1, -1} : QList<double>{1};
        for (const double sign : signs) {
            const QString shown = fixedText(sign * largest, 2);
            EXPECT_FALSE(unkeptCellNumber(c.kind, c.col, sign * largest)) << where.toStdString();
            EXPECT_EQ(throughTheFile(c.kind, c.col, shown), shown) << where.toStdString();

            const QString nextShown = fixedText(sign * next, 2);
            const std::optional<UnkeptNumber> unkept = unkeptCellNumber(c.kind, c.col, sign * next);
            ASSERT_TRUE(unkept) << where.toStdString();
            // unkept->largest must name the same limit the case lists.
            EXPECT_EQ(fixedText(unkept->largest, 2), QString::fromLatin1(c.largest)) << where.toStdString();
            EXPECT_EQ(unkept->shown, nextShown);
            // What the rule says the file gives back is what it does give back.
            const QString back = throughTheFile(c.kind, c.col, nextShown);
            // The round trip must change nextShown, and unkept->shownBack must predict the changed
            // text exactly.
            EXPECT_NE(back, nextShown) << where.toStdString();
            EXPECT_EQ(fixedText(readNumber(unkept->shownBack), 2), back) << where.toStdString();
        }
    }
}

TEST_F(SheetFileTest, OnlyTheNumbersTheFileKeepsAreJudged) {
    // Results, the length change and Club MOI Headless are not kept in the file;
    // Club No. is kept as text.
    const std::pair<SheetKind, int> notJudged[] = {
        {SheetKind::AssembledClubMoi, AssembledCol::ClubNo},
        {SheetKind::AssembledClubMoi, AssembledCol::Grams},
        {SheetKind::MoiMatchingByLength, LengthCol::ClubMoiHeadless},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange},
        {SheetKind::MoiMatchingByLength, LengthCol::AdjustedMoi},
        {SheetKind::ComponentMoiMatching, ComponentCol::CopGripEnd},
    };
    for (const auto& [kind, col] : notJudged)
        EXPECT_FALSE(unkeptCellNumber(kind, col, 99999999.99)) << col;
}

// Box values are judged by how many decimals were typed. "99999999" comes back as "100000000", and
// "100000.01" comes back as "100000".
TEST_F(SheetFileTest, NumberBoxesAreJudgedToTheDecimalsTyped) {
    struct Case {
        const char* text;
        const char* back; // "" when the file keeps it
        double largest;
    };
    const Case cases[] = {
        {"10000000", "", 0},
        {"99999999", "100000000", 10000000},
        {"100000.01", "100000", 100000},
        {"2750.50", "", 0},
        {"0.20654321", "0.2065432", 0.1},
        {" 45.5 in", "", 0}, // read as the file reads a box: its leading number
        {"", "", 0},
        {"-99999.99", "", 0},
        {"-100000.01", "-100000", 100000},
    };
    // Each box through a real file comes back as the rule says.
    auto throughTheFile = [this](const QString& text, std::optional<HeadlessField> headless) {
        // Each case goes through a real saved and reopened cm2 file.
        Worksheet sheet(SheetKind::MoiMatchingByLength);
        if (headless)
            sheet.setHeadlessField(*headless, text);
        else
            sheet.setHeaderField(HeaderField::FavoriteClubMoi, text);
        const QString name = path(QStringLiteral("box.cm2"));
        EXPECT_TRUE(WriteSheetFile(sheet, name).ok);
        Worksheet loaded(SheetKind::MoiMatchingByLength);
        EXPECT_TRUE(load(loaded, name).ok);
        // Returns the box text as the reopened sheet shows it.
        return headless ? loaded.headlessField(*headless) : loaded.header().favoriteClubMoi;
    };
    const std::optional<HeadlessField> boxes[] = {std::nullopt, HeadlessField::HeadlessClubMoi,
                                                  HeadlessField::ShaftLength, HeadlessField::TipLength,
                                                  HeadlessField::TipWeight};
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const std::optional<UnkeptNumber> unkept = unkeptBoxNumber(text);
        // A case expects a report exactly when its back text is non-empty.
        EXPECT_EQ(unkept.has_value(), *c.back != '\0') << c.text;
        if (unkept) {
            // The reported text is what was typed, without surrounding spaces.
            EXPECT_EQ(unkept->shown, text.trimmed());
            EXPECT_EQ(unkept->shownBack, QString::fromLatin1(c.back));
            EXPECT_EQ(unkept->largest, c.largest) << c.text;
        }
        for (const std::optional<HeadlessField>& box : boxes) {
            const QString back = throughTheFile(text, box);
            if (unkept)
                EXPECT_EQ(back, unkept->shownBack) << c.text;
            else
                EXPECT_EQ(readNumber(back), readNumber(text)) << c.text;
        }
    }
}

// Finds the first value in a sheet that a save would change.
TEST_F(SheetFileTest, TheFirstUnkeptNumberOfASheetIsFound) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillLengthSheet(sheet);
    EXPECT_FALSE(firstUnkeptNumber(sheet)) << "a sheet of exact values";
    // Results and Club MOI Headless are not saved, so nothing in them counts.
    sheet.setCellText(LengthCol::ClubMoiHeadless, 1, QStringLiteral("99999999"));
    sheet.setCellText(LengthCol::ButtTrim, 1, QStringLiteral("99999999"));
    EXPECT_FALSE(firstUnkeptNumber(sheet));

    // Too many digits for a float: this headless box is the only unkept value so far.
    sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2.123456789"));
    std::optional<UnkeptNumber> unkept = firstUnkeptNumber(sheet);
    ASSERT_TRUE(unkept);
    EXPECT_STREQ(unkept->box, "Tip Length");
    EXPECT_EQ(unkept->shown, "2.123456789");

    // With both boxes unkept, Favorite Club MOI is reported, so header boxes come before headless
    // ones.
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("12345678"));
    unkept = firstUnkeptNumber(sheet);
    ASSERT_TRUE(unkept);
    EXPECT_STREQ(unkept->box, "Favorite Club MOI");

    // Rows come first; a cell that is no number is left to the save's own message.
    sheet.setCellText(LengthCol::ClubMoi, 1, QStringLiteral("heavy"));
    // Past the largest exact value a float may still hold a number itself.
    sheet.setCellText(LengthCol::HeadWeight, 1, QStringLiteral("200000"));
    // 200000 is a whole number that a float holds exactly. 200000.01 rounds to the float
    // 200000.015625, which shows as "200000.02"; row 1's "heavy" is skipped because it is not a
    // number.
    sheet.setCellText(LengthCol::HeadWeight, 2, QStringLiteral("200000.01"));
    unkept = firstUnkeptNumber(sheet);
    ASSERT_TRUE(unkept);
    // A cell is reported with a null box name, its row and its column.
    EXPECT_EQ(unkept->box, nullptr);
    EXPECT_EQ(unkept->row, 2);
    EXPECT_EQ(unkept->column, LengthCol::HeadWeight);
    EXPECT_EQ(unkept->shown, "200000.01");
    EXPECT_EQ(unkept->shownBack, "200000.02");
}

TEST_F(SheetFileTest, TextsTheFileWouldChangeAreFoundInTheOrderThePageShowsThem) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillLengthSheet(sheet);
    // fillLengthSheet uses only characters Windows-1252 holds.
    EXPECT_TRUE(unheldTexts(sheet).isEmpty()) << "Latin letters and line breaks are kept";

    sheet.setCellText(LengthCol::ClubNo, 3, QStringLiteral("\u4E03\u756A"));
    sheet.setHeaderField(HeaderField::FavoriteClub, QStringLiteral("6\u756A"));
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("\u30A2\u30A4\u30A2\u30F3"));
    // Number boxes keep a number, not their text: only the text fields count.
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800\u30B0"));
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("2\u30B0"));

    // Three texts: the two number boxes are skipped, and the order is club set, favourite club,
    // then rows.
    const QList<UnheldText> unheld = unheldTexts(sheet);
    ASSERT_EQ(unheld.size(), 3);
    EXPECT_EQ(unheldTextPlace(sheet, unheld[0]), "Club Set");
    EXPECT_EQ(unheld[0].text, QStringLiteral("\u30A2\u30A4\u30A2\u30F3"));
    // back puts one "?" in place of each character that cannot be held.
    EXPECT_EQ(unheld[0].back, "????");
    EXPECT_EQ(unheldTextPlace(sheet, unheld[1]), "Favorite Club");
    EXPECT_EQ(unheld[1].back, "6?");
    EXPECT_EQ(unheldTextPlace(sheet, unheld[2]), "Row 3, Club No.");
    EXPECT_EQ(unheld[2].column, LengthCol::ClubNo);
    EXPECT_EQ(unheld[2].row, 3);
    EXPECT_EQ(unheld[2].back, "??");
}

// Quotes are cut to 40 characters, with an ellipsis on each cut side, so that the first changed
// character stays in view.
TEST_F(SheetFileTest, AQuotedTextKeepsItsFirstChangedCharacterInView) {
    const QString latin40 = QStringLiteral("0123456789").repeated(4);
    const QString kana = QStringLiteral("\u30A2");
    const QString golfer = QString::fromUtf8("\xF0\x9F\x8F\x8C");
    struct Case {
        const char* what;
        QString text;
        QString typed;
        QString back;
    };
    const Case cases[] = {
        {"short: whole", kana + QStringLiteral(" irons"), kana + QStringLiteral(" irons"),
         QStringLiteral("? irons")},
        {"line breaks shown", QStringLiteral("a\r\nb\n") + kana, QStringLiteral("a\u21B5b\u21B5") + kana,
         QStringLiteral("a\u21B5b\u21B5?")},
        {"changed near the start: cut at the end", kana + latin40, kana + latin40.left(39) + u'\u2026',
         QStringLiteral("?") + latin40.left(39) + u'\u2026'},
        {"changed in the middle of a long text: cut on both sides", latin40 + kana + latin40,
         u'\u2026' + latin40.right(13) + kana + latin40.left(26) + u'\u2026',
         u'\u2026' + latin40.right(13) + u'?' + latin40.left(26) + u'\u2026'},
        {"changed at the end: cut at the start", latin40 + latin40 + kana,
         u'\u2026' + latin40.right(39) + kana, u'\u2026' + latin40.right(39) + u'?'},
        {"characters outside the BMP count once and are never split", golfer.repeated(50),
         golfer.repeated(40) + u'\u2026', QStringLiteral("?").repeated(40) + u'\u2026'},
    };
    for (const Case& c : cases) {
        const QuotedUnheld quoted = quoteUnheld(c.text);
        EXPECT_EQ(quoted.typed, c.typed) << c.what;
        EXPECT_EQ(quoted.back, c.back) << c.what;
    }
}

TEST_F(SheetFileTest, TheQuestionBeforeSavingNamesEachTextAndHowItWouldComeBack) {
    // The closing question every message ends with, after a "\r\n".
    const QString ask = QStringLiteral("Save anyway, with \"?\" for each character the file cannot keep? "
                                       "Choose No to save nothing and change the text first.");
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("\u30A2\u30A4\u30A2\u30F3"));
    EXPECT_EQ(unheldTextsQuestion(sheet, unheldTexts(sheet)),
              QStringLiteral("The Club Set box cannot be saved as typed: worksheet files keep only Western "
                             "European characters, and \"\u30A2\u30A4\u30A2\u30F3\" would come back as "
                             "\"????\".\r\n") +
                  ask);

    Worksheet cell(SheetKind::ComponentMoiMatching);
    // Two set rows, so that row 2 is part of the sheet.
    cell.selectSetRows(2);
    cell.setCellText(ComponentCol::ClubNo, 2, QStringLiteral("\uD55C 7"));
    EXPECT_EQ(
        unheldTextsQuestion(cell, unheldTexts(cell)),
        QStringLiteral("The cell \"Club No.\" of row 2 cannot be saved as typed: worksheet files keep only "
                       "Western European characters, and \"\uD55C 7\" would come back as \"? 7\".\r\n") +
            ask);

    // Many texts: a few of them listed, and how many more.
    sheet.selectSetRows(4);
    sheet.setHeaderField(HeaderField::Description, QStringLiteral("\u30E1\u30E2"));
    for (int row = 1; row <= 4; ++row)
        sheet.setCellText(AssembledCol::ClubNo, row, QString::number(row) + QStringLiteral("\u756A"));
    // Six texts: the club set, the description and four club numbers. The first four are listed
    // and the other two are counted.
    EXPECT_EQ(
        unheldTextsQuestion(sheet, unheldTexts(sheet)),
        QStringList({QStringLiteral("These texts cannot be saved as typed: worksheet files keep only "
                                    "Western European characters, and each would come back changed:"),
                     QStringLiteral("Club Set: \"\u30A2\u30A4\u30A2\u30F3\" would come back as \"????\""),
                     QStringLiteral("Description: \"\u30E1\u30E2\" would come back as \"??\""),
                     QStringLiteral("Row 1, Club No.: \"1\u756A\" would come back as \"1?\""),
                     QStringLiteral("Row 2, Club No.: \"2\u756A\" would come back as \"2?\""),
                     QStringLiteral("and 2 more"), ask})
            .join(QStringLiteral("\r\n")));
}

TEST_F(SheetFileTest, ATextTheFileWouldChangeHasATipThatShowsHowItWouldComeBack) {
    // Every character here, "?" included, is held by Windows-1252, so there is no tip.
    EXPECT_EQ(unheldTextTip(QStringLiteral("Forg\u00E9 \u20AC ???")), QString());
    EXPECT_EQ(unheldTextTip(QStringLiteral("Driver \u30C9\u30E9\u30A4\u30D0\u30FC")),
              "Worksheet files keep only Western European characters: this text would be saved as \"Driver "
              "?????\".");
}
