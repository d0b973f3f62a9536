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
