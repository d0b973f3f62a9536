#pragma once
// The .cm1/.cm2/.cm3 worksheet files: little-endian records without signature,
// one worksheet each, the kind told only by the file name's last three characters.

#include "core/model/worksheet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace velorim {

class Prompter;

struct FileWriteResult {
    bool ok = false;
    QString error; // what went wrong, for the user, when !ok
};

// The two messages a failed load shows.
QString fileNotFoundMessage();         // "File not found!"
QString fileTypeNotSupportedMessage(); // "File Type not Supported"

// Builds the sheet's record in memory; fails (without touching any file) on a
// number cell that is not a number, a number too large for a float32, a text
// longer than 32767 bytes or more rows than the Set Rows choice.
bool encodeSheetRecord(const Worksheet& sheet, QByteArray* record, QString* error);

// Writes the sheet's record to path, replacing the file only once the whole
// record is safely written. Shows nothing.
FileWriteResult WriteSheetFile(const Worksheet& sheet, const QString& path);

// Reads the file at path as a record of the sheet's kind into the sheet. On
// failure it has shown "File not found!" or "File Type not Supported".
bool LoadSheetFile(Worksheet& sheet, const QString& path, Prompter& prompter);

// LoadSheetFile on bytes already read: the record starts at the first byte,
// bytes after it are ignored. Shows "File Type not Supported" on failure.
bool loadSheetRecord(Worksheet& sheet, QByteArrayView bytes, Prompter& prompter);

} // namespace velorim
