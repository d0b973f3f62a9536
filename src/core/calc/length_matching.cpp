#include "core/calc/length_matching.h"

#include "core/calc/arithmetic.h"
#include "core/calc/favorite_moi.h"
#include "core/calc/messages.h"
#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/model/worksheet.h"
#include "core/ui/prompter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace velorim {

using detail::divide;
using detail::finite;

namespace {

constexpr double kMassFactor = 14605.92;      // 32.2 x 453.6
constexpr double kHeadMassFactor = 175271.04; // 14605.92 x 12
constexpr double kSearchStep = 0.01;
constexpr double kLongestShortening = 8;

// What the header block gives every row.
struct ShaftData {
    double favoriteText; // the favourite MOI as typed, which picks the unit of the result
    double favoriteMoi;  // Ifav
    double headlessMoi;  // Ihl
    double shaftLength;  // L
    double tipWeightPerInch;
};

ShaftData readShaft(const Worksheet& sheet, double favoriteText) {
    const HeadlessClubData& headless = sheet.headless();
    ShaftData shaft{};
    shaft.favoriteText = favoriteText;
    shaft.favoriteMoi = finite(toCalcMoi(favoriteText));
    shaft.headlessMoi = finite(toCalcMoi(readNumber(headless.headlessClubMoi)));
    shaft.shaftLength = finite(readNumber(headless.shaftLength));
    const double tipLength = readNumber(headless.tipLength);
    const double tipWeight = readNumber(headless.tipWeight);
    shaft.tipWeightPerInch = divide(divide(tipWeight, tipLength), kMassFactor);
    return shaft;
}

struct ClubData {
    ClubLengthModel model;
    double hsd;
    double hts;
};

// The club of a row, or nothing when one of its inputs reads 0.
std::optional<ClubData> readClub(const Worksheet& sheet, int row, const ShaftData& shaft) {
    const double clubMoi = readNumber(sheet.cellText(LengthCol::ClubMoi, row));
    if (clubMoi == 0)
        return std::nullopt;
    const double hsd = readNumber(sheet.cellText(LengthCol::Hsd, row));
    const double hts = readNumber(sheet.cellText(LengthCol::Hts, row));
    const double headWeight = readNumber(sheet.cellText(LengthCol::HeadWeight, row));
    if (hsd == 0 || hts == 0 || headWeight == 0)
        return std::nullopt;
    ClubData club{};
    const double calcMoi = finite(toCalcMoi(clubMoi));
    club.hsd = finite(hsd);
    club.hts = finite(hts);
    club.model.shaftLength = shaft.shaftLength;
    club.model.tipWeightPerInch = shaft.tipWeightPerInch;
    club.model.headlessMoi = shaft.headlessMoi;
    club.model.headMass = divide(finite(headWeight), kHeadMassFactor);
    club.model.headRadius =
        detail::squareRoot(divide(12 * (calcMoi - shaft.headlessMoi), club.model.headMass));
    return club;
}

// What the calculation of one row did.
enum class RowResult { NotWritten, Written, Matched };

// Runs body over every row with the shaft data; handles the common checks and failures.
template <typename RowFn> CalcRun runOverRows(Worksheet& sheet, Prompter& prompter, RowFn body) {
    CalcRun run = CalcRun::over(sheet);
    const std::optional<double> favoriteTextEntry = detail::favoriteMoiEntry(sheet, prompter);
    if (!favoriteTextEntry)
        return run;
    const double favoriteText = *favoriteTextEntry;
    try {
        const ShaftData shaft = readShaft(sheet, favoriteText);
        const int rows = sheet.rowCount();
        for (int row = 1; row <= rows; ++row) {
            const std::optional<ClubData> club = readClub(sheet, row, shaft);
            if (!club) {
                run.passOver(sheet, row);
                continue;
            }
            ++run.withInputs;
            const RowResult result = body(row, shaft, *club);
            if (result != RowResult::NotWritten)
                ++run.written;
            (result == RowResult::Matched ? run.matched : run.unmatched).append(row);
        }
    } catch (const detail::ArithmeticFault&) {
        prompter.message(messages::parameterInputError());
        run.stopped = true;
    }
    return run;
}

} // namespace

double tipSliceSum(const ClubLengthModel& club, double d) {
    const double length = club.shaftLength;
    const double sliceWeight = club.tipWeightPerInch * 0.01;
    double sum = 0;
    for (double x = length - d; x <= length;) {
        const double feet = x / 12;
        sum += feet * feet * sliceWeight;
        const double next = x + kSearchStep;
        if (next == x) // too large to advance by a hundredth: the loop would never end
            return std::numeric_limits<double>::quiet_NaN();
        x = next;
    }
    return sum;
}

double adjustedMoiAt(const ClubLengthModel& club, double d) {
    const double arm = club.headRadius / 12 - d / 12;
    return arm * arm * club.headMass * 12 + club.headlessMoi - tipSliceSum(club, d);
}

bool withinOneStep(const ClubLengthModel& club, double d, double moi, double favoriteMoi) {
    const double step = std::max(std::abs(adjustedMoiAt(club, d - kSearchStep) - moi),
                                 std::abs(moi - adjustedMoiAt(club, d + kSearchStep)));
    return std::abs(favoriteMoi - moi) <= step;
}

CalcRun DoCalculations(Worksheet& sheet, Prompter& prompter) {
    return runOverRows(sheet, prompter, [&](int row, const ShaftData& shaft, const ClubData& club) {
        const double tipTrim = finite(readNumber(sheet.cellText(LengthCol::TipTrim, row)));
        // The shortest shortening, in hundredths, that brings the club below the favourite.
        double shortening = 0;
        double moi = 0;
        bool found = false;
        for (; shortening <= kLongestShortening; shortening += kSearchStep) {
            moi = finite(adjustedMoiAt(club.model, shortening));
            if (moi < shaft.favoriteMoi) {
                found = true;
                break;
            }
        }
        if (!found)
            return RowResult::NotWritten;
        const double adjusted =
            shaft.favoriteText < 1 ? roundHalfEven(moi, 4) : roundHalfEven(finite(moi * kMoiUnit), 2);
        const double error = roundHalfEven(divide(100 * (shaft.favoriteMoi - moi), shaft.favoriteMoi), 2);
        const double clubLength =
            roundHalfEven(finite((shaft.shaftLength - shortening) + (club.hts - club.hsd)), 2);
        const double buttTrim = roundHalfEven(finite(shortening - tipTrim), 2);
        sheet.setCellNumber(LengthCol::AdjustedMoi, row, adjusted);
        sheet.setCellNumber(LengthCol::LengthChange, row, roundHalfEven(shortening, 2));
        sheet.setCellNumber(LengthCol::ErrorPercent, row, error);
        sheet.setCellNumber(LengthCol::ClubLength, row, clubLength);
        sheet.setCellNumber(LengthCol::ButtTrim, row, buttTrim);
        // Past the first candidate the step before was not yet below the favourite,
        // so one step brackets it. A club that starts below it by more than a step
        // stays there: the search only shortens.
        const bool matched = shortening > 0 || withinOneStep(club.model, shortening, moi, shaft.favoriteMoi);
        return matched ? RowResult::Matched : RowResult::Written;
    });
}

CalcRun LengthAdjust(Worksheet& sheet, Prompter& prompter) {
    return runOverRows(sheet, prompter, [&](int row, const ShaftData& shaft, const ClubData& club) {
        const double change = finite(readNumber(sheet.cellText(LengthCol::LengthChange, row)));
        // Sheets that bypass the entry check (files, the command-line tool) can ask
        // for a cut longer than the club itself: an input error, found before the
        // slice walk, which would take minutes.
        if (std::abs(change) > shaft.shaftLength + (club.hts - club.hsd))
            throw detail::ArithmeticFault{};
        const double moi = finite(adjustedMoiAt(club.model, change));
        // Always in kg-cm^2 here, whatever unit the favourite was typed in.
        const double adjusted = roundHalfEven(finite(moi * kMoiUnit), 2);
        const double error = roundHalfEven(divide(100 * (shaft.favoriteMoi - moi), shaft.favoriteMoi), 2);
        const double clubLength =
            roundHalfEven(finite((shaft.shaftLength - change) + (club.hts - club.hsd)), 2);
        sheet.setCellNumber(LengthCol::AdjustedMoi, row, adjusted);
        sheet.setCellNumber(LengthCol::ErrorPercent, row, error);
        sheet.setCellNumber(LengthCol::ClubLength, row, clubLength);
        return withinOneStep(club.model, change, moi, shaft.favoriteMoi) ? RowResult::Matched
                                                                         : RowResult::Written;
    });
}

} // namespace velorim
