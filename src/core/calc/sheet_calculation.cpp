#include "core/calc/sheet_calculation.h"

#include "core/calc/component_matching.h"
#include "core/calc/input_rules.h"
#include "core/calc/length_matching.h"
#include "core/calc/messages.h"
#include "core/calc/weight_matching.h"
#include "core/model/number_text.h"
#include "core/ui/prompter.h"

#include <QCoreApplication>

namespace velorim {

namespace {

// The order the boxes are checked in, as a calculation reads them.
constexpr HeadlessField kHeadlessOrder[] = {HeadlessField::HeadlessClubMoi, HeadlessField::ShaftLength,
                                            HeadlessField::TipLength, HeadlessField::TipWeight};

QString summaryOf(SheetKind kind, CalcCommand command, const CalcRun& run) {
    const bool optimize = command == CalcCommand::Optimize;
    if (run.stopped)
        return (optimize
                    ? QCoreApplication::translate(
                          "SheetCalculation",
                          "Stopped by an input error: %1 of %2 clubs re-checked before it.")
                    : QCoreApplication::translate(
                          "SheetCalculation", "Stopped by an input error: %1 of %2 clubs matched before it."))
            .arg(run.written)
            .arg(run.rows);
    if (run.written > 0 && run.rows == 1)
        return optimize ? QCoreApplication::translate("SheetCalculation",
                                                      "The club re-checked with its Length +/-.")
                        : QCoreApplication::translate("SheetCalculation", "The club matched.");
    if (run.written > 0)
        return (optimize ? QCoreApplication::translate("SheetCalculation",
                                                       "%1 of %2 clubs re-checked with their Length +/-.")
                         : QCoreApplication::translate("SheetCalculation", "%1 of %2 clubs matched."))
            .arg(run.written)
            .arg(run.rows);
    if (run.withInputs == 0)
        return QCoreApplication::translate("SheetCalculation",
                                           "No club matched: no row has every value the calculation needs.");
    if (kind == SheetKind::MoiMatchingByLength && !optimize)
        return QCoreApplication::translate(
            "SheetCalculation",
            "No club matched: no length change within 8 inches reaches the favorite MOI.");
    return QCoreApplication::translate("SheetCalculation",
                                       "No club matched: the weight port of every club was refused.");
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
    outcome.run.rows = sheet.rowCount();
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
    outcome.summary = summaryOf(sheet.kind(), command, outcome.run);
    return outcome;
}

} // namespace velorim
