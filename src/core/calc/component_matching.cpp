/*
 * Works out component-matching results for each club row: the grams to change to reach the
 * favourite club's MOI, a lettered swing weight, and the centre-of-percussion positions from the
 * grip end and the sole end. CalculateBPM reads the favourite first, then each row's inputs in a
 * chain. It writes four results per row and fills the CalcRun lists. A non-finite value, a zero
 * divisor or a float overflow throws and ends the run where it stands, keeping the rows already
 * written.
 */
#include "core/calc/component_matching.h"

#include "core/calc/arithmetic.h"
#include "core/calc/favorite_moi.h"
#include "core/calc/messages.h"
#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/model/worksheet.h"
#include "core/ui/prompter.h"

#include <QCoreApplication>

namespace velorim {

using detail::divide;
using detail::finite;
using detail::single;

namespace {

// This sheet converts kg-cm^2 with the single-precision value of the factor.
constexpr double kComponentMoiUnit = 13558.1796875;
constexpr double kMassFactor = 14605.92; // 32.2 x 453.6

double toComponentCalcMoi(double value) {
    // Values above 1 are taken as kg-cm^2 and converted, while values at or below 1 are used as
    // they are; 5000 becomes about 0.3688.
    return value > 1 ? value / kComponentMoiUnit : value;
}

// A non-finite value or one too large for a float throws, which ends the whole run rather than
// only this row.
float readSingle(const Worksheet& sheet, int col, int row) {
    return single(readNumber(sheet.cellText(col, row)));
}

// What a swing weight past the scale reads.
const char* const kOutOfRange = QT_TRANSLATE_NOOP("ComponentMatching", "Out Of Range");

} // namespace

QString swingWeightText(float points) {
    static constexpr const char* kLetters[] = {"A:", "B:", "C:", "D:", "E:"};
    for (int band = 0; band < 5; ++band) {
        const float low = 10.0f * static_cast<float>(band);
        // The bands are ten points wide: 0 up to under 10 is A, and 40 up to under 50 is E. 28
        // points gives "C:" followed by 8.00. Negative points, or 50 and above, read "Out Of
        // Range".
        if (points >= low && points < low + 10.0f)
            return QString::fromLatin1(kLetters[band]) + fixedTextHalfAwayFromZero(points - low, 2);
    }
    return QString::fromLatin1(kOutOfRange);
}

QString shownSwingWeightText(const QString& cellText) {
    // Cells keep the untranslated text, so CalculateBPM's comparison holds in any language;
    // translation happens only here, for display.
    return cellText == QLatin1StringView(kOutOfRange) ? QCoreApplication::translate("ComponentMatching", kOutOfRange)
                                                      : cellText;
}

CalcRun CalculateBPM(Worksheet& sheet, Prompter& prompter) {
    CalcRun run = CalcRun::over(sheet);
    const std::optional<double> favoriteEntry = detail::favoriteMoiEntry(sheet, prompter);
    // Without a favourite, the run returns with only its row and club counts.
    if (!favoriteEntry)
        return run;
    const double favorite = *favoriteEntry;
    try {
        const double favoriteMoi = finite(toComponentCalcMoi(favorite));
        const int rows = sheet.rowCount();
        for (int row = 1; row <= rows; ++row) {
            // Each value is read once the one before it is greater than 0; a row short
            // of one is passed over.
            const float length = readSingle(sheet, ComponentCol::ClubLength, row);
            const float balance = length > 0 ? readSingle(sheet, ComponentCol::BalancePoint, row) : 0;
            const float weight = balance > 0 ? readSingle(sheet, ComponentCol::ClubWeight, row) : 0;
            const double moiText =
                weight > 0 ? finite(readNumber(sheet.cellText(ComponentCol::ClubMoi, row))) : 0;
            if (!(moiText > 0)) {
                run.passOver(sheet, row);
                continue;
            }
            ++run.withInputs;
            const float clubMoi = single(toComponentCalcMoi(moiText));
            const float port = readSingle(sheet, ComponentCol::WeightPort, row);
            const double L = length, B = balance, W = weight, P = port, Ic = clubMoi;
            // The port must sit at least 5 below the club length. Otherwise the row is reported
            // and left unmatched, though it still counts in withInputs.
            if (single(L - P) < 5) {
                prompter.message(messages::weightPortIncorrect(row));
                run.unmatched.append(row);
                continue;
            }
            // W/28.35 turns grams into ounces. For example, B=35 and W=283.5 give ((21 x 10) -
            // 161)/1.75 = 28 points.
            const float points = single(((B - 14) * (W / 28.35) - 161) / 1.75);
            const double armFeet = (L - P) / 12;
            // The arm is never below 5/12 here, so the division's zero check cannot trip on it.
            // The grams are positive when the favourite's MOI exceeds the club's.
            const double grams = divide(((favoriteMoi - Ic) * 32.2) * 453.6, armFeet * armFeet);
            const float mass = single(W / kMassFactor);
            const float balanceFeet = single(B / 12);
            const float copGrip = single(divide(Ic * 12, static_cast<double>(balanceFeet) * mass));
            const float copSole = single(L - copGrip);
            const QString swingWeight = swingWeightText(points);
            sheet.setCellNumber(ComponentCol::GramChange, row, roundHalfEven(grams, 2));
            sheet.setCellText(ComponentCol::SwingWeight, row, swingWeight);
            sheet.setCellNumber(ComponentCol::CopGripEnd, row, roundHalfEven(copGrip, 2), Precision::Single);
            sheet.setCellNumber(ComponentCol::CopSoleEnd, row, roundHalfEven(copSole, 2), Precision::Single);
            ++run.written;
            // As on the assembled sheet: the grams are the favourite's to the last place shown.
            run.matched.append(row);
            if (swingWeight == QLatin1StringView(kOutOfRange))
                run.outOfRange.append(row);
        }
    } catch (const detail::ArithmeticFault&) {
        prompter.message(messages::parameterInputError());
        run.stopped = true;
    }
    return run;
}

} // namespace velorim
