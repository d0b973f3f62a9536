/*
 * Tests the conversion between QString and Windows-1252 bytes and the check windows1252Holds.
 * Known text must map to known bytes both ways. All 256 bytes must survive reading and writing
 * back, and every character without a byte becomes a single '?'. windows1252Holds must be true
 * exactly when a text comes back unchanged from toWindows1252 followed by fromWindows1252.
 */
#include "core/documents/windows1252.h"

#include <gtest/gtest.h>

using namespace velorim;

TEST(Windows1252, AccentedLettersAndSignsUseTheirBytes) {
    const QString text =
        QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e \u20AC5 \u201Cfer\u201D \u2013 \u0160\u017D\u0178");
    const QByteArray bytes("Cr\xE8me br\xFBl\xE9\x65 \x80\x35 \x93\x66\x65r\x94 \x96 \x8A\x8E\x9F");
    EXPECT_EQ(toWindows1252(text), bytes);
    EXPECT_EQ(fromWindows1252(bytes), text);
}

// Each byte reads as exactly one character and writes back as the same byte, so 256 bytes give 256
// characters and no byte is lost.
TEST(Windows1252, EveryByteReadsAndWritesBackUnchanged) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);
    // The unassigned bytes read as the control character of the same number.
    EXPECT_EQ(text.at(0x81), QChar(0x81));
    EXPECT_EQ(text.at(0x9D), QChar(0x9D));
}

// Each character without a byte becomes one '?', including a lone surrogate and U+0100, the first
// code point above the Latin-1 range.
TEST(Windows1252, CharactersWithoutAByteBecomeQuestionMarks) {
    struct Case {
        QString text;
        QByteArray expected;
    };
    const Case cases[] = {
        {QStringLiteral("\u65E5\u672C"), "??"},
        {QStringLiteral("\u03A9 club"), "? club"},
        {QString::fromUtf8("a\xF0\x9F\x8F\x8C"
                           "b"),
         "a?b"},                       // one '?' for a surrogate pair
        {QString(QChar(0xD800)), "?"}, // a lone surrogate
        {QStringLiteral("\u0100"), "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toWindows1252(c.text), c.expected) << c.text.toStdString();
}

// back is what a round trip returns. Typed question marks count as held even though characters
// without a byte also come back as '?'. U+0080 is not held because byte 0x80 reads back as the
// euro sign, as the first test shows, while U+0081 reads back as itself.
TEST(Windows1252, HoldsTellsWhichTextsComeBackAsTyped) {
    struct Case {
        const char* what;
        QString text;
        bool held;
        QString back; // as the file gives it back
    };
    const Case cases[] = {
        {"ASCII", QStringLiteral("Irons 5-PW, 0.5\" tipped"), true,
         QStringLiteral("Irons 5-PW, 0.5\" tipped")},
        {"Latin letters", QStringLiteral("\u00E9t\u00E9 M\u00FCller Espa\u00F1a"), true,
         QStringLiteral("\u00E9t\u00E9 M\u00FCller Espa\u00F1a")},
        {"signs of bytes 80..9F", QStringLiteral("\u20AC12 \u0152uvre \u2026"), true,
         QStringLiteral("\u20AC12 \u0152uvre \u2026")},
        {"question marks typed", QStringLiteral("????"), true, QStringLiteral("????")},
        {"an unassigned byte read from a file", QString(QChar(0x81)), true, QString(QChar(0x81))},
        {"empty", QString(), true, QString()},
        {"katakana", QStringLiteral("\u30A2\u30A4\u30A2\u30F3"), false, QStringLiteral("????")},
        {"Hangul", QStringLiteral("\uD55C\uAE00"), false, QStringLiteral("??")},
        {"an emoji outside the BMP", QString::fromUtf8("\xF0\x9F\x8F\x8C"), false, QStringLiteral("?")},
        {"a lone surrogate", QString(QChar(0xDC00)), false, QStringLiteral("?")},
        {"a C1 control without a byte", QString(QChar(0x80)), false, QStringLiteral("?")},
        {"a mix", QStringLiteral("Driver \u30C9\u30E9\u30A4\u30D0\u30FC \u00E9 \u20AC"), false,
         QStringLiteral("Driver ????? \u00E9 \u20AC")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windows1252Holds(c.text), c.held) << c.what;
        EXPECT_EQ(fromWindows1252(toWindows1252(c.text)), c.back) << c.what;
    }
}

TEST(Windows1252, HoldsAgreesWithTheRoundTripForEveryCharacter) {
    // Every single UTF-16 unit is tried, lone surrogates included. ASSERT stops at the first
    // disagreement and prints the code in hex.
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const QString one(QChar(static_cast<char16_t>(u)));
        ASSERT_EQ(windows1252Holds(one), fromWindows1252(toWindows1252(one)) == one) << std::hex << u;
    }
}
