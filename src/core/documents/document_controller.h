#pragma once
// File > New, Open, Save and Save As over the three worksheets: each sheet is a
// document of its own with the file it was last opened from.

#include "core/model/sheet_kind.h"

#include <QString>
#include <array>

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
    void SaveSheet(SheetKind kind);
    void SaveSheetAs(SheetKind kind);

    // F0/PF0 .. F2/PF2: the name and full path of the file last opened on a sheet.
    QString fileName(SheetKind kind) const;
    QString filePath(SheetKind kind) const;

    // "Velorim", or "Velorim - " and the sheet's file name.
    QString windowTitle(SheetKind kind) const;

    // The folder the file dialogs start in, and remembering the one a dialog ended in,
    // for the program's other file dialogs.
    QString dialogFolder() { return rememberedFolder(); }
    void rememberDialogFolder(const QString& folder) { rememberFolder(folder); }

private:
    struct Document {
        QString fileName;
        QString filePath;
    };
    QString rememberedFolder();
    void rememberFolder(const QString& folder);
    Worksheet& sheet(SheetKind kind) const { return *m_sheets[static_cast<std::size_t>(kind)]; }

    std::array<Worksheet*, 3> m_sheets;
    FileDialogs& m_dialogs;
    Prompter& m_prompter;
    SettingsStore& m_settings;
    QString m_programFolder;
    std::array<Document, 3> m_documents;
};

} // namespace velorim
