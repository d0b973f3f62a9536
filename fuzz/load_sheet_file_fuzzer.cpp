// Fuzz target of the worksheet file reader. The first byte picks the sheet kind
// (mod 3), the rest is the file. VELORIM_FUZZ_KIND=cm1|cm2|cm3 fixes the kind
// (the first byte is then still consumed), so a run can stay on one kind.
//
// Besides the sanitizers' findings, a file that loads must leave a sheet that
// keeps its invariants, can be saved again (but for a .cm2 tip trim that is not
// a number) and loads back to the same rows.
#include "core/documents/sheet_file.h"
#include "core/model/worksheet.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace velorim;

namespace {

std::optional<SheetKind> g_fixedKind;

void require(bool condition) {
    if (!condition)
        std::abort();
}

// Every stored cell except the tip trim, which is saved as the text of its number.
bool sameStoredData(const Worksheet& a, const Worksheet& b) {
    if (a.header().clubSet != b.header().clubSet || a.header().description != b.header().description ||
        a.header().favoriteClub != b.header().favoriteClub || a.setRows() != b.setRows() ||
        a.rowCount() != b.rowCount())
        return false;
    for (int row = 1; row <= a.rowCount(); ++row) {
        for (int col = 1; col <= a.columnCount(); ++col) {
            if (a.kind() == SheetKind::MoiMatchingByLength && col == LengthCol::TipTrim)
                continue;
            if (a.cellText(col, row) != b.cellText(col, row))
                return false;
        }
    }
    return true;
}

void checkLoadedSheet(const Worksheet& sheet) {
    require(sheet.setRows() >= kMinSetRows && sheet.setRows() <= kMaxSetRows);
    require(sheet.rowCount() == sheet.setRows());
    for (const ClubRow& row : sheet.data().rows)
        require(row.cells.size() == sheet.columnCount());

    QByteArray record;
    QString error;
    if (!encodeSheetRecord(sheet, &record, &error)) {
        require(sheet.kind() == SheetKind::MoiMatchingByLength);
        return;
    }
    const SheetLoadResult reloaded = loadSheetRecord(sheet.kind(), record);
    require(reloaded.ok);
    Worksheet again(sheet.kind());
    applySheetData(again, reloaded.data);
    require(again.data() == reloaded.data);
    require(sameStoredData(sheet, again));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* kind = std::getenv("VELORIM_FUZZ_KIND")) {
        for (SheetKind k : kAllSheetKinds)
            if (fileType(k) == QString::fromLatin1(kind))
                g_fixedKind = k;
        if (!g_fixedKind)
            std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const SheetKind kind = g_fixedKind ? *g_fixedKind : kAllSheetKinds[data[0] % 3];
    const QByteArrayView file(data + 1, static_cast<qsizetype>(size - 1));

    const SheetLoadResult loaded = loadSheetRecord(kind, file);
    if (!loaded.ok) {
        require(loaded.message == fileTypeNotSupportedMessage());
        return 0;
    }
    // Applied to a sheet that held something else, the data replaces all of it.
    Worksheet sheet(kind);
    sheet.selectSetRows(kMaxSetRows);
    for (int col = 1; col <= sheet.columnCount(); ++col)
        sheet.setCellText(col, kMaxSetRows, QStringLiteral("old"));
    sheet.setHeaderField(HeaderField::Description, QStringLiteral("old"));
    applySheetData(sheet, loaded.data);
    require(sheet.data() == loaded.data);
    checkLoadedSheet(sheet);
    return 0;
}
