// Fuzz target of the JSON sheet reader used by velorim-cli: the input is the
// JSON text. Besides the sanitizers' findings, a sheet that is read must keep
// its invariants and read back the same from the JSON it is written as.
#include "core/documents/sheet_json.h"
#include "core/model/worksheet.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

using namespace velorim;

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const std::unique_ptr<Worksheet> sheet = sheetFromJson(json, &error);
    if (!sheet) {
        require(!error.isEmpty());
        return 0;
    }
    require(sheet->setRows() >= kMinSetRows && sheet->setRows() <= kMaxSetRows);
    require(sheet->rowCount() == sheet->setRows());
    for (const ClubRow& row : sheet->data().rows)
        require(row.cells.size() == sheet->columnCount());

    QString againError;
    const std::unique_ptr<Worksheet> again =
        sheetFromJson(QJsonDocument(sheetToJson(*sheet)).toJson(), &againError);
    require(again != nullptr);
    require(again->kind() == sheet->kind());
    require(again->data() == sheet->data());
    return 0;
}
