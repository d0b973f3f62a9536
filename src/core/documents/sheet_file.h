#pragma once
// The .cm1/.cm2/.cm3 worksheet files: little-endian records without signature,
// one worksheet each, the kind told only by the file name's last three characters.

#include "core/io/file_io.h"
#include "core/model/worksheet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace velorim {

// The two messages a failed load shows.
QString fileNotFoundMessage();         // "File not found!"
QString fileTypeNotSupportedMessage(); // "File Type not Supported"

// The longest text a worksheet file keeps: its byte count is a 16-bit number.
inline constexpr qsizetype kMaxSheetTextBytes = 32767;

// Builds the sheet's record in memory; fails (without touching any file) on a
// number cell that is not a number, a number too large for a float32, a text
// longer than 32767 bytes or more rows than the Set Rows choice.
bool encodeSheetRecord(const Worksheet& sheet, QByteArray* record, QString* error);

// A number the file would give back otherwise than its cell or box shows it: the
// file keeps numbers in single precision. Saving does not refuse it (a file brings
// only numbers it gives back as they were); what the user types is checked with it.
struct UnkeptNumber {
    QString shown;      // the number as the cell shows it, or the box's text
    QString shownBack;  // as the cell or box would show it read back from the file
    double value = 0;   // as the cell or box shows it
    double back = 0;    // as the file would give it back; an infinity when no float32 holds it
    double largest = 0; // every value of these decimals from -largest to largest comes back as shown
    int places = 0;     // the decimals the value is shown with
    int column = 0;     // in a whole sheet: the cell, or 0 for a box
    int row = 0;
    const char* box = nullptr; // the box's name (SheetFile context), for a box
};

// A number for a cell of the column, when the file would not give it back as the
// cell shows it. Nothing for a column the file keeps as text or does not keep.
std::optional<UnkeptNumber> unkeptCellNumber(SheetKind kind, int column, double value);
// The same for the text of a number box (Favorite Club MOI, a headless box), read
// as the file reads it and shown as typed, with as many decimals as it needs.
std::optional<UnkeptNumber> unkeptBoxNumber(const QString& text);
// The sheet's first number the file would not give back as shown: the rows first,
// then the boxes in file order.
std::optional<UnkeptNumber> firstUnkeptNumber(const Worksheet& sheet);

// A text the file would give back otherwise than typed: the file keeps texts in
// Windows-1252, and a character that code page has no byte for is kept as "?".
struct UnheldText {
    QString text;   // as typed
    QString back;   // as the file would give it back
    int column = 0; // in a cell: its column and row; 0 for a box
    int row = 0;
    const char* box = nullptr; // the box's label (SheetFile context), for a box
    friend bool operator==(const UnheldText&, const UnheldText&) = default;
};

// Every text of the sheet the file would not give back as typed, in the order the
// page shows them: the boxes from the top, then the cells row by row.
QList<UnheldText> unheldTexts(const Worksheet& sheet);

// Where an unheld text is, as the page names it: "Club Set", "Row 3, Club No.".
QString unheldTextPlace(const Worksheet& sheet, const UnheldText& unheld);

// The part of a text a message quotes, typed and given back: the whole
// text when it is short, else a stretch around the first character the file
// cannot hold, with "\u2026" where it was cut; a line break shows as "\u21B5".
struct QuotedUnheld {
    QString typed;
    QString back;
};
QuotedUnheld quoteUnheld(const QString& text);

// What a box or cell holding the text says while it is typed, before any save
// asks: nothing when the file keeps the text as typed.
QString unheldTextTip(const QString& text);

// Asks before a save that would change texts: which, and how they would come back
// (a few of them when there are many).
QString unheldTextsQuestion(const Worksheet& sheet, const QList<UnheldText>& unheld);

// Writes the sheet's record to path, replacing the file only once the whole
// record is safely written. Shows nothing.
FileWriteResult WriteSheetFile(const Worksheet& sheet, const QString& path);

// A whole sheet as read from a file, or why it could not be read. Reading never
// touches a live sheet: the caller applies the data only when it is whole.
struct SheetLoadResult {
    bool ok = false;
    SheetData data;  // every header box, headless box and row, when ok
    QString message; // "File not found!" or "File Type not Supported", when !ok
    // Why, as the end of a sentence, when the file itself could not be read (a
    // folder, a pipe, a device, too large, no permission); empty for a missing
    // file and for bytes that are no record of the kind, which the message says.
    QString reason;
};

// Reads the file at path as a record of that kind. Only a regular file of at
// most kMaxInputFileBytes is read; anything else is "File Type not Supported",
// with readRegularFile's reason, the one every reader of the program gives.
SheetLoadResult LoadSheetFile(SheetKind kind, const QString& path);

// LoadSheetFile on bytes already read: the record starts at the first byte,
// bytes after it are ignored.
SheetLoadResult loadSheetRecord(SheetKind kind, QByteArrayView bytes);

// Replaces everything the sheet holds with data read by LoadSheetFile, through
// the sheet's own operations so that its views follow.
void applySheetData(Worksheet& sheet, const SheetData& data);

} // namespace velorim
