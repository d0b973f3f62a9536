#pragma once
// The 8-bit code page of the worksheet files' texts. Qt has no Windows-1252
// converter of its own, so the table lives here.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace velorim {

// Every byte has a character: the five bytes Windows-1252 leaves unassigned
// (81, 8D, 8F, 90, 9D) become the control characters of the same number, as
// Windows itself reads them, so any text read can be written back unchanged.
QString fromWindows1252(QByteArrayView bytes);

// One byte per character; a character without a Windows-1252 byte (including
// a character outside the Basic Multilingual Plane) becomes '?'.
QByteArray toWindows1252(const QString& text);

// Whether the text comes back from toWindows1252 and fromWindows1252 as it went
// in: false when a character has no Windows-1252 byte.
bool windows1252Holds(const QString& text);

} // namespace velorim
