// The least width a caption needs: its widest part that Unicode's line-break rules
// do not let wrap, in English and in languages written without blanks.
#include "render/text_breaks.h"

#include <QFont>
#include <gtest/gtest.h>

using namespace velorim::render;

TEST(WidestUnbreakablePart, IsTheWidestWordOrCharacterRunThatCannotWrap) {
    const QFontMetricsF metrics{QFont(QStringLiteral("DejaVu Sans"), 10)};
    struct Case {
        const char* caption;
        const char* widest;
    };
    const Case cases[] = {
        {"Club No.", "Club"},
        {"Head Weight (gram)", "Weight"},
        {"Balance Point     (inch)", "Balance"},
        {"Club MOI (kg-cm^2)", "(kg-cm^2)"}, // a unit stays whole
        {"Gewicht-Anpassung", "Gewicht-Anpassung"},
        {"Swing", "Swing"},
        {"", ""},
        {"クラブ番号", "ク"}, // Japanese wraps between characters
        {"헤드 무게 (g)", "(g)"}, // Korean may wrap between syllables too
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_DOUBLE_EQ(widestUnbreakablePart(caption, metrics), metrics.horizontalAdvance(QString::fromUtf8(c.widest)))
            << c.caption;
    }
}

TEST(LeastCaptionWidth, KeepsAJapaneseCaptionToThreeLinesAndLeavesOthersAtTheirWidestWord) {
    const QFontMetricsF metrics{QFont(QStringLiteral("DejaVu Sans"), 10)};
    const QString english = QStringLiteral("Club MOI Headless (kg-cm^2)");
    EXPECT_DOUBLE_EQ(leastCaptionWidth(english, metrics), widestUnbreakablePart(english, metrics));
    const QString japanese = QString::fromUtf8("チップカット (inch)");
    EXPECT_DOUBLE_EQ(leastCaptionWidth(japanese, metrics), std::ceil(metrics.horizontalAdvance(japanese) / 3));
    EXPECT_GT(leastCaptionWidth(japanese, metrics), widestUnbreakablePart(japanese, metrics));
}
