#pragma once
// What a PDF file holds, read back with poppler's tools: its text, and the fonts
// its pages use (an italic face shows up as one of its own).

#include <QProcess>
#include <QString>
#include <QStringList>

namespace velorim::test {

inline QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfText(const QString& path) {
    return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

inline QString pdfFonts(const QString& path) {
    return popplerOutput(QStringLiteral("pdffonts"), {path});
}

} // namespace velorim::test
