#include "core/calc/input_rules.h"

#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/ui/prompter.h"

namespace velorim {

namespace {

constexpr SheetKind kAssembled = SheetKind::AssembledClubMoi;
constexpr SheetKind kLength = SheetKind::MoiMatchingByLength;
constexpr SheetKind kComponent = SheetKind::ComponentMoiMatching;

constexpr CellRule kCellRules[] = {
    {kAssembled, AssembledCol::ClubLength, 25, 50, "The Club Length must be between 25 to 50 inches."},
    {kAssembled, AssembledCol::WeightPort, 0, 50, "The maximun is 50 inches."},
    {kLength, LengthCol::Hsd, 0.5, 5, "The Shafting depth must be between 0.5 to 5 inches."},
    {kLength, LengthCol::Hts, 2, 8, "The Hosel To Sole length must be between 2 to 8 inches."},
    {kLength, LengthCol::HeadWeight, 200, 500, "The Head Weight must be between 200 to 500 grams."},
    // Optimize walks the shaft in hundredths of an inch over the whole change: a
    // change beyond any real trim would only freeze the window.
    {kLength, LengthCol::LengthChange, -10, 10, "The Length +/- must be between -10 to 10 inches."},
    {kComponent, ComponentCol::ClubLength, 35, 50, "The Club Length must be between 35 to 50 inches."},
    {kComponent, ComponentCol::BalancePoint, 25, 40, "The Balance Point must be between 25 to 40 inches."},
    {kComponent, ComponentCol::ClubWeight, 200, 500, "The Club Weight must be between 200 to 500 grams."},
    {kComponent, ComponentCol::WeightPort, 0, 50, "The maximun is 50 inches."},
};

constexpr HeadlessRule kHeadlessRules[] = {
    {HeadlessField::HeadlessClubMoi, "tab1HeadlessMOI", 0, 1e308, true,
     "The Headless MOI must be greater than '0'.", "235", ">  0"},
    {HeadlessField::ShaftLength, "tab1ShaftLength", 30, 50, false,
     "Shaft length must be between 30 to 50 inches.", "30", "Between 30 to 50 inches"},
    {HeadlessField::TipLength, "tab1TipLength", 1, 3, false,
     "The Shaft Tip length must be between 1 to 3 inches.", "1", "Between 1 to 3 inches"},
    {HeadlessField::TipWeight, "tab1TipWeight", 1, 5, false,
     "The Shaft tip weight length must be between 1 to 5 grams.", "1", "Between 1 to 5 grams"},
};

struct TipEntry {
    SheetKind kind;
    int column;
    const char* lines[3];
};

constexpr TipEntry kTips[] = {
    {kAssembled, AssembledCol::ClubLength, {"Club Length:", "Between 25 to 50 inches", "And < Club Length."}},
    {kLength, LengthCol::Hsd, {"Shafting depth:", "Between 0.5 to 5 inches", "And < Club Length."}},
    {kLength, LengthCol::Hts, {"Hosel To Sole:", "Between 2 to 8 inches", nullptr}},
    {kLength, LengthCol::HeadWeight, {"Head Weight:", "Between 200 to 500 grams", nullptr}},
    {kComponent, ComponentCol::ClubLength, {"Club Length:", "Between 35 to 50 inches", nullptr}},
    {kComponent,
     ComponentCol::BalancePoint,
     {"Balance Point:", "Between 25 to 35 inches", "And < Club Length."}},
    {kComponent, ComponentCol::ClubWeight, {"Club Weight:", "Between 200 to 500 grams", nullptr}},
};

constexpr int kTipWidthTwips = 2000;

bool accepts(const HeadlessRule& rule, double value) {
    const bool aboveLower = rule.lowerExclusive ? value > rule.lower : value >= rule.lower;
    return aboveLower && value <= rule.upper;
}

} // namespace

std::span<const CellRule> cellRules() {
    return kCellRules;
}

std::optional<CellRule> cellRuleFor(SheetKind kind, int column) {
    for (const CellRule& rule : kCellRules)
        if (rule.kind == kind && rule.column == column)
            return rule;
    return std::nullopt;
}

std::span<const HeadlessRule> headlessRules() {
    return kHeadlessRules;
}

const HeadlessRule& headlessRule(HeadlessField field) {
    for (const HeadlessRule& rule : kHeadlessRules)
        if (rule.field == field)
            return rule;
    return kHeadlessRules[0];
}

CellTip cellTip(SheetKind kind, int column, int /*row*/) {
    for (const TipEntry& tip : kTips) {
        if (tip.kind != kind || tip.column != column)
            continue;
        QStringList lines;
        for (const char* line : tip.lines)
            if (line)
                lines.append(QString::fromLatin1(line));
        return {true, lines.join(QStringLiteral("\r\n")), kTipWidthTwips};
    }
    return {};
}

CellEntry readCellEntry(SheetKind kind, int column, const QString& text, bool decimalComma) {
    CellEntry entry;
    if (text.trimmed().isEmpty())
        return entry;
    if (!parseTypedNumber(text, decimalComma, &entry.value)) {
        entry.outcome = CellEntry::Outcome::NotANumber;
        return entry;
    }
    const ColumnSpec& spec = columnSpec(kind, column);
    const bool inside = entry.value >= spec.minimum && entry.value <= spec.maximum;
    entry.outcome =
        inside || cellRuleFor(kind, column) ? CellEntry::Outcome::Number : CellEntry::Outcome::OutOfRange;
    return entry;
}

namespace {

// A column's caption on one line: "Balance Point     (inch)" reads "Balance Point (inch)".
QString columnName(const ColumnSpec& spec) {
    return QString::fromLatin1(spec.header).simplified();
}

} // namespace

QString entryRefusal(SheetKind kind, int column, const QString& text, const CellEntry& entry) {
    const ColumnSpec& spec = columnSpec(kind, column);
    const std::optional<CellRule> rule = cellRuleFor(kind, column);
    const QString takes = QStringLiteral("%1 takes a number from %2 to %3, or nothing")
                              .arg(columnName(spec), plainDecimalText(rule ? rule->lower : spec.minimum),
                                   plainDecimalText(rule ? rule->upper : spec.maximum));
    const QString shown = text.trimmed();
    if (entry.outcome == CellEntry::Outcome::OutOfRange)
        return QStringLiteral("%1 is too large or too small. %2.").arg(shown, takes);
    if (shown.contains(u','))
        return QStringLiteral("\"%1\" is not a number. %2; write decimals with a point (0.5).")
            .arg(shown, takes);
    return QStringLiteral("\"%1\" is not a number. %2.").arg(shown, takes);
}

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
    return QStringLiteral("\"%1\" is not a number. Favorite Club MOI takes the favourite club's MOI as one "
                          "number, for example 2750 or 0.2065, with a point for decimals.")
        .arg(text.trimmed());
}

void checkEditedCell(Worksheet& sheet, int column, int row, Prompter& prompter) {
    const std::optional<CellRule> rule = cellRuleFor(sheet.kind(), column);
    if (!rule)
        return;
    const double value = readNumber(sheet.cellText(column, row));
    if (value >= rule->lower && value <= rule->upper)
        return;
    // The cell shows the limit before the message explains it.
    sheet.setCellNumber(column, row, value < rule->lower ? rule->lower : rule->upper);
    prompter.message(QString::fromLatin1(rule->message));
}

bool headlessValueAccepted(HeadlessField field, double value) {
    return accepts(headlessRule(field), value);
}

bool validateHeadlessField(Worksheet& sheet, HeadlessField field, Prompter& prompter) {
    const HeadlessRule& rule = headlessRule(field);
    if (accepts(rule, readNumber(sheet.headlessField(field))))
        return true;
    prompter.message(QString::fromLatin1(rule.message));
    sheet.setHeadlessField(field, QString::fromLatin1(rule.replacement));
    return false;
}

} // namespace velorim
