#pragma once
// File > New, Open, Save and Save As over the three worksheets: each sheet is a
// document of its own with the file it was last opened from.

#include "core/model/sheet_kind.h"

#include <QString>
#include <array>
#include <functional>

namespace velorim {

class Worksheet;
class FileDialogs;
class Prompter;
class SettingsStore;

class DocumentController {
public:
    // sheets are indexed by tab (SheetKind value). programFolder is where the
    // dialogs start when no folder has been remembered yet.
    DocumentController(std::array<Worksheet*, 3> sheets, FileDialogs& dialogs, Prompter& prompter,
                       SettingsStore& settings, QString programFolder);

    void New(SheetKind kind);
    void Open(SheetKind kind);
    // What Open does once a file is chosen: checks the type, loads the file into
    // the sheet and makes it the sheet's file. False when refused or not loaded
    // (the reason has been shown).
    bool OpenPath(SheetKind kind, const QString& path);
    void SaveSheet(SheetKind kind);
    void SaveSheetAs(SheetKind kind);

    // F0/PF0 .. F2/PF2: the name and full path of the file last opened on a sheet.
    QString fileName(SheetKind kind) const;
    QString filePath(SheetKind kind) const;

    // "Velorim", or "Velorim - " and the sheet's file name.
    QString windowTitle(SheetKind kind) const;

    // Called with each file a sheet was opened from or saved to, once that worked.
    using FileUsedHandler = std::function<void(SheetKind kind, const QString& path)>;
    void setFileUsedHandler(FileUsedHandler handler) { m_fileUsed = std::move(handler); }

private:
    struct Document {
        QString fileName;
        QString filePath;
    };
    QString rememberedFolder();
    void rememberFolder(const QString& folder);
    void fileUsed(SheetKind kind, const QString& path) const;
    Worksheet& sheet(SheetKind kind) const { return *m_sheets[static_cast<std::size_t>(kind)]; }

    std::array<Worksheet*, 3> m_sheets;
    FileDialogs& m_dialogs;
    Prompter& m_prompter;
    SettingsStore& m_settings;
    QString m_programFolder;
    std::array<Document, 3> m_documents;
    FileUsedHandler m_fileUsed;
};

} // namespace velorim
