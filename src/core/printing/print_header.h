#pragma once
// The page header of a printed worksheet: its text with format codes, and the
// lines those codes describe. Four lines, and on the length sheet four more with
// the headless club's values. A slash starts a code: /fn"face", /fz"size",
// /fb1 and /fb0 (bold on and off), /c (centre the line), /n (end the line).

#include "core/model/sheet_kind.h"
#include "core/printing/sheet_print_settings.h"

#include <QList>
#include <QString>

namespace velorim {

class Worksheet;

// The header's parts: the program's own text with codes, and the texts that print
// as they stand (the user's, and the program's words in the user's language).
struct HeaderPiece {
    QString text;
    bool literal = false; // true: printed as it stands, no codes in it
};

// The caption of the sheet's tab, then " - " and the file name if it has one.
QString sheetPrintTitle(SheetKind kind, const QString& fileName);

// The name a PDF of the sheet is offered under: the sheet's file name with ".pdf"
// for its last type ("irons.cm2" gives "irons.pdf"), or the tab caption with ".pdf"
// for a sheet without a file. `filePath` may be a name alone.
QString proposedPdfName(const QString& filePath, const QString& tabCaption);

// The pieces of the header of `sheet`, whose file is `fileName` (no folder; may be
// empty) and whose grid shows `fontFace`.
QList<HeaderPiece> sheetPrintHeaderPieces(const Worksheet& sheet, const QString& fileName,
                                          const QString& fontFace);

// The header text: the pieces one after the other.
QString BuildSheetPrintHeader(const Worksheet& sheet, const QString& fileName, const QString& fontFace);

// The lines the pieces print as. Codes act only in the program's pieces; a line break
// inside a typed text continues it on a line of its own, in the same font.
QList<HeaderLine> parseHeaderPieces(const QList<HeaderPiece>& pieces);

// The lines of a header text in which every slash may start a code.
QList<HeaderLine> parseHeaderText(const QString& text);

// Stores the header of `sheet` (text and lines) in `settings`.
void setSheetPrintHeader(SheetPrintSettings& settings, const Worksheet& sheet, const QString& fileName,
                         const QString& fontFace);

} // namespace velorim
