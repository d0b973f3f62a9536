#pragma once
// The first step of every calculation: the favourite club's MOI as typed.

#include "core/calc/messages.h"
#include "core/model/number_text.h"
#include "core/model/worksheet.h"
#include "core/ui/prompter.h"

#include <optional>

namespace velorim::detail {

// The favourite MOI read from its box, or nothing (after telling the user) when
// it is not greater than 0; then nothing is calculated.
inline std::optional<double> favoriteMoiEntry(const Worksheet& sheet, Prompter& prompter) {
    const double favorite = readNumber(sheet.header().favoriteClubMoi);
    if (!(favorite > 0)) {
        prompter.message(messages::favoriteMoiNotPositive());
        return std::nullopt;
    }
    return favorite;
}

} // namespace velorim::detail
