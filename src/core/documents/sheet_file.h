#pragma once
// The .cm1/.cm2/.cm3 worksheet files: little-endian records without signature,
// one worksheet each, the kind told only by the file name's last three characters.

#include "model/worksheet.h"

#include <QByteArray>
#include <QString>

namespace velorim {

class Prompter;

struct FileWriteResult {
    bool ok = false;
    QString error; // what went wrong, for the user, when !ok
};

// Builds the sheet's record in memory; fails (without touching any file) on a
// number cell that is not a number.
bool encodeSheetRecord(const Worksheet& sheet, QByteArray* record, QString* error);

// Writes the sheet's record to path, replacing the file only once the whole
// record is safely written. Shows nothing.
FileWriteResult WriteSheetFile(const Worksheet& sheet, const QString& path);

// Reads the file at path as a record of the sheet's kind into the sheet. On
// failure it has shown "File not found!" or "File Type not Supported".
bool LoadSheetFile(Worksheet& sheet, const QString& path, Prompter& prompter);

} // namespace velorim
