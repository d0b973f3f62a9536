#include "core/calc/sheet_calculation.h"

#include "core/calc/component_matching.h"
#include "core/calc/input_rules.h"
#include "core/calc/length_matching.h"
#include "core/calc/messages.h"
#include "core/calc/weight_matching.h"
#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/ui/prompter.h"

#include <QCoreApplication>

namespace velorim {

namespace {

// The order the boxes are checked in, as a calculation reads them.
constexpr HeadlessField kHeadlessOrder[] = {HeadlessField::HeadlessClubMoi, HeadlessField::ShaftLength,
                                            HeadlessField::TipLength, HeadlessField::TipWeight};

// A list names this many clubs at most, the last place going to the count of the rest.
constexpr qsizetype kNamedClubs = 5;

// A club as its Club No. cell (the first column of every sheet) shows it, or by
// its row where that is empty.
QString clubName(const Worksheet& sheet, int row) {
    const QString shown = sheet.cellText(LengthCol::ClubNo, row).simplified();
    //: Names a club whose Club No. cell is empty; %1 is its row number.
    return shown.isEmpty() ? QCoreApplication::translate("SheetCalculation", "row %1").arg(row) : shown;
}

QString clubList(const Worksheet& sheet, const QList<int>& rows) {
    const qsizetype named = rows.size() <= kNamedClubs ? rows.size() : kNamedClubs - 1;
    QStringList names;
    for (qsizetype i = 0; i < named; ++i)
        names.append(clubName(sheet, rows[i]));
    //: Stands between two clubs in a list of clubs.
    const QString list = names.join(QCoreApplication::translate("SheetCalculation", ", "));
    if (named == rows.size())
        return list;
    const int more = static_cast<int>(rows.size() - named);
    //: Ends a long list of clubs: %1 is the clubs named, %n how many more there are.
    return QCoreApplication::translate("SheetCalculation", "%1 and %n more", nullptr, more).arg(list);
}

// The parts of the line as one sentence.
QString sentence(const QStringList& parts) {
    QString line = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        //: Joins two parts of the line that says what a calculation did.
        line = QCoreApplication::translate("SheetCalculation", "%1; %2").arg(line, parts[i]);
    }
    //: Ends the line that says what a calculation did.
    return QCoreApplication::translate("SheetCalculation", "%1.").arg(line);
}

QString outOfRangePart(const Worksheet& sheet, const QList<int>& rows) {
    const QString list = clubList(sheet, rows);
    if (rows.size() == 1)
        return QCoreApplication::translate("SheetCalculation", "1 swing weight is out of range: %1")
            .arg(list);
    const int count = static_cast<int>(rows.size());
    //: %n is at least 2; %1 lists the clubs.
    return QCoreApplication::translate("SheetCalculation", "%n swing weights are out of range: %1", nullptr,
                                       count)
        .arg(list);
}

QString stoppedSummary(CalcCommand command, const CalcRun& run) {
    const bool optimize = command == CalcCommand::Optimize;
    if (run.clubs == 1 && run.matched.isEmpty())
        return optimize
                   ? QCoreApplication::translate(
                         "SheetCalculation", "Stopped by an input error: the club could not be re-checked.")
                   : QCoreApplication::translate("SheetCalculation",
                                                 "Stopped by an input error: the club could not be matched.");
    return (optimize
                ? QCoreApplication::translate("SheetCalculation",
                                              "Stopped by an input error before every club was re-checked: "
                                              "%1 of %n clubs match with their Length +/-.",
                                              nullptr, run.clubs)
                : QCoreApplication::translate("SheetCalculation",
                                              "Stopped by an input error: %1 of %n clubs matched before it.",
                                              nullptr, run.clubs))
        .arg(run.matched.size());
}

QString oneClubSummary(CalcCommand command, const CalcRun& run) {
    const bool matched = !run.matched.isEmpty();
    if (command == CalcCommand::Optimize)
        return matched
                   ? QCoreApplication::translate("SheetCalculation", "The club matches with its Length +/-.")
                   : QCoreApplication::translate("SheetCalculation",
                                                 "The club does not match with its Length +/-.");
    if (!matched)
        return QCoreApplication::translate("SheetCalculation", "The club could not be matched.");
    // A swing weight is written only beside grams, which match.
    return run.outOfRange.isEmpty()
               ? QCoreApplication::translate("SheetCalculation", "The club matched.")
               : QCoreApplication::translate("SheetCalculation",
                                             "The club matched; its swing weight is out of range.");
}

// What the run did, in one line: how many clubs reach the favourite MOI, which
// could not, which swing weights are past the scale; or why no club was matched.
QString summaryOf(const Worksheet& sheet, CalcCommand command, const CalcRun& run) {
    const bool optimize = command == CalcCommand::Optimize;
    if (run.stopped)
        return stoppedSummary(command, run);
    if (run.withInputs == 0)
        return QCoreApplication::translate("SheetCalculation",
                                           "No club matched: no row has every value the calculation needs.");
    if (run.clubs == 1)
        return oneClubSummary(command, run);
    // The same reason for every club says it once.
    if (!optimize && run.written == 0 && run.withInputs == run.clubs)
        return sheet.kind() == SheetKind::MoiMatchingByLength
                   ? QCoreApplication::translate(
                         "SheetCalculation",
                         "No club matched: no length change within 8 inches reaches the favorite MOI.")
                   : QCoreApplication::translate(
                         "SheetCalculation", "No club matched: the weight port of every club was refused.");
    QStringList parts;
    parts.append(
        (optimize
             ? QCoreApplication::translate("SheetCalculation", "%1 of %n clubs match with their Length +/-",
                                           nullptr, run.clubs)
             : QCoreApplication::translate("SheetCalculation", "%1 of %n clubs matched", nullptr, run.clubs))
            .arg(run.matched.size()));
    if (!run.unmatched.isEmpty()) {
        const int count = static_cast<int>(run.unmatched.size());
        parts.append(
            (optimize ? QCoreApplication::translate("SheetCalculation", "%n do not match: %1", nullptr, count)
                      : QCoreApplication::translate("SheetCalculation", "%n could not be matched: %1",
                                                    nullptr, count))
                .arg(clubList(sheet, run.unmatched)));
    }
    if (!run.outOfRange.isEmpty())
        parts.append(outOfRangePart(sheet, run.outOfRange));
    return sentence(parts);
}

} // namespace

bool commandApplies(SheetKind kind, CalcCommand command) {
    return command == CalcCommand::Calculate || kind == SheetKind::MoiMatchingByLength;
}

std::optional<CalcRefusal> checkCalculation(const Worksheet& sheet, CalcCommand command) {
    if (!(readNumber(sheet.header().favoriteClubMoi) > 0))
        return CalcRefusal{messages::favoriteMoiNotPositive(), CalcRefusal::Place::FavoriteClubMoi};
    if (sheet.kind() != SheetKind::MoiMatchingByLength)
        return std::nullopt;
    for (HeadlessField field : kHeadlessOrder) {
        if (!headlessValueAccepted(field, readNumber(sheet.headlessField(field))))
            return CalcRefusal{headlessRuleMessage(headlessRule(field)), CalcRefusal::Place::Headless, field};
    }
    if (command == CalcCommand::Optimize) {
        // Typed changes are held to their range; a sheet from a file may hold any.
        const std::optional<CellRule> rule = cellRuleFor(SheetKind::MoiMatchingByLength, LengthCol::LengthChange);
        for (int row = 1; rule && row <= sheet.rowCount(); ++row) {
            const double change = readNumber(sheet.cellText(LengthCol::LengthChange, row));
            if (!(change >= rule->lower && change <= rule->upper))
                return CalcRefusal{cellRuleMessage(*rule), CalcRefusal::Place::Cell,
                                   HeadlessField::HeadlessClubMoi, LengthCol::LengthChange, row};
        }
    }
    return std::nullopt;
}

CalcOutcome runCalculation(Worksheet& sheet, CalcCommand command, Prompter& prompter) {
    CalcOutcome outcome;
    outcome.run = CalcRun::over(sheet);
    outcome.refusal = checkCalculation(sheet, command);
    if (outcome.refusal) {
        prompter.message(outcome.refusal->message);
        outcome.summary = QCoreApplication::translate("SheetCalculation", "Nothing calculated: %1")
                              .arg(outcome.refusal->message);
        return outcome;
    }
    switch (sheet.kind()) {
    case SheetKind::AssembledClubMoi:
        outcome.run = GetWeightAdjustment(sheet, prompter);
        break;
    case SheetKind::MoiMatchingByLength:
        outcome.run = command == CalcCommand::Optimize ? LengthAdjust(sheet, prompter)
                                                       : DoCalculations(sheet, prompter);
        break;
    case SheetKind::ComponentMoiMatching:
        outcome.run = CalculateBPM(sheet, prompter);
        break;
    }
    outcome.summary = summaryOf(sheet, command, outcome.run);
    return outcome;
}

} // namespace velorim
