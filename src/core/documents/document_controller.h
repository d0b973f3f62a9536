#pragma once
// File > New, Open, Save and Save As over the three worksheets: each sheet is a
// document of its own (DocumentSheet), with its file and whether it changed since
// it was last opened, saved or made new.

#include "core/model/sheet_kind.h"

#include <QString>
#include <array>
#include <functional>

namespace velorim {

class DocumentSheet;
class Worksheet;
class FileDialogs;
struct FileDialogResult;
class Prompter;
class SettingsStore;

// The user's documents folder, or the home folder when there is none: where the
// file dialogs start the first time (never the program's own folder, which a user
// cannot write to once the program is installed).
QString userDocumentsFolder();

class DocumentController {
public:
    // documents are indexed by tab (SheetKind value) and outlive the controller.
    // firstFolder is where the dialogs start when no folder has been remembered yet
    // (the program passes userDocumentsFolder()).
    DocumentController(std::array<DocumentSheet*, 3> documents, FileDialogs& dialogs, Prompter& prompter,
                       SettingsStore& settings, QString firstFolder);

    // Each returns true when it did its work: New answered Yes, a file read in
    // whole, the sheet written. New and Open leave the sheet unchanged-since-saved;
    // so do Save and Save As when they write.
    bool New(SheetKind kind);
    // File > Open with the sheet `shown` in view: the dialog offers every
    // worksheet, and the chosen file goes to the sheet of its kind (a name of no
    // worksheet type to `shown`, which refuses it), through the open handler.
    bool Open(SheetKind shown);
    // What Open does once a file is chosen: checks the type, reads the whole file,
    // puts it in the sheet and makes it the sheet's file. False when refused or
    // not read (the reason has been shown). It does not ask about changes.
    bool OpenPath(SheetKind kind, const QString& path);

    // Where Open hands the chosen file and its sheet. Without one, Open asks
    // about that sheet's changes (maybeSave) and then runs OpenPath; the window
    // shows the sheet's tab first and keeps the step for Undo.
    using OpenHandler = std::function<bool(SheetKind kind, const QString& path)>;
    void setOpenHandler(OpenHandler handler) { m_openOn = std::move(handler); }
    bool SaveSheet(SheetKind kind);
    bool SaveSheetAs(SheetKind kind);

    // Before changes to the sheet would be lost: asks Save / Discard / Cancel when
    // the sheet changed. False when the user cancelled or the save did not happen.
    bool maybeSave(SheetKind kind);

    // F0/PF0 .. F2/PF2: the name and full path of the sheet's file: the one last
    // opened or saved as, none after New.
    QString fileName(SheetKind kind) const;
    QString filePath(SheetKind kind) const;

    // Whether the sheet changed since it was last opened, saved or made new.
    bool isModified(SheetKind kind) const;

    // "Velorim", or "Velorim - " and the sheet's file name.
    QString windowTitle(SheetKind kind) const;

    // The folder the file dialogs start in ("LastPath", else the first folder),
    // and remembering the one a dialog ended in.
    QString rememberedFolder();
    void rememberFolder(const FileDialogResult& chosen);

    // Called with each file a sheet was opened from or saved to, once that worked.
    using FileUsedHandler = std::function<void(SheetKind kind, const QString& path)>;
    void setFileUsedHandler(FileUsedHandler handler) { m_fileUsed = std::move(handler); }

private:
    // Whether a save may write the sheet: Refused when the file cannot take it (the
    // reason has been shown), Declined when the user kept it from changing texts.
    enum class WriteCheck { Go, Declined, Refused };
    WriteCheck checkBeforeWriting(SheetKind kind);

    void fileUsed(SheetKind kind, const QString& path) const;
    DocumentSheet& document(SheetKind kind) const { return *m_documents[static_cast<std::size_t>(kind)]; }
    Worksheet& sheet(SheetKind kind) const;

    std::array<DocumentSheet*, 3> m_documents;
    FileDialogs& m_dialogs;
    Prompter& m_prompter;
    SettingsStore& m_settings;
    QString m_firstFolder;
    FileUsedHandler m_fileUsed;
    OpenHandler m_openOn;
};

} // namespace velorim
