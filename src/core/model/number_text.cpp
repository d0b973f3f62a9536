#include "model/number_text.h"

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
    return std::strtod(number.c_str(), nullptr);
}

double toCalcMoi(double value) {
    return value > 1.0 ? value / kMoiUnit : value;
}

double roundHalfEven(double value, int places) {
    if (!std::isfinite(value))
        return value;
    // glibc prints the exact binary value and breaks exact ties to even.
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
    // d.ddddde±x with the wanted significant digits, then laid out without exponent.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, value);
    std::string s(buffer);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const std::size_t ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (s[i] != '.')
            digits.push_back(s[i]);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    const int pointAfter = exponent + 1; // digits before the decimal point
    if (pointAfter <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-pointAfter), '0') + digits;
    } else if (static_cast<std::size_t>(pointAfter) >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(pointAfter) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(pointAfter)) + "." +
              digits.substr(static_cast<std::size_t>(pointAfter));
    }
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out);
}

QString float32Text(float value) {
    return plainDecimalText(static_cast<double>(value), 7);
}

QString fixedText(double value, int places) {
    if (!std::isfinite(value))
        return plainDecimalText(value);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    QString text = QString::fromLatin1(buffer);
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
