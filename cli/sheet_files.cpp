#include "sheet_files.h"

#include "core/documents/sheet_file.h"
#include "core/documents/sheet_json.h"
#include "core/io/file_io.h"
#include "core/printing/print_header.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace velorim::cli {

namespace {

// Reads a worksheet file or a JSON sheet; a failure is described in `error`.
std::unique_ptr<Worksheet> loadSheet(const QString& path, QString* error) {
    SheetKind kind{};
    if (sheetKindOfFile(path, &kind)) {
        const SheetLoadResult loaded = LoadSheetFile(kind, path);
        if (!loaded.ok) {
            *error = QStringLiteral("%1: %2").arg(path, loaded.message);
            return nullptr;
        }
        auto sheet = std::make_unique<Worksheet>(kind);
        applySheetData(*sheet, loaded.data);
        return sheet;
    }
    const FileReadResult file = readRegularFile(path);
    if (!file.ok()) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.reason);
        return nullptr;
    }
    QString reason;
    std::unique_ptr<Worksheet> sheet = sheetFromJson(file.bytes, &reason);
    if (!sheet)
        *error = QStringLiteral("%1: %2").arg(path, reason);
    return sheet;
}

} // namespace

std::unique_ptr<Worksheet> loadSheetOrSay(const QString& path, QTextStream& err) {
    QString error;
    std::unique_ptr<Worksheet> sheet = loadSheet(path, &error);
    if (!sheet)
        err << "velorim-cli: " << error << "\n";
    return sheet;
}

bool writeSheet(const Worksheet& sheet, const QString& path, QString* error) {
    SheetKind kind{};
    FileWriteResult written;
    if (sheetKindOfFile(path, &kind)) {
        if (kind != sheet.kind()) {
            *error = QStringLiteral("%1: %2 sheets are saved as .%3, not .%4")
                         .arg(path, kindName(sheet.kind()), fileType(sheet.kind()), fileType(kind));
            return false;
        }
        written = WriteSheetFile(sheet, path);
    } else {
        written = writeWholeFile(path, QJsonDocument(sheetToJson(sheet)).toJson());
    }
    if (!written.ok && !written.reason.isEmpty())
        *error = QStringLiteral("cannot write %1: %2").arg(path, written.reason);
    else if (!written.ok)
        *error = QStringLiteral("%1: %2").arg(path, written.error);
    return written.ok;
}

QString printoutTitle(SheetKind kind, const QString& path) {
    return sheetPrintTitle(kind, QFileInfo(path).fileName());
}

void sayMessages(const QStringList& messages, QTextStream& err) {
    for (const QString& message : messages)
        err << "velorim-cli: " << QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            << "\n";
}

} // namespace velorim::cli
