#pragma once
// The checks on what the user types: range rules of grid cells, the four
// headless-club boxes, and the tips shown over cells.

#include "core/model/sheet_kind.h"
#include "core/model/worksheet.h"

#include <QString>
#include <optional>
#include <span>

namespace velorim {

class Prompter;

struct CellRule {
    SheetKind kind;
    int column;
    double lower;
    double upper;
    const char* message;
};

std::span<const CellRule> cellRules();
// The rule's message in the user's language.
QString cellRuleMessage(const CellRule& rule);
std::optional<CellRule> cellRuleFor(SheetKind kind, int column);

struct HeadlessRule {
    HeadlessField field;
    const char* boxName; // the box's objectName
    const char* label;   // the box's name in messages
    double lower;        // accepted: lower <= v <= upper (strictly above 0 for the MOI)
    double upper;
    bool lowerExclusive;
    const char* message;
    const char* replacement;
    const char* toolTip;
};

std::span<const HeadlessRule> headlessRules();
const HeadlessRule& headlessRule(HeadlessField field);
// The box's refusal and tip in the user's language.
QString headlessRuleMessage(const HeadlessRule& rule);
QString headlessRuleToolTip(const HeadlessRule& rule);
// Whether the box's range takes the value.
bool headlessValueAccepted(HeadlessField field, double value);

struct CellTip {
    bool show = false;
    QString text; // lines joined with "\r\n"
    int widthTwips = 0;
};

CellTip cellTip(SheetKind kind, int column, int row);

// What a text typed into a numeric entry cell comes to. A number outside the
// column's entry range is taken when a range rule will bring it back inside
// (with the rule's message); otherwise it is refused like text that is no number.
// A number the worksheet file would give back otherwise than the cell shows it is
// refused too, unless a range rule will replace it.
struct CellEntry {
    enum class Outcome { Empty, Number, NotANumber, OutOfRange, Unkept };
    Outcome outcome = Outcome::Empty;
    double value = 0;
    bool refused() const {
        return outcome == Outcome::NotANumber || outcome == Outcome::OutOfRange || outcome == Outcome::Unkept;
    }
};
CellEntry readCellEntry(SheetKind kind, int column, const QString& text, bool decimalComma);

// Why a typed text was refused, naming the column and what it takes.
QString entryRefusal(SheetKind kind, int column, const QString& text, const CellEntry& entry);

// The Favorite Club MOI box takes a number or nothing; anything else is refused
// with this message when the box is left.
bool acceptsFavoriteMoi(const QString& text, bool decimalComma, double* value);
QString favoriteMoiRefusal(const QString& text);

// A number typed into the Favorite Club MOI box or a headless box that the
// worksheet file would give back otherwise is refused with this message, naming
// the box; empty when the file keeps it.
QString unkeptFavoriteMoiRefusal(const QString& text);
QString unkeptHeadlessRefusal(HeadlessField field, const QString& text);

// Run once after the user has changed a cell and the edit is committed: a value
// outside its rule's range is replaced by the nearer bound, then the message shows.
void checkEditedCell(Worksheet& sheet, int column, int row, Prompter& prompter);

// Run when the user tries to leave a headless box; false keeps the focus there.
// A refused value is replaced in the sheet after the message.
bool validateHeadlessField(Worksheet& sheet, HeadlessField field, Prompter& prompter);

} // namespace velorim
