#pragma once
// One worksheet as a document: the sheet, the file it belongs to, and whether it
// changed. "Changed" is never kept beside the sheet: it is whether the bytes the
// sheet would save differ from those it held when it was last opened or saved
// (an empty sheet's after New), so a calculation alone, or an undo back to the
// saved state, leaves it unchanged.

#include "core/documents/sheet_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velorim {

class Worksheet;

class DocumentSheet {
public:
    // What ties the sheet to its file; undo steps that swap files keep it whole.
    struct FileState {
        QString name;     // shown in the title; empty for no file
        QString path;     // full path
        QByteArray saved; // the record as last opened or saved
        // Its texts that the record keeps with "?" in them, as they were typed: the
        // record alone cannot tell a club set typed in Japanese from "????".
        QList<UnheldText> savedUnheld;
        bool savedValid = false;
        friend bool operator==(const FileState&, const FileState&) = default;
    };

    explicit DocumentSheet(Worksheet& sheet);
    virtual ~DocumentSheet() = default;
    DocumentSheet(const DocumentSheet&) = delete;
    DocumentSheet& operator=(const DocumentSheet&) = delete;

    Worksheet& sheet() const { return m_sheet; }
    QString fileName() const { return m_file.name; }
    QString filePath() const { return m_file.path; }

    // The sheet now belongs to this file (none: both empty) and is as saved there.
    void setFile(const QString& name, const QString& path);
    // The sheet as it is now is what its file holds.
    void markSaved();
    bool isModified() const;

    FileState fileState() const { return m_file; }
    void setFileState(const FileState& state);

protected:
    // The file, or what counts as saved, changed.
    virtual void fileStateChanged() {}

private:
    void rememberSaved();

    Worksheet& m_sheet;
    FileState m_file;
};

} // namespace velorim
