/*
 * Holds the tables of input rules and the functions that look them up: range rules for grid cells
 * keyed by sheet kind and column, rules for the four headless-club boxes, and cell tips. Every
 * lookup scans its table from the top and takes the first entry whose kind and column, or field,
 * match. readCellEntry and entryRefusal judge typed text before it reaches a cell. checkEditedCell
 * and validateHeadlessField run afterwards: they put back a bound or a replacement and show the
 * rule's message through the Prompter. Texts are marked with QT_TRANSLATE_NOOP under the
 * "InputRules" context and translated only when asked for, which lets every table stay constexpr.
 */
#include "core/calc/input_rules.h"

#include "core/documents/sheet_file.h"
#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/ui/prompter.h"

#include <QCoreApplication>

namespace velorim {

namespace {

constexpr SheetKind kAssembled = SheetKind::AssembledClubMoi;
constexpr SheetKind kLength = SheetKind::MoiMatchingByLength;
constexpr SheetKind kComponent = SheetKind::ComponentMoiMatching;

// Range rules that checkEditedCell enforces by clamping to the nearer bound. readCellEntry also
// lets a number outside the column's own range through when its column has a rule here. Columns
// with no entry are never clamped.
constexpr CellRule kCellRules[] = {
    {kAssembled, AssembledCol::ClubLength, 25, 50,
     QT_TRANSLATE_NOOP("InputRules", "The Club Length must be between 25 to 50 inches.")},
    {kAssembled, AssembledCol::WeightPort, 0, 50,
     QT_TRANSLATE_NOOP("InputRules", "The maximun is 50 inches.")},
    {kLength, LengthCol::Hsd, 0.5, 5,
     QT_TRANSLATE_NOOP("InputRules", "The Shafting depth must be between 0.5 to 5 inches.")},
    {kLength, LengthCol::Hts, 2, 8,
     QT_TRANSLATE_NOOP("InputRules", "The Hosel To Sole length must be between 2 to 8 inches.")},
    {kLength, LengthCol::HeadWeight, 200, 500,
     QT_TRANSLATE_NOOP("InputRules", "The Head Weight must be between 200 to 500 grams.")},
    // Optimize walks the shaft in hundredths of an inch over the whole change: a
    // change beyond any real trim would only freeze the window.
    {kLength, LengthCol::LengthChange, -10, 10,
     QT_TRANSLATE_NOOP("InputRules", "The Length +/- must be between -10 to 10 inches.")},
    {kComponent, ComponentCol::ClubLength, 35, 50,
     QT_TRANSLATE_NOOP("InputRules", "The Club Length must be between 35 to 50 inches.")},
    {kComponent, ComponentCol::BalancePoint, 25, 40,
     QT_TRANSLATE_NOOP("InputRules", "The Balance Point must be between 25 to 40 inches.")},
    {kComponent, ComponentCol::ClubWeight, 200, 500,
     QT_TRANSLATE_NOOP("InputRules", "The Club Weight must be between 200 to 500 grams.")},
    {kComponent, ComponentCol::WeightPort, 0, 50,
     QT_TRANSLATE_NOOP("InputRules", "The maximun is 50 inches.")},
};

// Each entry gives the field, the box's objectName, its label, lower and upper bounds, whether the
// lower bound is exclusive, the refusal message, the text put back on refusal, and the tooltip.
// Only the MOI rule has an exclusive lower bound, so 0 is refused there. Its upper bound of 1e308
// sits near the largest double, which leaves it with no practical ceiling.
constexpr HeadlessRule kHeadlessRules[] = {
    {HeadlessField::HeadlessClubMoi, "tab1HeadlessMOI", QT_TRANSLATE_NOOP("InputRules", "Headless Club MOI"),
     0, 1e308, true, QT_TRANSLATE_NOOP("InputRules", "The Headless MOI must be greater than '0'."), "235",
     QT_TRANSLATE_NOOP("InputRules", ">  0")},
    {HeadlessField::ShaftLength, "tab1ShaftLength", QT_TRANSLATE_NOOP("InputRules", "Shaft Length"), 30, 50,
     false, QT_TRANSLATE_NOOP("InputRules", "Shaft length must be between 30 to 50 inches."), "30",
     QT_TRANSLATE_NOOP("InputRules", "Between 30 to 50 inches")},
    {HeadlessField::TipLength, "tab1TipLength", QT_TRANSLATE_NOOP("InputRules", "Tip Length"), 1, 3, false,
     QT_TRANSLATE_NOOP("InputRules", "The Shaft Tip length must be between 1 to 3 inches."), "1",
     QT_TRANSLATE_NOOP("InputRules", "Between 1 to 3 inches")},
    {HeadlessField::TipWeight, "tab1TipWeight", QT_TRANSLATE_NOOP("InputRules", "Tip Weight"), 1, 5, false,
     QT_TRANSLATE_NOOP("InputRules", "The Shaft tip weight length must be between 1 to 5 grams."), "1",
     QT_TRANSLATE_NOOP("InputRules", "Between 1 to 5 grams")},
};

// Up to three tip lines. A nullptr fills an unused slot, and cellTip skips it.
struct TipEntry {
    SheetKind kind;
    int column;
    const char* lines[3];
};

// A column with no entry here gets no tip. The Length +/- column and both weight-port columns have
// none.
constexpr TipEntry kTips[] = {
    {kAssembled,
     AssembledCol::ClubLength,
     {QT_TRANSLATE_NOOP("InputRules", "Club Length:"),
      QT_TRANSLATE_NOOP("InputRules", "Between 25 to 50 inches"),
      QT_TRANSLATE_NOOP("InputRules", "And < Club Length.")}},
    {kLength,
     LengthCol::Hsd,
     {QT_TRANSLATE_NOOP("InputRules", "Shafting depth:"),
      QT_TRANSLATE_NOOP("InputRules", "Between 0.5 to 5 inches"),
      QT_TRANSLATE_NOOP("InputRules", "And < Club Length.")}},
    {kLength,
     LengthCol::Hts,
     {QT_TRANSLATE_NOOP("InputRules", "Hosel To Sole:"),
      QT_TRANSLATE_NOOP("InputRules", "Between 2 to 8 inches"), nullptr}},
    {kLength,
     LengthCol::HeadWeight,
     {QT_TRANSLATE_NOOP("InputRules", "Head Weight:"),
      QT_TRANSLATE_NOOP("InputRules", "Between 200 to 500 grams"), nullptr}},
    {kComponent,
     ComponentCol::ClubLength,
     {QT_TRANSLATE_NOOP("InputRules", "Club Length:"),
      QT_TRANSLATE_NOOP("InputRules", "Between 35 to 50 inches"), nullptr}},
    {kComponent,
     ComponentCol::BalancePoint,
     {QT_TRANSLATE_NOOP("InputRules", "Balance Point:"),
      QT_TRANSLATE_NOOP("InputRules", "Between 25 to 35 inches"),
      QT_TRANSLATE_NOOP("InputRules", "And < Club Length.")}},
    {kComponent,
     ComponentCol::ClubWeight,
     {QT_TRANSLATE_NOOP("InputRules", "Club Weight:"),
      QT_TRANSLATE_NOOP("InputRules", "Between 200 to 500 grams"), nullptr}},
};

constexpr int kTipWidthTwips = 2000;

// Example: for the Headless Club MOI, 0 is refused and 0.001 is accepted. For Tip Length (1 to 3,
// inclusive), both 1 and 3 are accepted. A NaN fails both comparisons, so it is always refused.
bool accepts(const HeadlessRule& rule, double value) {
    const bool aboveLower = rule.lowerExclusive ? value > rule.lower : value >= rule.lower;
    return aboveLower && value <= rule.upper;
}

} // namespace

std::span<const CellRule> cellRules() {
    return kCellRules;
}

// Returns a copy of the first matching rule, or nothing for a column without a rule.
std::optional<CellRule> cellRuleFor(SheetKind kind, int column) {
    for (const CellRule& rule : kCellRules)
        if (rule.kind == kind && rule.column == column)
            return rule;
    return std::nullopt;
}

std::span<const HeadlessRule> headlessRules() {
    return kHeadlessRules;
}

// A field that is not in the table gets the first rule, which belongs to the Headless Club MOI.
const HeadlessRule& headlessRule(HeadlessField field) {
    for (const HeadlessRule& rule : kHeadlessRules)
        if (rule.field == field)
            return rule;
    return kHeadlessRules[0];
}

// The lookup happens at call time, so the text follows whatever translator is installed at that
// moment.
QString cellRuleMessage(const CellRule& rule) {
    return QCoreApplication::translate("InputRules", rule.message);
}

QString headlessRuleMessage(const HeadlessRule& rule) {
    return QCoreApplication::translate("InputRules", rule.message);
}

QString headlessRuleToolTip(const HeadlessRule& rule) {
    return QCoreApplication::translate("InputRules", rule.toolTip);
}

// The row does not matter: tips depend only on the sheet kind and the column. With no match, the
// default CellTip comes back with show set to false.
CellTip cellTip(SheetKind kind, int column, int /*row*/) {
    for (const TipEntry& tip : kTips) {
        if (tip.kind != kind || tip.column != column)
            continue;
        QStringList lines;
        for (const char* line : tip.lines)
            if (line)
                lines.append(QCoreApplication::translate("InputRules", line));
        return {true, lines.join(QStringLiteral("\r\n")), kTipWidthTwips};
    }
    return {};
}

// The checks run in order: blank, then parse, then range, then exactness. Blank text stays Empty
// with value 0. Text that does not parse becomes NotANumber. A number outside the column's range
// is refused as OutOfRange only when no rule will clamp it.
CellEntry readCellEntry(SheetKind kind, int column, const QString& text, bool decimalComma) {
    CellEntry entry;
    if (text.trimmed().isEmpty())
        return entry;
    if (!parseTypedNumber(text, decimalComma, &entry.value)) {
        entry.outcome = CellEntry::Outcome::NotANumber;
        return entry;
    }
    const ColumnSpec& spec = columnSpec(kind, column);
    const std::optional<CellRule> rule = cellRuleFor(kind, column);
    const bool inside = entry.value >= spec.minimum && entry.value <= spec.maximum;
    if (!inside && !rule) {
        entry.outcome = CellEntry::Outcome::OutOfRange;
        return entry;
    }
    // A number its range rule replaces is never saved as typed.
    const bool replaced = rule && (entry.value < rule->lower || entry.value > rule->upper);
    // The exactness check is skipped for a number the rule will clamp. Example: a Head Weight of
    // 600 gets Number even if the file could not keep 600, because checkEditedCell writes 500 in
    // its place.
    entry.outcome = !replaced && unkeptCellNumber(kind, column, entry.value) ? CellEntry::Outcome::Unkept
                                                                             : CellEntry::Outcome::Number;
    return entry;
}

namespace {

// A column's caption on one line: "Balance Point     (inch)" reads "Balance Point (inch)".
QString columnName(const ColumnSpec& spec) {
    return columnCaption(spec).simplified();
}

} // namespace

// The limits quoted come from the rule when one exists, otherwise from the column's range. So the
// message names what the cell will finally hold.
QString entryRefusal(SheetKind kind, int column, const QString& text, const CellEntry& entry) {
    const ColumnSpec& spec = columnSpec(kind, column);
    const std::optional<CellRule> rule = cellRuleFor(kind, column);
    const QString name = columnName(spec);
    const QString lower = plainDecimalText(rule ? rule->lower : spec.minimum);
    const QString upper = plainDecimalText(rule ? rule->upper : spec.maximum);
    const QString shown = text.trimmed();
    if (entry.outcome == CellEntry::Outcome::Unkept) {
        // The lowest number quoted is the larger of the column minimum and minus the largest kept
        // value. Example: a minimum of 0 with a largest of 9999.99 at two places reads "from 0.00
        // to 9999.99".
        if (const std::optional<UnkeptNumber> unkept = unkeptCellNumber(kind, column, entry.value))
            //: %1 is what was typed, %2 the number a saved file would give back, %3 the column's caption,
            //: %4 and %5 the lowest and highest number the file keeps exactly.
            return QCoreApplication::translate(
                       "InputRules", "%1 cannot be saved exactly: the file would give it back as %2. "
                                     "%3 keeps every number from %4 to %5 exactly.")
                .arg(shown, unkept->shownBack, name,
                     fixedText(std::max(spec.minimum, -unkept->largest), unkept->places),
                     fixedText(unkept->largest, unkept->places));
    }
    //: %1 is what was typed, %2 the column's caption, %3 and %4 the lowest and highest number it takes.
    if (entry.outcome == CellEntry::Outcome::OutOfRange)
        return QCoreApplication::translate(
                   "InputRules", "%1 is too large or too small. %2 takes a number from %3 to %4, or "
                                 "nothing.")
            .arg(shown, name, lower, upper);
    // Text that failed to parse and contains a comma gets a hint to use a decimal point.
    if (shown.contains(u','))
        return QCoreApplication::translate("InputRules",
                                           "\"%1\" is not a number. %2 takes a number from %3 to %4, or "
                                           "nothing; write decimals with a point (0.5).")
            .arg(shown, name, lower, upper);
    return QCoreApplication::translate("InputRules",
                                       "\"%1\" is not a number. %2 takes a number from %3 to %4, or nothing.")
        .arg(shown, name, lower, upper);
}

// Blank text is accepted and stores 0. The calculation later refuses that 0 through
// favoriteMoiEntry. On a parse failure the stored value is left untouched.
bool acceptsFavoriteMoi(const QString& text, bool decimalComma, double* value) {
    double number = 0;
    if (text.trimmed().isEmpty()) {
        *value = 0;
        return true;
    }
    if (!parseTypedNumber(text, decimalComma, &number))
        return false;
    *value = number;
    return true;
}

QString favoriteMoiRefusal(const QString& text) {
    return QCoreApplication::translate(
               "InputRules", "\"%1\" is not a number. Favorite Club MOI takes the favourite club's MOI "
                             "as one number, for example 2750 or 0.2065, with a point for decimals.")
        .arg(text.trimmed());
}

namespace {

// `name` is the box's name in the user's language.
QString unkeptBoxRefusal(const QString& name, const QString& text) {
    // Returns an empty string when the file keeps the number exactly. When places is 0, the
    // whole-number wording is chosen.
    const std::optional<UnkeptNumber> unkept = unkeptBoxNumber(text);
    if (!unkept)
        return {};
    const QString largest = plainDecimalText(unkept->largest);
    if (unkept->places == 0)
        //: %1 is what was typed, %2 the box's name, %3 the largest whole number the file keeps exactly.
        return QCoreApplication::translate("InputRules",
                                           "%1 cannot be saved exactly. %2 keeps about seven significant "
                                           "digits: every whole number up to %3 is kept exactly.")
            .arg(unkept->shown, name, largest);
    //: %1 is what was typed, %2 the box's name, %3 how many decimals it has, %4 the largest number of
    //: that many decimals the file keeps exactly.
    return QCoreApplication::translate("InputRules",
                                       "%1 cannot be saved exactly. %2 keeps about seven significant digits: "
                                       "with %3 decimals, every number up to %4 is kept exactly.")
        .arg(unkept->shown, name, QString::number(unkept->places), largest);
}

} // namespace

QString unkeptFavoriteMoiRefusal(const QString& text) {
    return unkeptBoxRefusal(QCoreApplication::translate("InputRules", "Favorite Club MOI"), text);
}

QString unkeptHeadlessRefusal(HeadlessField field, const QString& text) {
    return unkeptBoxRefusal(QCoreApplication::translate("InputRules", headlessRule(field).label), text);
}

// The value is read back from the cell's text, so it is the committed edit that gets checked.
// Example: a Hosel To Sole of 9 on the length sheet is set to 8 before the message appears.
void checkEditedCell(Worksheet& sheet, int column, int row, Prompter& prompter) {
    const std::optional<CellRule> rule = cellRuleFor(sheet.kind(), column);
    if (!rule)
        return;
    const double value = readNumber(sheet.cellText(column, row));
    if (value >= rule->lower && value <= rule->upper)
        return;
    // The cell shows the limit before the message explains it.
    sheet.setCellNumber(column, row, value < rule->lower ? rule->lower : rule->upper);
    prompter.message(cellRuleMessage(*rule));
}

// Checks the range only, with no message and no write. checkCalculation uses it to test the boxes
// before any calculation runs.
bool headlessValueAccepted(HeadlessField field, double value) {
    return accepts(headlessRule(field), value);
}

// Example: a Tip Length of 4 shows the tip-length message, then the box reads "1". Because the
// replacement is written only after the message, the user sees the refusal before the value
// changes.
bool validateHeadlessField(Worksheet& sheet, HeadlessField field, Prompter& prompter) {
    const HeadlessRule& rule = headlessRule(field);
    if (accepts(rule, readNumber(sheet.headlessField(field))))
        return true;
    prompter.message(headlessRuleMessage(rule));
    sheet.setHeadlessField(field, QString::fromLatin1(rule.replacement));
    return false;
}

} // namespace velorim
