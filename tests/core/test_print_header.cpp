// The page header of a printed worksheet: its text piece by piece for each tab, with
// and without a file, and the lines it prints as, where typed text stays literal.
#include "core/model/worksheet.h"
#include "core/printing/preview_zoom.h"
#include "core/printing/print_header.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace velorim;

namespace {

// A one-character string holding QChar(34), the double quote. The header codes put it around font
// names and sizes, and building expected texts from it keeps the literals free of escapes.
const QString q = QString(QChar(34));

// Reduces parsed lines to their plain text, one string per line, so a test can check what prints
// without comparing fonts, sizes or weights.
QStringList lineTexts(const QList<HeaderLine>& lines) {
    QStringList texts;
    for (const HeaderLine& line : lines)
        texts.append(line.plainText());
    return texts;
}

// One row of the title table: the sheet kind, the file name passed in (empty for a sheet with no
// file) and the title expected from the two.
struct TitleCase {
    SheetKind kind;
    const char* fileName;
    const char* title;
};

} // namespace

// With an empty file name the title is the tab caption alone. Otherwise it is caption, ' - ', then
// the file name, which keeps its case, blanks and suffix as given.
TEST(PrintHeader, TitleIsTheTabCaptionAndTheFileName) {
    const TitleCase cases[] = {
        {SheetKind::AssembledClubMoi, "", "Assembled Club MOI"},
        {SheetKind::MoiMatchingByLength, "irons.cm2", "MOI Matching by Length - irons.cm2"},
        {SheetKind::ComponentMoiMatching, "", "Component MOI Matching"},
        {SheetKind::ComponentMoiMatching, "My Set.cm3", "Component MOI Matching - My Set.cm3"},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(sheetPrintTitle(c.kind, QString::fromUtf8(c.fileName)), QString::fromUtf8(c.title));
}

TEST(PrintHeader, TextIsThePiecesInOrder) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("Blue irons"));
    sheet.setHeaderField(HeaderField::Description, QStringLiteral("Stiff shafts"));
    sheet.setHeaderField(HeaderField::FavoriteClub, QStringLiteral("7"));
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800.50 "));
    sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700"));
    sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44.0"));
    sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2"));
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3"));
    // The expected text spells out the header codes: '/fn' with a quoted name sets the font, '/fz'
    // with a quoted number sets the size, '/fb1' and '/fb0' turn bold on and off, '/c' centres the
    // line and '/n' ends it. The title is 18 points and the fields are 12. Labels are bold and
    // values are regular. FavoriteClub's '7' does not appear, and the trailing blank of '2800.50 '
    // is kept as typed.
    const QString expected = "/fn" + q + "MS Sans Serif" + q + "/fz" + q + "18" + q +
                             "/fb1/cMOI Matching by Length - blue.cm2/fb0/n/fz" + q + "12" + q +
                             "/fb1Club Set: /fb0Blue irons/n/fb1Description: /fb0Stiff shafts/n"
                             "/fb1Favorite MOI: /fb02800.50 /n"
                             "/fb1Headless Club MOI: /fb0700/n/fb1Shaft Length: /fb044.0/n"
                             "/fb1Tip Length: /fb02/n/fb1Tip Weight: /fb03/n";
    // The file name comes only from the argument, since this worksheet was never given one.
    EXPECT_EQ(BuildSheetPrintHeader(sheet, QStringLiteral("blue.cm2"), QStringLiteral("MS Sans Serif")),
              expected);
}

// Uses every sheet kind with a fresh worksheet and a null file name. The title is just the tab
// caption, each label is still emitted with nothing after its '/fb0', and only MoiMatchingByLength
// adds the four headless labels.
TEST(PrintHeader, EmptyBoxesAndNoFileGiveTheShortTexts) {
    for (SheetKind kind : kAllSheetKinds) {
        Worksheet sheet(kind);
        const bool length = kind == SheetKind::MoiMatchingByLength;
        const QString text = BuildSheetPrintHeader(sheet, QString(), QStringLiteral("Face"));
        EXPECT_EQ(text, "/fn" + q + "Face" + q + "/fz" + q + "18" + q + "/fb1/c" + tabCaption(kind) +
                            "/fb0/n/fz" + q + "12" + q +
                            "/fb1Club Set: /fb0/n/fb1Description: /fb0/n/fb1Favorite MOI: /fb0/n" +
                            (length ? "/fb1Headless Club MOI: /fb0/n/fb1Shaft Length: /fb0/n"
                                      "/fb1Tip Length: /fb0/n/fb1Tip Weight: /fb0/n"
                                    : ""));
        // Every line prints, the empty ones included: an empty box as its label alone.
        QStringList lines{tabCaption(kind), "Club Set: ", "Description: ", "Favorite MOI: "};
        // The four headless labels follow the three header fields only on the length sheet, in the
        // same order as in the text above.
        if (length)
            lines += QStringList{"Headless Club MOI: ", "Shaft Length: ", "Tip Length: ", "Tip Weight: "};
        // The streamed caption names the sheet kind, since the loop's failures would otherwise
        // look the same for every kind.
        EXPECT_EQ(lineTexts(parseHeaderText(text)), lines) << tabCaption(kind).toStdString();
    }
}

// setSheetPrintHeader fills both the coded text and its parsed lines in the settings. Each
// HeaderRun compares as text, font name, size and bold. A field with no value gives a line with
// only its bold label run, as lines[3] shows.
TEST(PrintHeader, LinesCarryTheirFontsAndTheTitleIsCentred) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("Set A"));
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, sheet, QString(), QStringLiteral("Face"));
    const QList<HeaderLine>& lines = settings.headerLines;
    // Title, Club Set, Description and Favorite MOI: the assembled sheet has no headless lines.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].centred);
    EXPECT_EQ(lines[0].runs, QList<HeaderRun>({{"Assembled Club MOI", "Face", 18, true}}));
    EXPECT_FALSE(lines[1].centred);
    EXPECT_EQ(lines[1].runs,
              QList<HeaderRun>({{"Club Set: ", "Face", 12, true}, {"Set A", "Face", 12, false}}));
    EXPECT_EQ(lines[3].runs, QList<HeaderRun>({{"Favorite MOI: ", "Face", 12, true}}));
    // The stored text is the one the header is built as, and it parses to the same lines.
    EXPECT_EQ(settings.headerText, BuildSheetPrintHeader(sheet, QString(), QStringLiteral("Face")));
    EXPECT_EQ(parseHeaderText(settings.headerText), lines);
}

// Field values that look like codes ('/n', '/fb1', a quoted '/fz', '/c', '/fn') must not change
// the font, size, weight, centring or line breaks. The slash in the file name 'a/b.cm3' stays in
// the title as well.
TEST(PrintHeader, TypedSlashesQuotesAndCodesPrintAsTyped) {
    Worksheet sheet(SheetKind::ComponentMoiMatching);
    const QString typed = "Lie 2/n up /fb1bold? /fz" + q + "40" + q + " /c";
    sheet.setHeaderField(HeaderField::Description, typed);
    sheet.setHeaderField(HeaderField::ClubSet, "5/8 " + q + "wedges" + q);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("/fn"));
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, sheet, QStringLiteral("a/b.cm3"), QStringLiteral("Face"));
    // The text holds the boxes unchanged...
    EXPECT_TRUE(settings.headerText.contains(typed));
    // ...and the printed lines show them literally, in the field's regular weight.
    const QList<HeaderLine>& lines = settings.headerLines;
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lineTexts(lines),
              QStringList({"Component MOI Matching - a/b.cm3", "Club Set: 5/8 " + q + "wedges" + q,
                           "Description: " + typed, "Favorite MOI: /fn"}));
    // The whole typed description is one regular 12-point run, so none of its slashes was read as
    // a code.
    EXPECT_EQ(lines[2].runs.last(), (HeaderRun{typed, "Face", 12, false}));
    EXPECT_FALSE(lines[2].centred);
}

// Headless values take the same path as the header fields: a trailing blank and a code-like '/fb1'
// stay literal, and the unset Tip Length gives a label-only line.
TEST(PrintHeader, TheLengthSheetPrintsItsHeadlessValuesAsTypedBoldLabelRegularValue) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("0.0516 "));
    sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44/fb1"));
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3.50"));
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, sheet, QString(), QStringLiteral("Face"));
    const QList<HeaderLine>& lines = settings.headerLines;
    // The title and three header fields come first, so the headless lines start at index 4.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lineTexts(lines.mid(4)), QStringList({"Headless Club MOI: 0.0516 ", "Shaft Length: 44/fb1",
                                                    "Tip Length: ", "Tip Weight: 3.50"}));
    EXPECT_EQ(lines[5].runs,
              QList<HeaderRun>({{"Shaft Length: ", "Face", 12, true}, {"44/fb1", "Face", 12, false}}));
    EXPECT_EQ(lines[6].runs, QList<HeaderRun>({{"Tip Length: ", "Face", 12, true}}));
    EXPECT_FALSE(lines[7].centred);
}

// A newline inside a field splits the printed line. The part after it becomes a line of its own,
// and the fields after it keep their order.
TEST(PrintHeader, ALineBreakInTheDescriptionContinuesOnALineOfItsOwn) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setHeaderField(HeaderField::Description, QStringLiteral("first\nsecond"));
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, sheet, QString(), QStringLiteral("Face"));
    EXPECT_EQ(
        lineTexts(settings.headerLines),
        QStringList({"Assembled Club MOI", "Club Set: ", "Description: first", "second", "Favorite MOI: "}));
    // The continuation starts with a regular run, so the label's bold does not carry over onto the
    // new line.
    EXPECT_EQ(settings.headerLines[3].runs.first().bold, false);
}

// Parser edge cases: an unknown code '/x', a size that is not a number, and a font name with no
// closing quote are all kept as plain text. A last line without '/n' still counts. '/n/n' yields
// one empty line, and an empty text yields no lines.
TEST(PrintHeader, ParserTakesOnlyWellFormedCodes) {
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"a/xb/n", {"a/xb"}},
        {"/fz" + q + "big" + q + "x/n", {"/fz" + q + "big" + q + "x"}},
        {"/fn" + q + "unclosed/n", {"/fn" + q + "unclosed"}},
        {"no end", {"no end"}},
        {"one/ntwo/n/n", {"one", "two", ""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTexts(parseHeaderText(c.text)), c.lines) << c.text.toStdString();
}

// Fourteen choices in menu order: seven fixed percentages, three fitting modes and four multi-page
// views. pagesInView is 1 for the first ten. Index 12, 'Four Pages', shows 4 pages as 2 across by
// 2 down.
TEST(PreviewZoomChoices, FourteenEntriesWithTheirPagesInView) {
    ASSERT_EQ(kZoomChoiceCount, 14);
    const char* entries[] = {"200%",      "150%",        "100%",       "75%",         "50%",
                             "25%",       "10%",         "Page Width", "Page Height", "Whole Page",
                             "Two Pages", "Three Pages", "Four Pages", "Six Pages"};
    const int inView[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 6};
    for (int i = 0; i < kZoomChoiceCount; ++i) {
        EXPECT_EQ(zoomEntry(i), QString::fromLatin1(entries[i]));
        EXPECT_EQ(kZoomChoices[static_cast<std::size_t>(i)].pagesInView(), inView[i]) << i;
    }
    EXPECT_EQ(kZoomChoices[4].percent, 50);
    EXPECT_EQ(kZoomChoices[12].across, 2);
    EXPECT_EQ(kZoomChoices[12].down, 2);
    EXPECT_EQ(zoomEntry(kPageHeightZoomIndex), QStringLiteral("Page Height"));
    // Valid indexes run from 0 to 13, and the values just outside at either end are refused.
    EXPECT_FALSE(isZoomIndex(14));
    EXPECT_FALSE(isZoomIndex(-1));
}

// The proposed name is the path's file name without its last suffix, so 'set.v2.cm1' gives
// 'set.v2'. With no path the tab caption is used. A name that is only a suffix, '.cm3', is kept
// whole before '.pdf' is added.
TEST(ProposedPdfName, TheSheetsFileNameOrItsTabCaptionWithPdf) {
    EXPECT_EQ(
        proposedPdfName(QStringLiteral("/home/pro/irons.cm2"), QStringLiteral("MOI Matching by Length")),
        "irons.pdf");
    EXPECT_EQ(proposedPdfName(QStringLiteral("set.v2.cm1"), QStringLiteral("Assembled Club MOI")),
              "set.v2.pdf");
    EXPECT_EQ(proposedPdfName(QString(), QStringLiteral("Component MOI Matching")),
              "Component MOI Matching.pdf");
    EXPECT_EQ(proposedPdfName(QStringLiteral("/tmp/.cm3"), QStringLiteral("Component MOI Matching")),
              ".cm3.pdf");
}
