/*
 * Checks how cell text becomes a double and a double becomes text again. One reader is lenient,
 * skipping blanks and stopping at the first character that can't extend a number; another accepts
 * only text that is one number as a whole. The printers round either to fixed places or to
 * significant digits and never use an exponent. The float32 helpers judge whether a value, as
 * shown at some count of places, survives being stored in single precision. One test sweeps tens
 * of thousands of values against snprintf's output as the reference.
 */
#include "core/model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace velorim;

// Blanks are skipped even inside the number (' 4 5.5' is 45.5), a dangling exponent mark is
// dropped ('2e' is 2), and text with no leading number reads as 0.
TEST(ReadNumber, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},          {"abc", 0},        {"  ", 0},        {"3.25x", 3.25}, {"1e2", 100},
        {" 4 5.5", 45.5}, {"12.5 in", 12.5}, {"-0.25", -0.25}, {"+7", 7},       {".5", 0.5},
        {"1.2.3", 1.2},   {"1E-2", 0.01},    {"2e", 2},        {"-", 0},        {".", 0},
        {"\t1\n0", 10},   {"1 e 2", 100},    {"e5", 0},        {"--1", 0},      {"5,5", 5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(readNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Overflow gives infinity rather than 0.
TEST(ReadNumber, TooLargeReadsAsInfinity) {
    EXPECT_TRUE(std::isinf(readNumber(QStringLiteral("1e999"))));
}

// Values above 1 are divided by 13558.16; 1.0 and 0.2 come back unchanged, so 1 itself is not
// converted.
TEST(ToCalcMoi, ConvertsOnlyValuesAboveOne) {
    EXPECT_DOUBLE_EQ(toCalcMoi(2712.3), 2712.3 / 13558.16);
    EXPECT_EQ(toCalcMoi(0.2), 0.2);
    EXPECT_EQ(toCalcMoi(1.0), 1.0);
    EXPECT_DOUBLE_EQ(toCalcMoi(1.5), 1.5 / 13558.16);
}

// Only an exact binary half goes to even: 0.125 gives 0.12 and 0.375 gives 0.38, while 2.675 is
// stored slightly below the half and gives 2.67.
TEST(RoundHalfEven, RoundsTheBinaryValue) {
    struct Case {
        double value;
        int places;
        double expected;
    };
    const Case cases[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38},     {2.5, 0, 2},
        {3.5, 0, 4},      {-0.125, 2, -0.12},   {2.675, 2, 2.67}, // the binary value lies below the half
        {3.7965, 2, 3.8}, {1.00005, 4, 1.0001},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.value, c.places), c.expected) << c.value;
}

// Digits count significant figures, so 123456789 at seven becomes 123456800 and 38.299999237060547
// at seven is 38.3; negative zero prints as 0.
TEST(PlainDecimalText, WritesWithoutExponentOrTrailingZeros) {
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    const Case cases[] = {
        {12.5, 15, "12.5"},
        {3, 15, "3"},
        {-0.25, 15, "-0.25"},
        {0, 15, "0"},
        {-0.0, 15, "0"},
        {1e20, 15, "100000000000000000000"},
        {1.5e-7, 15, "0.00000015"},
        {0.1 + 0.2, 15, "0.3"},
        {2799.4, 15, "2799.4"},
        {38.299999237060547, 7, "38.3"},
        {2800, 7, "2800"},
        {123456789, 7, "123456800"},
        {-3.85, 15, "-3.85"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plainDecimalText(c.value, c.digits), QString::fromLatin1(c.expected)) << c.value;
}

TEST(Float32Text, SevenSignificantDigits) {
    EXPECT_EQ(float32Text(2800.0f), QStringLiteral("2800"));
    EXPECT_EQ(float32Text(2.5f), QStringLiteral("2.5"));
    EXPECT_EQ(float32Text(38.3f), QStringLiteral("38.3"));
    EXPECT_EQ(float32Text(0.0f), QStringLiteral("0"));
    EXPECT_EQ(float32Text(0.5f), QStringLiteral("0.5"));
}

// Rounding agrees with roundHalfEven (0.125 gives 0.12), and a result that rounds to zero loses
// its sign.
TEST(FixedText, TwoDecimals) {
    EXPECT_EQ(fixedText(0, 2), QStringLiteral("0.00"));
    EXPECT_EQ(fixedText(-0.001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(fixedText(37.5, 2), QStringLiteral("37.50"));
    EXPECT_EQ(fixedText(0.125, 2), QStringLiteral("0.12"));
    EXPECT_EQ(fixedText(-3.85, 2), QStringLiteral("-3.85"));
}

// Unlike fixedText, an exact half goes up: 0.125f is exact in binary and gives 0.13.
TEST(FixedTextHalfAwayFromZero, BreaksExactHalvesUpward) {
    EXPECT_EQ(fixedTextHalfAwayFromZero(0.125f, 2), QStringLiteral("0.13"));
    EXPECT_EQ(fixedTextHalfAwayFromZero(0.375f, 2), QStringLiteral("0.38"));
    EXPECT_EQ(fixedTextHalfAwayFromZero(9.999f, 2), QStringLiteral("10.00"));
    EXPECT_EQ(fixedTextHalfAwayFromZero(1.94f, 2), QStringLiteral("1.94"));
}

// Blanks may surround the number but not split it, and the whole text must be used: '12 in', '1 2'
// and '1e' fail where readNumber reads 12, 12 and 1.
TEST(ParseWholeNumber, AcceptsOnlyANumberAsAWhole) {
    double v = -1;
    EXPECT_TRUE(parseWholeNumber(QStringLiteral(" 0.50 "), &v));
    EXPECT_EQ(v, 0.5);
    EXPECT_TRUE(parseWholeNumber(QStringLiteral("-1e2"), &v));
    EXPECT_EQ(v, -100);
    for (const char* bad : {"", "  ", "abc", "12 in", "1 2", "1e", ".", "-", "5,5"})
        EXPECT_FALSE(parseWholeNumber(QString::fromLatin1(bad), &v)) << bad;
}

namespace {

// Values of every magnitude the sheets meet, and some exactly on or next to
// decimal ties, where a quick path could go wrong.
std::vector<double> awkwardValues() {
    std::vector<double> values;
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> unit(-1, 1);
    // Values in (−1, 1) are scaled by each power of ten from 1e-8 to 1e15 in turn; the fixed seed
    // gives every run the same values.
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, (i % 24) - 8);
        values.push_back(unit(random) * magnitude);
    }
    for (int k = -4000; k <= 4000; ++k) {
        values.push_back(k / 8.0);            // exact binary ties at two places
        values.push_back(k / 1000.0 + 0.005); // decimal ties, slightly off in binary
        // Multiples of 0.005 nudged one representable step up or down, so two-place rounding must
        // follow the side of the tie the double is on.
        values.push_back(std::nextafter(k / 200.0, 1e9));
        values.push_back(std::nextafter(k / 200.0, -1e9));
    }
    return values;
}

} // namespace

TEST(NumberText, QuickPathsAgreeWithExactPrinting) {
    for (const double v : awkwardValues()) {
        for (const int places : {2, 4}) {
            char exact[400];
            std::snprintf(exact, sizeof exact, "%.*f", places, v);
            ASSERT_EQ(roundHalfEven(v, places), std::strtod(exact, nullptr)) << v;
            QString expected = QString::fromLatin1(exact);
            // The reference prints a small negative as -0.00, while fixedText drops the sign of a
            // zero result.
            if (std::strtod(exact, nullptr) == 0)
                expected.remove(u'-');
            ASSERT_EQ(fixedText(v, places), expected) << v;
        }
        for (const int digits : {7, 15}) {
            char exact[64];
            // %e with digits − 1 decimals gives that many significant digits; the two texts differ
            // in form, so they are compared as numbers.
            std::snprintf(exact, sizeof exact, "%.*e", digits - 1, v);
            const QString text = plainDecimalText(v, digits);
            ASSERT_EQ(text.toDouble(), std::strtod(exact, nullptr)) << v;
            ASSERT_FALSE(text.contains(u'e')) << v;
            ASSERT_FALSE(text.contains(u'.') && text.endsWith(u'0')) << text.toStdString();
        }
    }
}

// Number gives the float's own value; Text gives the value of its text, so 123456.78 comes back as
// 123456.8. Values beyond float range become infinities of the same sign.
TEST(Float32RoundTrip, GivesBackTheFloatOrItsText) {
    EXPECT_EQ(float32RoundTrip(99999999, Float32Back::Number), 100000000.0);
    EXPECT_EQ(float32RoundTrip(0.5, Float32Back::Number), 0.5);
    EXPECT_EQ(float32RoundTrip(123456.78, Float32Back::Number), static_cast<double>(123456.78f));
    EXPECT_EQ(float32RoundTrip(123456.78, Float32Back::Text), 123456.8);
    EXPECT_EQ(float32RoundTrip(0.1, Float32Back::Text), 0.1);
    EXPECT_EQ(float32RoundTrip(-1e39, Float32Back::Number), -HUGE_VAL);
    EXPECT_EQ(float32RoundTrip(1e300, Float32Back::Text), HUGE_VAL);
}

// Every multiple of 10^-places within ±largest survives storage as a float at that many places,
// and one step further does not; with Number the limits sit near powers of two (16777216 is 2^24),
// and at 60 places with Text the limit is zero.
TEST(Float32KeepsShown, TheLargestKeptValueEndsAnUnbrokenRun) {
    struct Case {
        int places;
        Float32Back back;
        const char* largest;
    };
    // Checked offline for every value from -largest to largest (places 0 to 8).
    const Case cases[] = {
        {0, Float32Back::Number, "16777216"},
        {1, Float32Back::Number, "1048576.2"},
        {2, Float32Back::Number, "131072.00"},
        {3, Float32Back::Number, "16384.000"},
        {4, Float32Back::Number, "1024.0002"},
        {7, Float32Back::Number, "1.0000002"},
        {0, Float32Back::Text, "10000000"},
        {1, Float32Back::Text, "1000000.0"},
        {2, Float32Back::Text, "100000.00"},
        {3, Float32Back::Text, "10000.000"},
        {8, Float32Back::Text, "0.10000000"},
        {60, Float32Back::Text,
         "0.0000000000000000000000000000000000"
         "00000000000000000000000000"},
    };
    for (const Case& c : cases) {
        const double largest = largestFloat32KeptShown(c.places, c.back);
        EXPECT_EQ(fixedText(largest, c.places), QString::fromLatin1(c.largest)) << c.places;
        const double scale = std::pow(10.0, c.places);
        const double steps = std::round(largest * scale);
        // The values just below the bound, on both sides of zero, and the bound itself.
        for (double n = std::max(0.0, steps - 2000); n <= steps; ++n) {
            ASSERT_TRUE(float32KeepsShown(n / scale, c.places, c.back)) << n << " / " << scale;
            ASSERT_TRUE(float32KeepsShown(-n / scale, c.places, c.back)) << -n << " / " << scale;
        }
        EXPECT_FALSE(float32KeepsShown((steps + 1) / scale, c.places, c.back)) << c.places;
        EXPECT_FALSE(float32KeepsShown(-(steps + 1) / scale, c.places, c.back)) << c.places;
    }
}

// A value is judged by its text at the given places, so 131071.996 passes as 131072.00; 1e39 and
// NaN fail.
TEST(Float32KeepsShown, JudgesTheValueAsShown) {
    // 131071.996 shows as 131072.00, which a float holds exactly.
    EXPECT_TRUE(float32KeepsShown(131071.996, 2, Float32Back::Number));
    EXPECT_FALSE(float32KeepsShown(99999999, 2, Float32Back::Number));
    // Kept as text, 0.50 comes back as 0.5: the same number.
    EXPECT_TRUE(float32KeepsShown(0.5, 2, Float32Back::Text));
    EXPECT_FALSE(float32KeepsShown(0.20654321, 8, Float32Back::Text));
    EXPECT_FALSE(float32KeepsShown(1e39, 0, Float32Back::Number));
    EXPECT_FALSE(float32KeepsShown(std::nan(""), 2, Float32Back::Number));
}

// 1e20 prints in full with no point, so it has no decimals.
TEST(PlainDecimals, CountsTheDecimalsOfThePlainText) {
    EXPECT_EQ(plainDecimals(2750), 0);
    EXPECT_EQ(plainDecimals(2750.5), 1);
    EXPECT_EQ(plainDecimals(0.20654321), 8);
    EXPECT_EQ(plainDecimals(-0.25), 2);
    EXPECT_EQ(plainDecimals(1e20), 0);
}
