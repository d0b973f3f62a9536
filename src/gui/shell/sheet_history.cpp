/*
 * Keeps the undo history of one worksheet on a QUndoStack. Edits reported by the sheet's signals
 * are gathered at the next turn of the event loop and pushed as one step, by comparing the sheet's
 * data with m_snapshot, the data last recorded. record wraps a command's change in a step of its
 * own, optionally with the document's file name and path. Undo and redo go through apply, whose
 * flag keeps the sheet's signals from making new steps. The stack's clean index marks the last
 * save.
 */
#include "gui/shell/sheet_history.h"

#include "core/documents/document_controller.h"

#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

#include <optional>

namespace velorim::gui {

namespace {

// Typing in one box of the header makes one step, not one a keystroke.
constexpr int kTypingId = 1;

// The one header or headless field a change touched, if that is all it touched.
std::optional<int> singleFieldChanged(const SheetData& before, const SheetData& after) {
    // A change to the rows is never a one-field typing step.
    if (before.rows != after.rows || before.header.setRows != after.header.setRows)
        return std::nullopt;
    const QString SetHeader::*headerFields[] = {&SetHeader::clubSet, &SetHeader::description,
                                                &SetHeader::favoriteClub, &SetHeader::favoriteClubMoi};
    const QString HeadlessClubData::*headlessFields[] = {
        &HeadlessClubData::headlessClubMoi, &HeadlessClubData::shaftLength, &HeadlessClubData::tipLength,
        &HeadlessClubData::tipWeight};
    std::optional<int> changed;
    int field = 0;
    // The first differing field stores its index; a second one sets -1. If description (1) and
    // tipLength (6) both differ, changed goes 1, then -1, and the result is none.
    auto look = [&](bool differs) {
        if (differs)
            changed = changed ? -1 : field;
        ++field;
    };
    for (auto member : headerFields)
        look(before.header.*member != after.header.*member);
    for (auto member : headlessFields)
        look(before.headless.*member != after.headless.*member);
    if (!changed || *changed < 0)
        return std::nullopt;
    return changed;
}

} // namespace

class SheetStep : public QUndoCommand {
public:
    SheetStep(SheetHistory& history, const QString& text, SheetData before, SheetData after,
              std::optional<std::pair<SheetHistory::FileState, SheetHistory::FileState>> files,
              std::optional<int> typedField)
        : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
          m_files(std::move(files)), m_typedField(typedField) {}

    // The change is already in the sheet when the step is pushed.
    void redo() override {
        // QUndoStack::push calls redo once; the change is already in the sheet then, so that first
        // call only sets m_done.
        if (m_done) {
            m_history.apply(m_after, m_files ? &m_files->second : nullptr);
        }
        m_done = true;
    }
    void undo() override { m_history.apply(m_before, m_files ? &m_files->first : nullptr); }

    // Only typing steps share an id, so the stack offers mergeWith only between them; -1 never
    // merges.
    int id() const override { return m_typedField ? kTypingId : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SheetStep*>(other);
        // Typing into a different box starts a new step.
        if (!m_typedField || next->m_typedField != m_typedField)
            return false;
        m_after = next->m_after;
        // When typing brings the field back to where it began, the step becomes obsolete and the
        // stack drops it.
        setObsolete(m_after == m_before);
        return true;
    }

private:
    SheetHistory& m_history;
    SheetData m_before;
    SheetData m_after;
    std::optional<std::pair<SheetHistory::FileState, SheetHistory::FileState>> m_files;
    std::optional<int> m_typedField;
    bool m_done = false;
};

SheetHistory::SheetHistory(Worksheet& sheet, DocumentController& documents, QObject* parent)
    : QObject(parent), m_sheet(sheet), m_documents(documents), m_stack(new QUndoStack(this)),
      m_snapshot(sheet.data()) {
    connect(&m_sheet, &Worksheet::cellChanged, this, &SheetHistory::onSheetChanged);
    connect(&m_sheet, &Worksheet::rowCountChanged, this, &SheetHistory::onSheetChanged);
    connect(&m_sheet, &Worksheet::headerChanged, this, &SheetHistory::onSheetChanged);
    connect(&m_sheet, &Worksheet::dataReplaced, this, &SheetHistory::onSheetChanged);
}

SheetHistory::FileState SheetHistory::file() const {
    return {m_documents.fileName(m_sheet.kind()), m_documents.filePath(m_sheet.kind())};
}

void SheetHistory::onSheetChanged() {
    // Changes made inside record or apply are stepped by those methods; while a flush is already
    // scheduled, it will see this change too.
    if (m_recording || m_applying || m_flushScheduled)
        return;
    // Typing in a box: gathered once the keystrokes of this turn are in.
    m_flushScheduled = true;
    // A zero timeout runs after the events now queued, so a burst of keystrokes makes one flush.
    QTimer::singleShot(0, this, [this] {
        m_flushScheduled = false;
        if (!m_recording && !m_applying)
            flush(tr("Typing"));
    });
}

void SheetHistory::flush(const QString& text) {
    if (m_recording || m_applying)
        return;
    const SheetData now = m_sheet.data();
    // Signals that left the data as it was push nothing.
    if (now == m_snapshot)
        return;
    std::optional<int> typed = singleFieldChanged(m_snapshot, now);
    // Typing that goes on after a save is a new step, so the saved point stays where it was.
    if (m_stack->index() == m_stack->cleanIndex())
        typed.reset();
    // Typing steps carry no file state, so undoing them leaves the document's file alone.
    m_stack->push(new SheetStep(*this, text, m_snapshot, now, std::nullopt, typed));
    m_snapshot = now;
}

bool SheetHistory::record(const QString& text, const std::function<bool()>& change, bool withFile) {
    // Pending typing becomes its own step before the command's change is measured.
    flush(tr("Typing"));
    const SheetData before = m_sheet.data();
    const FileState fileBefore = file();
    bool result = false;
    {
        // While this flag is set, the signals the change emits schedule no typing flush.
        m_recording = true;
        result = change();
        m_recording = false;
    }
    const SheetData after = m_sheet.data();
    const FileState fileAfter = file();
    const bool fileMoved =
        withFile && (fileBefore.name != fileAfter.name || fileBefore.path != fileAfter.path);
    // A change that neither altered the data nor moved the file pushes nothing, but its result is
    // still returned.
    if (after != before || fileMoved) {
        std::optional<std::pair<FileState, FileState>> files;
        if (withFile)
            files = std::make_pair(fileBefore, fileAfter);
        m_stack->push(new SheetStep(*this, text, before, after, files, std::nullopt));
    }
    m_snapshot = after;
    return result;
}

void SheetHistory::apply(const SheetData& data, const FileState* file) {
    m_applying = true;
    // The snapshot is retaken from the sheet, so the next flush compares against what is shown.
    m_sheet.replaceData(data);
    m_snapshot = m_sheet.data();
    m_applying = false;
    // Only steps recorded with withFile restore the file name and path.
    if (file) {
        m_documents.setFile(m_sheet.kind(), file->name, file->path);
        Q_EMIT fileChanged();
    }
}

void SheetHistory::markSaved() {
    // Typing still waiting is flushed first, so it counts as part of what was saved.
    flush(tr("Typing"));
    m_stack->setClean();
}

// Undoing or redoing back to the saved step makes the sheet unmodified again.
bool SheetHistory::isModified() const {
    return !m_stack->isClean();
}

} // namespace velorim::gui
