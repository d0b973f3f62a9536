/*
 * Records changes to a worksheet as undoable steps on a QUndoStack, each holding whole before and
 * after copies of the sheet's data. A change made inside record becomes one step named by the
 * caller. Changes that arrive through the sheet's signals outside record are gathered by a
 * zero-delay timer and flushed as a Typing step. A Typing step merges with the next one while both
 * touch the same single header field. m_recording and m_applying stop the sheet's signals from
 * starting steps while a change is recorded or a step is applied, and fileStateChanged marks the
 * stack clean on saves.
 */
#include "gui/sheet/sheet_document.h"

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
    // A change in rows or header rows never counts as typing in a single field.
    if (before.rows != after.rows || before.header.setRows != after.header.setRows)
        return std::nullopt;
    // Fields are numbered 0–3 for the header and 4–7 for the headless data in this order; the
    // number becomes the merge key.
    const QString SetHeader::*headerFields[] = {&SetHeader::clubSet, &SetHeader::description,
                                                &SetHeader::favoriteClub, &SetHeader::favoriteClubMoi};
    const QString HeadlessClubData::*headlessFields[] = {
        &HeadlessClubData::headlessClubMoi, &HeadlessClubData::shaftLength, &HeadlessClubData::tipLength,
        &HeadlessClubData::tipWeight};
    std::optional<int> changed;
    int field = 0;
    auto look = [&](bool differs) {
        // The first difference records its number and a second one sets −1; only tipLength
        // differing gives 7.
        if (differs)
            changed = changed ? -1 : field;
        ++field;
    };
    for (auto member : headerFields)
        look(before.header.*member != after.header.*member);
    for (auto member : headlessFields)
        look(before.headless.*member != after.headless.*member);
    // No difference, or several, gives no field.
    if (!changed || *changed < 0)
        return std::nullopt;
    return changed;
}

using FileStates = std::pair<DocumentSheet::FileState, DocumentSheet::FileState>;

} // namespace

class SheetStep : public QUndoCommand {
public:
    SheetStep(SheetDocument& document, const QString& text, SheetData before, SheetData after,
              std::optional<FileStates> files, std::optional<int> typedField)
        : QUndoCommand(text), m_document(document), m_before(std::move(before)), m_after(std::move(after)),
          m_files(std::move(files)), m_typedField(typedField) {}

    // The change is already in the sheet when the step is pushed.
    void redo() override {
        // The first redo comes from push, when the change is already in the sheet, so only later
        // redos apply m_after.
        if (m_done)
            m_document.apply(m_after, m_files ? &m_files->second : nullptr);
        m_done = true;
    }
    void undo() override { m_document.apply(m_before, m_files ? &m_files->first : nullptr); }

    // Steps with a field share kTypingId, so the stack asks mergeWith; steps without one return −1
    // and never merge.
    int id() const override { return m_typedField ? kTypingId : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SheetStep*>(other);
        // Typing in description and then in favoriteClub makes two steps.
        if (!m_typedField || next->m_typedField != m_typedField)
            return false;
        m_after = next->m_after;
        // Typing back to the text a step started from makes the step obsolete, and the stack drops
        // it.
        setObsolete(m_after == m_before);
        return true;
    }

private:
    SheetDocument& m_document;
    SheetData m_before;
    SheetData m_after;
    std::optional<FileStates> m_files;
    std::optional<int> m_typedField;
    bool m_done = false;
};

SheetDocument::SheetDocument(SheetKind kind, QObject* parent)
    : SheetDocument(std::make_unique<Worksheet>(kind), parent) {}

SheetDocument::SheetDocument(std::unique_ptr<Worksheet> sheet, QObject* parent)
    : QObject(parent), DocumentSheet(*sheet), m_sheet(std::move(sheet)), m_stack(new QUndoStack(this)),
      m_snapshot(m_sheet->data()) {
    connect(m_sheet.get(), &Worksheet::cellChanged, this, &SheetDocument::onSheetChanged);
    connect(m_sheet.get(), &Worksheet::headerChanged, this, &SheetDocument::onSheetChanged);
    connect(m_sheet.get(), &Worksheet::rowCountChanged, this, &SheetDocument::onSheetChanged);
    connect(m_sheet.get(), &Worksheet::dataReplaced, this, &SheetDocument::onSheetChanged);
    connect(m_sheet.get(), &Worksheet::staleChanged, this, &SheetDocument::onSheetChanged);
}

SheetDocument::~SheetDocument() {
    // The steps and the views go before the sheet they point at.
    m_stack->clear();
    disconnect(m_sheet.get(), nullptr, this, nullptr);
}

void SheetDocument::onSheetChanged() {
    updateModified();
    // m_flushScheduled keeps a single timer pending per turn of the event loop.
    if (m_recording || m_applying || m_flushScheduled)
        return;
    // Typing in a box: gathered once the keystrokes of this turn are in.
    m_flushScheduled = true;
    // The zero timer fires after the events already queued, so keystrokes handled in the same turn
    // join one step.
    QTimer::singleShot(0, this, [this] {
        m_flushScheduled = false;
        if (!m_recording && !m_applying)
            flush(tr("Typing"));
    });
}

void SheetDocument::updateModified() {
    const bool modified = isModified();
    if (modified == m_modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void SheetDocument::flush(const QString& text) {
    if (m_recording || m_applying)
        return;
    const SheetData now = m_sheet->data();
    if (now == m_snapshot)
        return;
    std::optional<int> typed = singleFieldChanged(m_snapshot, now);
    // Typing that goes on after a save is a new step, so the saved point stays where it was.
    if (m_stack->index() == m_stack->cleanIndex())
        typed.reset();
    // The step's first redo, during push, does nothing, because the sheet already holds `now`.
    m_stack->push(new SheetStep(*this, text, m_snapshot, now, std::nullopt, typed));
    m_snapshot = now;
}

bool SheetDocument::record(const QString& text, const std::function<bool()>& change, bool withFile) {
    // Pending typing is flushed first, so it does not end up in this step's before state.
    flush(tr("Typing"));
    const SheetData before = m_sheet->data();
    const FileState fileBefore = fileState();
    bool result = false;
    {
        m_recording = true;
        result = change();
        m_recording = false;
    }
    const SheetData after = m_sheet->data();
    const FileState fileAfter = fileState();
    // The file state counts as a change only when the caller asked for it with withFile.
    const bool fileMoved = withFile && fileBefore != fileAfter;
    if (after != before || fileMoved) {
        std::optional<FileStates> files;
        if (withFile)
            files = std::make_pair(fileBefore, fileAfter);
        // Recorded steps carry no field, so typing never merges into them.
        m_stack->push(new SheetStep(*this, text, before, after, files, std::nullopt));
    }
    // A save made inside change marks the stack clean only after this step is pushed, so the saved
    // point includes the step.
    if (m_savedWhileRecording) {
        m_savedWhileRecording = false;
        m_stack->setClean();
    }
    // Moving the snapshot keeps the changes made during recording from being seen again as typing.
    m_snapshot = after;
    updateModified();
    return result;
}

void SheetDocument::apply(const SheetData& data, const FileState* file) {
    m_applying = true;
    m_sheet->replaceData(data);
    // The snapshot is re-read after the replace, so the next flush compares against the data the
    // undo or redo left.
    m_snapshot = m_sheet->data();
    if (file)
        setFileState(*file);
    m_applying = false;
    updateModified();
}

void SheetDocument::fileStateChanged() {
    // A save or an open marks the point typing must not merge across; an undo
    // that gives back an earlier file is no save.
    if (m_recording) {
        m_savedWhileRecording = true;
    } else if (!m_applying) {
        flush(tr("Typing"));
        m_stack->setClean();
    }
    updateModified();
    Q_EMIT fileChanged();
}

} // namespace velorim::gui
