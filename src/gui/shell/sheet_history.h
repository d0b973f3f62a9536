#pragma once
// The undo history of one worksheet. Commands (New, Open, Set Rows, Calculate,
// Optimize) run as one named step each; edits in the grid and the boxes become
// steps when they are finished (a cell committed, a paste, a Delete) or, for
// typing in a box, at the next turn of the event loop. Steps hold snapshots of
// the sheet, which are small.

#include "core/model/sheet_kind.h"
#include "core/model/worksheet.h"

#include <QObject>
#include <QString>

#include <functional>

class QUndoStack;

namespace velorim {
class DocumentController;
}

namespace velorim::gui {

class SheetHistory : public QObject {
    Q_OBJECT
public:
    SheetHistory(Worksheet& sheet, DocumentController& documents, QObject* parent = nullptr);

    QUndoStack* stack() const { return m_stack; }

    // Runs change as one undoable step named text; returns what change returned.
    // With withFile, undoing the step also gives the sheet back its file (Open, New).
    bool record(const QString& text, const std::function<bool()>& change, bool withFile = false);

    // Makes the changes since the last step into a step named text, if there are any.
    void flush(const QString& text);

    // The sheet as it is now is the one in its file (or freshly made new): undoing
    // back to this point clears the changed mark.
    void markSaved();

    // Whether the sheet differs from its last saved state, by the history.
    bool isModified() const;

Q_SIGNALS:
    // Undo or redo gave the sheet another file.
    void fileChanged();

private:
    friend class SheetStep;
    struct FileState {
        QString name;
        QString path;
    };
    FileState file() const;
    void apply(const SheetData& data, const FileState* file);
    void onSheetChanged();

    Worksheet& m_sheet;
    DocumentController& m_documents;
    QUndoStack* m_stack;
    SheetData m_snapshot; // the sheet as the last step left it
    bool m_recording = false;
    bool m_applying = false;
    bool m_flushScheduled = false;
};

} // namespace velorim::gui
