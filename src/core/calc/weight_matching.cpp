#include "core/calc/weight_matching.h"

#include "core/calc/arithmetic.h"
#include "core/calc/favorite_moi.h"
#include "core/calc/messages.h"
#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/model/worksheet.h"
#include "core/ui/prompter.h"

namespace velorim {

using detail::finite;

CalcRun GetWeightAdjustment(Worksheet& sheet, Prompter& prompter) {
    CalcRun run = CalcRun::over(sheet);
    const std::optional<double> favoriteEntry = detail::favoriteMoiEntry(sheet, prompter);
    if (!favoriteEntry)
        return run;
    const double favorite = *favoriteEntry;
    try {
        const double favoriteMoi = finite(toCalcMoi(favorite));
        const int rows = sheet.rowCount();
        for (int row = 1; row <= rows; ++row) {
            const double clubMoiText = readNumber(sheet.cellText(AssembledCol::ClubMoi, row));
            if (!(clubMoiText > 0)) {
                run.passOver(sheet, row);
                continue;
            }
            const double clubMoi = finite(toCalcMoi(clubMoiText));
            const double length = finite(readNumber(sheet.cellText(AssembledCol::ClubLength, row)));
            if (!(length > 0)) {
                run.passOver(sheet, row);
                continue;
            }
            ++run.withInputs;
            const double port = finite(readNumber(sheet.cellText(AssembledCol::WeightPort, row)));
            if (!(port >= 0 && port < length - 5)) {
                prompter.message(messages::weightPortIncorrect(row));
                run.unmatched.append(row);
                continue;
            }
            const double radius = finite(length - port);
            const double difference = finite(favoriteMoi - clubMoi);
            // The grams are what the favourite takes, shown to a hundredth: rounding
            // leaves less than half of the last place shown, as close as the result
            // can say, so a written club is a matched one.
            if (difference == 0) {
                sheet.setCellText(AssembledCol::Grams, row, QStringLiteral("0"));
                ++run.written;
                run.matched.append(row);
                continue;
            }
            // Added weight sits a little beyond the port, removed weight a little short of it.
            const double arm = difference > 0 ? radius + 0.2 : radius - 0.1;
            const double grams = finite(detail::divide((difference * 144) * 453.6, arm * arm) * 32.2);
            sheet.setCellNumber(AssembledCol::Grams, row, roundHalfEven(grams, 2));
            ++run.written;
            run.matched.append(row);
        }
    } catch (const detail::ArithmeticFault&) {
        // An arithmetic failure ends this run quietly; finished rows keep their results.
        run.stopped = true;
    }
    return run;
}

} // namespace velorim
