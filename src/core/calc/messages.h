#pragma once
// Message texts the calculations show, word for word.

#include <QString>

namespace velorim::messages {

inline QString favoriteMoiNotPositive() {
    return QStringLiteral("The favorite club MOI must be greater than '0'.");
}
inline QString parameterInputError() {
    return QStringLiteral("Parameter Input Error!");
}
// The weight-port refusal of row `row` (1-based).
inline QString weightPortIncorrect(int row) {
    return QStringLiteral("The Clubs(") + QString::number(row) +
           QStringLiteral(") weight port input is incorrect.\r\n"
                          "It must be equal to '0' and not larger than club length - 5 inches.");
}

} // namespace velorim::messages
