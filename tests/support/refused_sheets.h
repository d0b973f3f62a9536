/*
 * Lists sheets that Calculate or Optimize must refuse, each with the message expected, plus a few
 * that must pass (an empty message). Most cases come from lengthSheetJson, which fills in only the
 * values the checks look at. The others are written out whole for the other two sheet kinds.
 * refusedSheets builds a fresh vector on each call, so a test may change its copy freely.
 */
#pragma once
// Sheets that Calculate or Optimize must refuse before anything is written, with
// the message of the value at fault, and a few that pass, as JSON sheets. The
// window and velorim-cli are both run over this one table.

#include <QByteArray>
#include <QString>

#include <vector>

namespace velorim::test {

struct RefusedSheet {
    const char* what;
    // True runs the sheet through Optimize, false through Calculate.
    bool optimize;
    QByteArray json;
    QString message; // empty: the check lets the sheet through
};

// Each argument is pasted between quotes without escaping, so none may hold a quote or a
// backslash. Only the last cell of row "5" takes lengthChange; row "6" always has "1" there. For
// example ("2800", "700", "44", "2", "3") gives favoriteClubMoi "2800", headlessClubMoi "700",
// shaftLength "44", tipLength "2", tipWeight "3" and an empty last cell in row "5".
inline QByteArray lengthSheetJson(const char* favoriteMoi, const char* headlessMoi, const char* shaft,
                                  const char* tipLength, const char* tipWeight, const char* lengthChange = "") {
    return QByteArray(R"({"kind": "MoiMatchingByLength",
        "header": {"favoriteClubMoi": ")") +
           favoriteMoi + R"("},
        "headless": {"headlessClubMoi": ")" +
           headlessMoi + R"(", "shaftLength": ")" + shaft + R"(", "tipLength": ")" + tipLength +
           R"(", "tipWeight": ")" + tipWeight + R"("},
        "rows": [["5", "2870", "", "1.5", "2.5", "200", "0.5", "", ")" +
           lengthChange + R"("], ["6", "2790", "", "1.5", "2.5", "200", "0.5", "", "1"]]})";
}

// The two "Length +/- of 11 inches" cases share one sheet: with Optimize it is refused with the
// Length +/- message, and with Calculate it passes. The million-inch shaft case expects the shaft
// message even though its Length +/- of 999990 is out of range too.
inline std::vector<RefusedSheet> refusedSheets() {
    const QString favorite = QStringLiteral("The favorite club MOI must be greater than '0'.");
    const QString headless = QStringLiteral("The Headless MOI must be greater than '0'.");
    const QString shaft = QStringLiteral("Shaft length must be between 30 to 50 inches.");
    const QString tipLength = QStringLiteral("The Shaft Tip length must be between 1 to 3 inches.");
    const QString tipWeight = QStringLiteral("The Shaft tip weight length must be between 1 to 5 grams.");
    const QString change = QStringLiteral("The Length +/- must be between -10 to 10 inches.");
    return {
        {"fresh length sheet: the favourite first", false, lengthSheetJson("", "", "", "", ""), favorite},
        {"favourite but no headless club", false, lengthSheetJson("2800", "", "", "", ""), headless},
        {"shaft of 60 inches", false, lengthSheetJson("2800", "700", "60", "2", "3"), shaft},
        {"shaft of a million inches, Optimize", true,
         lengthSheetJson("2800", "700", "1000000", "2", "3", "999990"), shaft},
        {"tip length 0", false, lengthSheetJson("2800", "700", "44", "0", "3"), tipLength},
        {"tip weight 6", true, lengthSheetJson("2800", "700", "44", "2", "6"), tipWeight},
        {"Length +/- of 11 inches, Optimize", true, lengthSheetJson("2800", "700", "44", "2", "3", "11"), change},
        {"Length +/- of 11 inches, Calculate writes it anew", false,
         lengthSheetJson("2800", "700", "44", "2", "3", "11"), QString()},
        {"assembled sheet without a favourite", false,
         R"({"kind": "AssembledClubMoi", "rows": [["7i", "2700", "37", "10"]]})", favorite},
        {"component sheet with favourite 0", false,
         R"({"kind": "ComponentMoiMatching", "header": {"favoriteClubMoi": "0"}, "rows": [["7", "37", "30", "300", "2700", "10"]]})",
         favorite},
        {"a good length sheet", false, lengthSheetJson("2800", "700", "44", "2", "3"), QString()},
        {"a good length sheet, Optimize", true, lengthSheetJson("2800", "700", "44", "2", "3", "0.5"), QString()},
    };
}

} // namespace velorim::test
