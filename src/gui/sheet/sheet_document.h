#pragma once
// One worksheet as the window holds it: the sheet, its file, its undo history,
// its print settings and the stale marks of its results (kept in the sheet, so
// every undo step holds them). Commands (New, Open, Set Rows, Calculate, Optimize)
// run as one named step each; edits in the grid and the boxes become steps when
// they are finished (a cell committed, a paste, a Delete) or, for typing in a box,
// at the next turn of the event loop. Steps hold snapshots of the sheet, which are
// small.

#include "core/documents/document_sheet.h"
#include "core/model/worksheet.h"
#include "core/printing/sheet_print_settings.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QUndoStack;

namespace velorim::gui {

class SheetDocument : public QObject, public DocumentSheet {
    Q_OBJECT
public:
    explicit SheetDocument(SheetKind kind, QObject* parent = nullptr);
    ~SheetDocument() override;

    SheetKind kind() const { return m_sheet->kind(); }
    QUndoStack* undoStack() const { return m_stack; }
    SheetPrintSettings& printSettings() { return m_printSettings; }

    // Runs change as one undoable step named text; returns what change returned.
    // With withFile, undoing the step also gives the sheet back its file (Open, New).
    bool record(const QString& text, const std::function<bool()>& change, bool withFile = false);

    // Makes the changes since the last step into a step named text, if there are any.
    void flush(const QString& text);

Q_SIGNALS:
    // The sheet has another file, or was saved.
    void fileChanged();
    // Whether the sheet differs from its file may have changed.
    void modifiedChanged(bool modified);

protected:
    void fileStateChanged() override;

private:
    friend class SheetStep;
    SheetDocument(std::unique_ptr<Worksheet> sheet, QObject* parent);
    void apply(const SheetData& data, const FileState* file);
    void onSheetChanged();
    void updateModified();

    std::unique_ptr<Worksheet> m_sheet;
    QUndoStack* m_stack;
    SheetPrintSettings m_printSettings;
    SheetData m_snapshot; // the sheet as the last step left it
    bool m_recording = false;
    bool m_applying = false;
    bool m_flushScheduled = false;
    bool m_savedWhileRecording = false;
    bool m_modified = false;
};

} // namespace velorim::gui
