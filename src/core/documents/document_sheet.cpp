/*
 * Keeps the record the sheet would save, and its texts held with "?", as they were at the last
 * open, save or New; isModified compares the current ones with those. setFile and markSaved take a
 * new baseline before notifying, and setFileState puts back a whole earlier state.
 */
#include "core/documents/document_sheet.h"

#include "core/documents/sheet_file.h"
#include "core/model/worksheet.h"

namespace velorim {

namespace {

// The record the sheet would save; invalid when it cannot be saved as it is.
bool recordOf(const Worksheet& sheet, QByteArray* record) {
    // The reason is dropped: only whether the record could be made matters here.
    QString error;
    return encodeSheetRecord(sheet, record, &error);
}

} // namespace

DocumentSheet::DocumentSheet(Worksheet& sheet) : m_sheet(sheet) {
    rememberSaved();
}

void DocumentSheet::rememberSaved() {
    m_file.savedValid = recordOf(m_sheet, &m_file.saved);
    m_file.savedUnheld = unheldTexts(m_sheet);
}

void DocumentSheet::setFile(const QString& name, const QString& path) {
    m_file.name = name;
    m_file.path = path;
    rememberSaved();
    fileStateChanged();
}

void DocumentSheet::markSaved() {
    rememberSaved();
    fileStateChanged();
}

bool DocumentSheet::isModified() const {
    QByteArray now;
    // A sheet that cannot be encoded, now or at the baseline, always counts as changed.
    if (!recordOf(m_sheet, &now) || !m_file.savedValid)
        return true;
    return now != m_file.saved || unheldTexts(m_sheet) != m_file.savedUnheld;
}

void DocumentSheet::setFileState(const FileState& state) {
    m_file = state;
    fileStateChanged();
}

} // namespace velorim
