#pragma once
// Message texts the calculations show, word for word.

#include <QCoreApplication>
#include <QString>

namespace velorim::messages {

inline QString favoriteMoiNotPositive() {
    return QCoreApplication::translate("CalcMessages", "The favorite club MOI must be greater than '0'.");
}
inline QString parameterInputError() {
    return QCoreApplication::translate("CalcMessages", "Parameter Input Error!");
}
// The weight-port refusal of row `row` (1-based).
inline QString weightPortIncorrect(int row) {
    //: %1 is the row number. The line break (\r\n) splits the message into two lines.
    return QCoreApplication::translate("CalcMessages",
                                       "The Clubs(%1) weight port input is incorrect.\r\n"
                                       "It must be equal to '0' and not larger than club length - 5 inches.")
        .arg(row);
}

} // namespace velorim::messages
