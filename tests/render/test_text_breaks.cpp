// Where a column caption wraps, its lines in a width, and the least width that keeps
// it to three lines without cutting a word: in English, German, Japanese, Korean and
// (for the Han text no catalogue has) Chinese.
#include "render/text_breaks.h"

#include <QFont>
#include <gtest/gtest.h>

using namespace velorim::render;

namespace {

const QFontMetricsF& metrics() {
    static const QFontMetricsF shared{QFont(QStringLiteral("DejaVu Sans"), 10)};
    return shared;
}

// The caption with a "|" wherever it may wrap.
QString marked(const QString& caption) {
    QString shown = caption;
    const QList<qsizetype> breaks = captionBreaks(caption);
    for (auto at = breaks.crbegin(); at != breaks.crend(); ++at)
        shown.insert(*at, u'|');
    return shown;
}

} // namespace

TEST(CaptionBreaks, FallBetweenWordsInEveryLanguage) {
    struct Case {
        const char* caption;
        const char* breaks;
    };
    const Case cases[] = {
        {"Club MOI (kg-cm^2)", "Club |MOI |(kg-cm^2)"}, // a unit stays whole
        {"Balance Point     (inch)", "Balance |Point     |(inch)"},
        {"Length+/- (inch)", "Length+/- |(inch)"},
        {"Gewicht-Anpassung", "Gewicht-Anpassung"}, // no wrap at a hyphen
        {"Schläger-MOI (kg-cm^2)", "Schläger-MOI |(kg-cm^2)"},
        // A katakana word is one word, whatever Unicode's line rules allow inside it.
        {"バランスポイント     (inch)", "バランスポイント     |(inch)"},
        {"バットカット (inch)", "バットカット |(inch)"},
        {"チップカット (inch)", "チップカット |(inch)"},
        {"スイングウェイト", "スイングウェイト"},
        {"COP     (グリップエンド)", "COP     |(グリップエンド)"},
        // Han and hiragana have no word bounds: every character may end a line.
        {"クラブ長さ (inch)", "クラブ|長|さ |(inch)"},
        {"ヘッドなしクラブMOI (kg-cm^2)", "ヘッド|な|し|クラブ|MOI |(kg-cm^2)"},
        {"長さ+/- (inch)", "長|さ|+/- |(inch)"},
        {"ソール端", "ソール|端"},
        // Korean wraps at blanks only, never between two syllables of a word.
        {"헤드 제외 클럽 MOI (kg-cm^2)", "헤드 |제외 |클럽 |MOI |(kg-cm^2)"},
        {"길이+/- (inch)", "길이+/- |(inch)"},
        {"스윙웨이트", "스윙웨이트"},
        {"中文字符", "中|文|字|符"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marked(QString::fromUtf8(c.caption)).toStdString(), c.breaks) << c.caption;
}

TEST(CaptionLines, FillEachLineWithWholeWordsAndWrapAHanRunOnlyWhenItIsWiderThanTheLine) {
    struct Case {
        const char* caption;
        const char* room; // the width: this text's
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"Club MOI Headless (kg-cm^2)", "Club MOI", {"Club MOI", "Headless", "(kg-cm^2)"}},
        {"Club MOI Headless (kg-cm^2)", "Club MOI Headless (kg-cm^2)", {"Club MOI Headless (kg-cm^2)"}},
        // A word wider than the line stands alone, whole.
        {"Schlägergewicht (Gramm)", "Gramm", {"Schlägergewicht", "(Gramm)"}},
        {"バランスポイント     (inch)", "バラ", {"バランスポイント", "(inch)"}},
        // Room for "クラブ長" but not for "クラブ長さ": "長さ" moves down whole.
        {"クラブ長さ (inch)", "クラブ長", {"クラブ", "長さ", "(inch)"}},
        {"ヘッドなしクラブMOI (kg-cm^2)", "ヘッドなしク", {"ヘッドなし", "クラブMOI", "(kg-cm^2)"}},
        // Text without word bounds wraps between its characters.
        {"中文字符", "中文", {"中文", "字符"}},
        {"헤드 제외 클럽 MOI (kg-cm^2)", "헤드 제외 클", {"헤드 제외", "클럽 MOI", "(kg-cm^2)"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const double width = metrics().horizontalAdvance(QString::fromUtf8(c.room));
        QStringList expected;
        for (const char* line : c.lines)
            expected.append(QString::fromUtf8(line));
        EXPECT_EQ(captionLines(QString::fromUtf8(c.caption), metrics(), width), expected)
            << c.caption << " in the width of " << c.room;
    }
}

TEST(WidestUnbreakablePart, IsTheWidestWordOrCharacterThatCannotWrap) {
    struct Case {
        const char* caption;
        const char* widest;
    };
    const Case cases[] = {
        {"Club No.", "Club"},
        {"Head Weight (gram)", "Weight"},
        {"Club MOI (kg-cm^2)", "(kg-cm^2)"},
        {"Gewicht-Anpassung", "Gewicht-Anpassung"},
        {"チップカット (inch)", "チップカット"},
        {"調整後MOI (kg-cm^2)", "(kg-cm^2)"},
        {"스윙웨이트", "스윙웨이트"},
        {"中文字符", "中"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(widestUnbreakablePart(QString::fromUtf8(c.caption), metrics()),
                         metrics().horizontalAdvance(QString::fromUtf8(c.widest)))
            << c.caption;
}

TEST(LeastCaptionWidth, KeepsEveryCaptionToThreeLinesOfWholeWordsAndIsTheLeastThatDoes) {
    const char* const captions[] = {
        "Club MOI Headless (kg-cm^2)",       "Balance Point     (inch)",      "MOI ohne Kopf (kg-cm^2)",
        "MOI del palo sin cabeza (kg-cm^2)", // six words: wider than its widest word
        "バランスポイント     (inch)",       "ヘッドなしクラブMOI (kg-cm^2)", "クラブ長さ (inch)",
        "COP     (グリップエンド)",          "헤드 제외 클럽 MOI (kg-cm^2)",  "COP     (그립 기준)",
        "中文字符串测试中文字符串测试", // no word bounds: three lines of characters
    };
    for (const char* text : captions) {
        const QString caption = QString::fromUtf8(text);
        const double least = leastCaptionWidth(caption, metrics());
        const QStringList lines = captionLines(caption, metrics(), least);
        EXPECT_LE(lines.size(), 3) << text;
        for (const QString& line : lines)
            EXPECT_LE(metrics().horizontalAdvance(line), least) << text << ": " << line.toStdString();
        // Any narrower and a word is cut or a fourth line is needed.
        const double narrower = least - 0.5;
        EXPECT_TRUE(narrower < widestUnbreakablePart(caption, metrics()) ||
                    captionLines(caption, metrics(), narrower).size() > 3)
            << text;
    }
    const QString sixWords = QString::fromUtf8("MOI del palo sin cabeza (kg-cm^2)");
    EXPECT_GT(leastCaptionWidth(sixWords, metrics()), widestUnbreakablePart(sixWords, metrics()));
    EXPECT_EQ(leastCaptionWidth(QString(), metrics()), 0);
}
