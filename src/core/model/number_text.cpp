#include "core/model/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velorim {

namespace {

bool isIgnoredBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Collects the longest leading "[sign]digits[.digits][E[sign]digits]" of text,
// with blanks removed wherever they stand.
std::string leadingNumber(const QString& text) {
    std::string out;
    enum class State { Sign, Mantissa, ExponentSign, Exponent } state = State::Sign;
    bool seenPoint = false;
    bool seenDigit = false;
    std::size_t validLength = 0; // length of `out` that forms a complete number
    for (QChar c : text) {
        if (isIgnoredBlank(c))
            continue;
        const char16_t u = c.unicode();
        const bool digit = u >= u'0' && u <= u'9';
        switch (state) {
        case State::Sign:
            state = State::Mantissa;
            if (u == u'+' || u == u'-') {
                out.push_back(static_cast<char>(u));
                continue;
            }
            [[fallthrough]];
        case State::Mantissa:
            if (digit) {
                out.push_back(static_cast<char>(u));
                seenDigit = true;
                validLength = out.size();
                continue;
            }
            if (u == u'.' && !seenPoint) {
                out.push_back('.');
                seenPoint = true;
                if (seenDigit)
                    validLength = out.size();
                continue;
            }
            if ((u == u'e' || u == u'E') && seenDigit) {
                out.resize(validLength);
                out.push_back('e');
                state = State::ExponentSign;
                continue;
            }
            return out.substr(0, validLength);
        case State::ExponentSign:
            state = State::Exponent;
            if (u == u'+' || u == u'-') {
                out.push_back(static_cast<char>(u));
                continue;
            }
            [[fallthrough]];
        case State::Exponent:
            if (digit) {
                out.push_back(static_cast<char>(u));
                validLength = out.size();
                continue;
            }
            return out.substr(0, validLength);
        }
    }
    return out.substr(0, validLength);
}

} // namespace

double readNumber(const QString& text) {
    const std::string number = leadingNumber(text);
    if (number.empty())
        return 0.0;
    double value = 0;
    const char* first = number.data() + (number[0] == '+' ? 1 : 0); // from_chars takes no plus sign
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return std::strtod(number.c_str(), nullptr); // an infinity, or zero for a tiny number
    return value;
}

double toCalcMoi(double value) {
    return value > 1.0 ? value / kMoiUnit : value;
}

double roundHalfEven(double value, int places) {
    if (!std::isfinite(value))
        return value;
    // Quick path: away from a tie, the scaled value rounds the same way however
    // its last bit fell, and an exact integer divided by a power of ten gives the
    // nearest double to the decimal, as reading the decimal text would.
    if (places >= 0 && places <= 15) {
        static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double scale = kPowers[places];
        const double scaled = value * scale;
        if (std::fabs(scaled) < 1e9) { // so the product is off by less than 1e-7
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            if (std::fabs(fraction - 0.5) > 1e-6)
                return (fraction < 0.5 ? whole : whole + 1) / scale;
        }
    }
    // Near a tie: glibc prints the exact binary value and breaks exact ties to even.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    return std::strtod(buffer, nullptr);
}

QString plainDecimalText(double value, int significantDigits) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0.0)
        return QStringLiteral("0");
    significantDigits = std::clamp(significantDigits, 1, 17);
    // d.dddde±x with the wanted significant digits, then laid out without exponent.
    // The shortest text that reads back as the value is already the rounded one
    // whenever it has no more digits than wanted: the value lies far closer to
    // it than to any midpoint of the coarser grid. Only longer ones need the
    // slower exact rounding.
    char scientific[40];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                    std::chars_format::scientific)
                          .ptr;
    const char* e = std::find(static_cast<const char*>(scientific), end, 'e');
    if (std::count_if(static_cast<const char*>(scientific), e, [](char c) { return c != '.'; }) >
        significantDigits) {
        end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                            std::chars_format::scientific, significantDigits - 1)
                  .ptr;
        e = std::find(static_cast<const char*>(scientific), end, 'e');
    }
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    char digits[20];
    int digitCount = 0;
    for (const char* c = scientific; c < e; ++c)
        if (*c != '.')
            digits[digitCount++] = *c;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    // At most 17 digits and 308 zeros on either side of the point.
    char out[360];
    int n = 0;
    if (value < 0)
        out[n++] = '-';
    const int beforePoint = exponent + 1;
    if (beforePoint <= 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = 0; i < -beforePoint; ++i)
            out[n++] = '0';
        for (int i = 0; i < digitCount; ++i)
            out[n++] = digits[i];
    } else {
        for (int i = 0; i < beforePoint; ++i)
            out[n++] = i < digitCount ? digits[i] : '0';
        if (digitCount > beforePoint) {
            out[n++] = '.';
            for (int i = beforePoint; i < digitCount; ++i)
                out[n++] = digits[i];
        }
    }
    return QString::fromLatin1(out, n);
}

QString float32Text(float value) {
    return plainDecimalText(static_cast<double>(value), 7);
}

QString float32GeneralText(float value) {
    const double v = static_cast<double>(value);
    if (!std::isfinite(v) || v == 0.0)
        return plainDecimalText(v == 0.0 ? 0.0 : v, 7);
    char scientific[40];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(v),
                                    std::chars_format::scientific, 6)
                          .ptr;
    const char* e = std::find(static_cast<const char*>(scientific), end, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    if (exponent >= -5 && exponent < 7)
        return plainDecimalText(v, 7);
    std::string mantissa(static_cast<const char*>(scientific), e);
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    char out[48];
    const int n = std::snprintf(out, sizeof out, "%s%sE%c%02d", v < 0 ? "-" : "", mantissa.c_str(),
                                exponent < 0 ? '-' : '+', std::abs(exponent));
    return QString::fromLatin1(out, n);
}

QString fixedText(double value, int places) {
    if (!std::isfinite(value))
        return plainDecimalText(value);
    char buffer[400];
    char* end = nullptr;
    // As in plainDecimalText: a shortest text with no more decimals than wanted
    // is the rounded one, padded with zeros.
    // That holds while a unit in the last place stays well below 10^-places.
    if (places >= 0 && places <= 15 && std::fabs(value) * std::pow(10.0, places) < 1e15) {
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
        const char* point = std::find(buffer, end, '.');
        const int decimals = point == end ? 0 : static_cast<int>(end - point - 1);
        if (decimals <= places) {
            if (places > 0 && point == end)
                *end++ = '.';
            for (int i = decimals; i < places; ++i)
                *end++ = '0';
        } else {
            end = nullptr;
        }
    }
    if (!end)
        end = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::fixed, places).ptr;
    *end = '\0';
    QString text = QString::fromLatin1(buffer, end - buffer);
    // "-0.00" is not a number anyone wants to see.
    if (buffer[0] == '-' && std::strtod(buffer + 1, nullptr) == 0.0)
        text.remove(0, 1);
    return text;
}

QString fixedTextHalfAwayFromZero(float value, int places) {
    // A float times a power of ten up to 10^4 is exact in a double, so
    // std::round sees the true halves.
    const double scale = std::pow(10.0, places);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    return fixedText(rounded, places);
}

double float32RoundTrip(double value, Float32Back back) {
    // A file refuses a number beyond the largest float rather than store an infinity.
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX)))
        return value < 0 ? -HUGE_VAL : HUGE_VAL;
    const float stored = static_cast<float>(value);
    return back == Float32Back::Text ? readNumber(float32Text(stored)) : static_cast<double>(stored);
}

bool float32KeepsShown(double value, int places, Float32Back back) {
    // What is kept is the number shown, not the one typed with more decimals.
    const QString shown = fixedText(value, places);
    return shown == fixedText(float32RoundTrip(readNumber(shown), back), places);
}

double largestFloat32KeptShown(int places, Float32Back back) {
    places = std::clamp(places, 0, 60);
    const double step = std::pow(10.0, -places);
    // Every value of the decimals is kept below the power of two up to which the
    // floats lie no further apart than one step: the nearest float is then less
    // than half a step away (exactly on the value when the step is 1).
    double top = 0;
    for (int e = FLT_MIN_EXP - 1; e < FLT_MAX_EXP; ++e) {
        // Floats in [2^e, 2^(e+1)) lie this far apart; those below the first such
        // range (the subnormals) as far as in it.
        const double spacing = std::ldexp(1.0, e - (FLT_MANT_DIG - 1));
        if (spacing > step)
            break;
        top = std::ldexp(1.0, e + 1);
    }
    top = std::min(top, static_cast<double>(FLT_MAX));
    // Given back as text, seven significant digits must reach the decimals too.
    if (back == Float32Back::Text)
        top = std::min(top, std::pow(10.0, 7 - places));
    // Just above that bound some values of the decimals may still be kept: the
    // bound is the last value before the first one that is not.
    const double scale = std::pow(10.0, places);
    double steps = std::floor(top * scale);
    for (int i = 0; i < 1000 && float32KeepsShown((steps + 1) / scale, places, back); ++i)
        steps += 1;
    return steps / scale;
}

int plainDecimals(double value) {
    const QString text = plainDecimalText(value);
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

bool parseTypedNumber(const QString& text, bool decimalComma, double* value) {
    if (decimalComma && text.count(u',') == 1 && !text.contains(u'.')) {
        QString withPoint = text;
        withPoint.replace(u',', u'.');
        return parseWholeNumber(withPoint, value);
    }
    return parseWholeNumber(text, value);
}

bool parseWholeNumber(const QString& text, double* value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const std::string number = leadingNumber(trimmed);
    // The whole text (blanks inside are not allowed here) must be the number.
    if (number.empty() || static_cast<qsizetype>(number.size()) != trimmed.size())
        return false;
    if (number.find_first_of("0123456789") == std::string::npos)
        return false;
    *value = std::strtod(number.c_str(), nullptr);
    return true;
}

} // namespace velorim
