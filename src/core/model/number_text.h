#pragma once
// The one place where numbers become text and text becomes numbers.
// "." is the decimal point whatever the locale.

#include <QString>

namespace velorim {

// The number at the start of a text. Blanks, tabs and line breaks are ignored
// wherever they stand; text without a leading number reads 0. A number too large
// for a double reads as an infinity, which the calculations treat as a fault.
double readNumber(const QString& text);

// MOI entries above 1 are kg-cm^2; 1 or less is already the calculation unit.
inline constexpr double kMoiUnit = 13558.16;
double toCalcMoi(double value);

// Rounds the exact binary value to `places` decimals, halves to the even digit.
double roundHalfEven(double value, int places);

// Plain decimal text (no exponent, no trailing zeros) of the value rounded to
// `significantDigits` significant digits.
QString plainDecimalText(double value, int significantDigits = 15);

// Text of a value held in single precision: seven significant digits.
QString float32Text(float value);

// General text of a value held in single precision: seven significant digits,
// plain for exponents from -5 to 6, otherwise "1.234568E+07" / "-2.5E-06".
QString float32GeneralText(float value);

// Fixed text with `places` decimals, rounded half to even on the binary value.
QString fixedText(double value, int places);

// "#0.00"-style text: two decimals, rounded half away from zero on the binary value.
QString fixedTextHalfAwayFromZero(float value, int places);

// How a worksheet file gives back a number it keeps in single precision.
enum class Float32Back {
    Number, // the float itself
    Text,   // float32Text of the float: seven significant digits
};

// The number a value comes back as once kept in single precision and given back
// as `back`; an infinity for a value no float32 holds.
double float32RoundTrip(double value, Float32Back back);

// Whether a value, as shown with `places` decimals, shows the same after that round trip.
bool float32KeepsShown(double value, int places, Float32Back back);

// The largest value with `places` decimals that comes back as shown, with every
// value of those decimals between it and its negative.
double largestFloat32KeptShown(int places, Float32Back back);

// The decimals the plain decimal text of the value has.
int plainDecimals(double value);

// Strict reading for values that must be numbers as a whole (blanks around
// them allowed). Returns false for anything else, including the empty text.
bool parseWholeNumber(const QString& text, double* value);

// parseWholeNumber for what a user types. Where the system writes decimals with a
// comma (decimalComma), one comma in a text without a point is its decimal point;
// elsewhere a comma makes the text no number.
bool parseTypedNumber(const QString& text, bool decimalComma, double* value);

} // namespace velorim
