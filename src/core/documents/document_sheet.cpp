#include "core/documents/document_sheet.h"

#include "core/documents/sheet_file.h"
#include "core/model/worksheet.h"

namespace velorim {

namespace {

// The record the sheet would save; invalid when it cannot be saved as it is.
bool recordOf(const Worksheet& sheet, QByteArray* record) {
    QString error;
    return encodeSheetRecord(sheet, record, &error);
}

} // namespace

DocumentSheet::DocumentSheet(Worksheet& sheet) : m_sheet(sheet) {
    m_file.savedValid = recordOf(m_sheet, &m_file.saved);
}

void DocumentSheet::setFile(const QString& name, const QString& path) {
    m_file.name = name;
    m_file.path = path;
    m_file.savedValid = recordOf(m_sheet, &m_file.saved);
    fileStateChanged();
}

void DocumentSheet::markSaved() {
    m_file.savedValid = recordOf(m_sheet, &m_file.saved);
    fileStateChanged();
}

bool DocumentSheet::isModified() const {
    QByteArray now;
    if (!recordOf(m_sheet, &now) || !m_file.savedValid)
        return true;
    return now != m_file.saved;
}

void DocumentSheet::setFileState(const FileState& state) {
    m_file = state;
    fileStateChanged();
}

} // namespace velorim
