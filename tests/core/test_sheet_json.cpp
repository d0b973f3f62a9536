/*
 * Tests reading a sheet from JSON, writing it back, and loading a sheet file whose reader is
 * chosen by its name. sheetFromJson takes JSON text and returns a sheet that tests as false when
 * refused, filling the error string with the reason. sheetToJson turns a sheet back into an
 * object, and several tests feed its output straight into sheetFromJson to prove a round trip
 * changes nothing. loadWorksheetOrJson is run on data files and on files placed in a temporary
 * folder, checking both the kind it yields and the exact wording of each failure.
 */
#include "core/documents/sheet_json.h"

#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velorim;

// Every value comes back as text as given: the number 44 becomes "44", null becomes empty, and the
// spaces around " 2800 " survive. setRows 3 gives three rows though only two are listed. cellText
// takes the column first and then the row, so (2, 1) is the second cell of the first row, and (12,
// 3) lies past any listed cell yet reads empty rather than failing.
TEST(SheetJson, ReadsEveryFieldAsGiven) {
    QString error;
    const auto sheet = sheetFromJson(R"({"kind": "MoiMatchingByLength",
        "header": {"clubSet": "Irons", "description": "two\nlines", "setRows": 3, "favoriteClub": "6",
                   "favoriteClubMoi": " 2800 "},
        "headless": {"headlessClubMoi": "700", "shaftLength": 44, "tipLength": "2", "tipWeight": null},
        "rows": [["5", "2870"], ["6"]]})",
                                     &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->kind(), SheetKind::MoiMatchingByLength);
    EXPECT_EQ(sheet->rowCount(), 3);
    EXPECT_EQ(sheet->header().description, QStringLiteral("two\nlines"));
    EXPECT_EQ(sheet->header().favoriteClubMoi, QStringLiteral(" 2800 "));
    EXPECT_EQ(sheet->headless().shaftLength, QStringLiteral("44"));
    EXPECT_EQ(sheet->headless().tipWeight, QString());
    EXPECT_EQ(sheet->cellText(2, 1), QStringLiteral("2870"));
    EXPECT_EQ(sheet->cellText(12, 3), QString());
}

// Without setRows the row count follows the length of the rows array; with neither, the sheet
// still has one row.
TEST(SheetJson, RowsDecideSetRowsWhenNotGiven) {
    QString error;
    EXPECT_EQ(sheetFromJson(R"({"kind": "AssembledClubMoi", "rows": [[], [], []]})", &error)->rowCount(), 3);
    EXPECT_EQ(sheetFromJson(R"({"kind": "AssembledClubMoi"})", &error)->rowCount(), 1);
}

// The refusals cover broken or non-object JSON, a missing or unknown kind, a row with too many
// cells, and a setRows that is not a whole JSON number from 1 to 12. They also cover a rows array
// longer than setRows or longer than twelve, cells that are not strings, and blocks of the wrong
// JSON type.
TEST(SheetJson, RefusesWhatIsNotASheet) {
    const char* bad[] = {
        "",
        "{",
        "[1, 2]",
        R"({"kind": "Putters"})",
        R"({"rows": []})",
        R"({"kind": "AssembledClubMoi", "rows": [["1", "2", "3", "4", "5", "6"]]})", // more cells than
                                                                                     // columns
        R"({"kind": "AssembledClubMoi", "header": {"setRows": 0}})",
        R"({"kind": "AssembledClubMoi", "header": {"setRows": 13}})",
        R"({"kind": "AssembledClubMoi", "header": {"setRows": 2.5}})",
        R"({"kind": "AssembledClubMoi", "header": {"setRows": "2"}})",
        // Far outside any integer: refused on the number itself, never converted.
        R"({"kind": "AssembledClubMoi", "header": {"setRows": 1e300}})",
        R"({"kind": "AssembledClubMoi", "header": {"setRows": -1e300}})",
        R"({"kind": "AssembledClubMoi", "header": {"setRows": 9223372036854775808}})",
        R"({"kind": "AssembledClubMoi", "header": {"setRows": 12.000001}})",
        R"({"kind": "AssembledClubMoi", "header": {"setRows": 1}, "rows": [[], []]})",
        R"({"kind": "AssembledClubMoi", "rows": [[],[],[],[],[],[],[],[],[],[],[],[],[]]})",
        R"({"kind": "AssembledClubMoi", "rows": [[["nested"]]]})",
        R"({"kind": "AssembledClubMoi", "rows": ["5"]})",
        R"({"kind": "AssembledClubMoi", "rows": {}})",
        R"({"kind": "AssembledClubMoi", "header": {"clubSet": {}}})",
        R"({"kind": "AssembledClubMoi", "header": []})",
    };
    // Each refusal must yield a sheet that tests false, a non-empty message and a message of a
    // single line.
    for (const char* json : bad) {
        QString error;
        EXPECT_FALSE(sheetFromJson(json, &error)) << json;
        EXPECT_FALSE(error.isEmpty()) << json;
        EXPECT_FALSE(error.contains(u'\n')) << json;
    }
}

// A non-ASCII club set survives the round trip, and this ComponentMoiMatching sheet writes no
// headless block at all.
TEST(SheetJson, WritesWhatItReads) {
    QString error;
    const auto sheet = sheetFromJson(R"({"kind": "ComponentMoiMatching", "header": {"clubSet": "Wöods"},
        "rows": [["1", "45", "35.5"]]})",
                                     &error);
    ASSERT_TRUE(sheet);
    const QByteArray json = QJsonDocument(sheetToJson(*sheet)).toJson();
    const auto again = sheetFromJson(json, &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(again->kind(), sheet->kind());
    EXPECT_EQ(again->data(), sheet->data());
    EXPECT_FALSE(sheetToJson(*sheet).contains(u"headless"));
}

TEST(SheetJson, AHeadlessBlockOnAnotherSheetIsCheckedButKeptNowhere) {
    // Found by the fuzzer: the block was kept, but not written back, so a sheet
    // read from its own JSON came out different.
    QString error;
    // The headless block here is well formed, yet the sheet keeps only default headless data, so
    // writing and rereading gives identical data.
    const auto sheet = sheetFromJson(
        R"({"kind": "ComponentMoiMatching", "headless": {"headlessClubMoi": "700", "shaftLength": "44"}})",
        &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->headless(), HeadlessClubData{});
    const auto again = sheetFromJson(QJsonDocument(sheetToJson(*sheet)).toJson(), &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(again->data(), sheet->data());
    // A headless block is still checked on a sheet that drops it: an array where text belongs
    // refuses the whole sheet.
    EXPECT_FALSE(sheetFromJson(R"({"kind": "AssembledClubMoi", "headless": {"tipLength": []}})", &error));
}

// The limit is 32767 per text. 32768 plain letters or 32768 copies of U+00E9 are refused alike,
// while 32767 golfers are read even though each takes two UTF-16 units. The message names the
// block and field, or the row and cell counted from 1.
TEST(SheetJson, ATextLongerThanAWorksheetFileKeepsIsRefused) {
    // The file counts a text in Windows-1252 bytes: one per character, even for
    // a character outside the Basic Multilingual Plane (it is saved as '?').
    const QString golfer = QString::fromUtf8("\xF0\x9F\x8F\x8C");
    // Each case puts its text in exactly one spot: the header's clubSet, the headless shaftLength,
    // or the second cell of the first row.
    struct Case {
        const char* where; // "header", "headless" or "rows"
        QString text;
        const char* error; // nullptr: read
    };
    const Case cases[] = {
        {"header", QString(32767, u'x'), nullptr},
        {"header", QString(32768, u'x'),
         "header \"clubSet\" holds more text than a worksheet file can keep (32767 bytes)"},
        {"header", QString(32768, QChar(0xE9)),
         "header \"clubSet\" holds more text than a worksheet file can keep (32767 bytes)"},
        {"header", golfer.repeated(32767), nullptr},
        {"header", golfer.repeated(32768),
         "header \"clubSet\" holds more text than a worksheet file can keep (32767 bytes)"},
        {"headless", QString(40000, u'7'),
         "headless \"shaftLength\" holds more text than a worksheet file can keep (32767 bytes)"},
        {"rows", QString(8 * 1024 * 1024, u'c'),
         "row 1 cell 2 holds more text than a worksheet file can keep (32767 bytes)"},
    };
    for (const Case& c : cases) {
        QJsonObject root{{"kind", "MoiMatchingByLength"}};
        if (QByteArray(c.where) == "header")
            root.insert("header", QJsonObject{{"clubSet", c.text}});
        else if (QByteArray(c.where) == "headless")
            root.insert("headless", QJsonObject{{"shaftLength", c.text}});
        else
            root.insert("rows", QJsonArray{QJsonArray{"1", c.text}});
        QString error;
        const auto sheet = sheetFromJson(QJsonDocument(root).toJson(), &error);
        // Only header cases are expected to read, so reading clubSet back is enough to show the
        // text was kept whole.
        if (!c.error) {
            ASSERT_TRUE(sheet) << error.toStdString();
            EXPECT_EQ(sheet->headerField(HeaderField::ClubSet), c.text);
        } else {
            // The size is printed instead of the text, since a failing case could otherwise print
            // up to 8 MiB.
            EXPECT_FALSE(sheet) << c.where << " " << c.text.size();
            EXPECT_EQ(error, QString::fromUtf8(c.error));
        }
    }
}

// The .cm1, .cm2 and .cm3 names map to the three kinds, while a .json file gives the kind written
// inside it. Success must also leave the error string empty.
TEST(SheetJsonFiles, TheLastThreeCharactersOfTheNameSayHowTheSheetIsRead) {
    const struct {
        const char* name;
        SheetKind kind;
    } cases[] = {
        {"worked_example.cm1", SheetKind::AssembledClubMoi},
        {"length_sheet.cm2", SheetKind::MoiMatchingByLength},
        {"component_sheet.cm3", SheetKind::ComponentMoiMatching},
        {"length_example.json", SheetKind::MoiMatchingByLength},
    };
    for (const auto& c : cases) {
        QString error;
        const auto sheet = loadWorksheetOrJson(test::dataPath(QString::fromLatin1(c.name)), &error);
        ASSERT_TRUE(sheet) << c.name << ": " << error.toStdString();
        EXPECT_EQ(sheet->kind(), c.kind) << c.name;
        EXPECT_TRUE(error.isEmpty()) << c.name;
    }
    QString error;
    EXPECT_EQ(loadWorksheetOrJson(test::dataPath(QStringLiteral("length_example.json")), &error)
                  ->headerField(HeaderField::ClubSet),
              QStringLiteral("Irons"));
}

// Each case gives the full message with %1 replaced by the path. A missing .cm2 and a missing
// .json report in different words. JSON text under a .CM3 name is not read as JSON. A worksheet's
// bytes in a .json file fail at offset 1. A folder named .cm1 is refused as a folder.
TEST(SheetJsonFiles, AFailureNamesTheFileAndSaysWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Writes the bytes to a file in the temporary folder and returns its path. It uses EXPECT
    // rather than ASSERT because gtest's ASSERT macros only work in functions returning void.
    const auto place = [&](const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    };
    // The real worksheet's bytes are copied under a .json name so the JSON reader meets non-JSON
    // content.
    QFile worksheet(test::dataPath(QStringLiteral("worked_example.cm1")));
    ASSERT_TRUE(worksheet.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.cm1")));
    const struct {
        QString path;
        QString error; // %1 is the path
    } cases[] = {
        {folder.filePath(QStringLiteral("missing.cm2")), QStringLiteral("%1: File not found!")},
        {folder.filePath(QStringLiteral("missing.json")),
         QStringLiteral("cannot read %1: it does not exist")},
        {place("json.CM3", R"({"kind": "ComponentMoiMatching"})"),
         QStringLiteral("%1: File Type not Supported")},
        {place("record.json", worksheet.readAll()),
         QStringLiteral("%1: not valid JSON at offset 1: illegal value")},
        {folder.filePath(QStringLiteral("folder.cm1")),
         QStringLiteral("%1: File Type not Supported: it is a folder, not a file")},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(loadWorksheetOrJson(c.path, &error)) << c.path.toStdString();
        EXPECT_EQ(error, c.error.arg(c.path));
    }
}
