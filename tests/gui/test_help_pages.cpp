// Which page and picture the help shows in a language: its own where it has one,
// else the English one, page by page and picture by picture.
#include "gui/shell/help_pages.h"

#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velorim::gui;

namespace {

// English pages, pictures and style sheet in help/, German ones in help/de/ (the
// contents page and one picture only), and a picture outside the help that pages name
// as "../pictures/logo.png".
class HelpPagesTest : public ::testing::Test {
protected:
    // Only which paths exist is arranged here: mkpath makes help/, help/de/ and pictures/, and
    // each file holds one byte. There is no help/de/charts.html, so German has only its contents
    // page and one picture.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char* file :
             {"help/home.html", "help/charts.html", "help/chart.png", "help/de/home.html",
              "help/de/chart-page.png", "help/chart-page.png", "help/help.css", "pictures/logo.png"}) {
            const QString path = folder.filePath(QString::fromLatin1(file));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            ASSERT_TRUE(velorim::test::writeBytes(path, "x"));
        }
    }

    QUrl at(const char* file) const {
        return QUrl::fromLocalFile(folder.filePath(QString::fromLatin1(file)));
    }
    // Adds a fragment, so the cases can check that an anchor survives the mapping.
    QUrl at(const char* file, const char* anchor) const {
        QUrl url = at(file);
        url.setFragment(QString::fromLatin1(anchor));
        return url;
    }
    // The English contents page, on which both the German and the English HelpPages are built.
    QUrl home() const { return at("help/home.html"); }

    QTemporaryDir folder;
};

// The region after an underscore or a hyphen is dropped. English in any region, and an empty name,
// give an empty folder, because English lives in help/ itself.
TEST(HelpLanguageFolder, IsTheLanguageWithoutItsCountryAndNoneForEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de"},    {"de_AT", "de"}, {"de-CH", "de"}, {"ja", "ja"},
        {"ko_KR", "ko"}, {"en", ""},      {"en_GB", ""},   {"", ""},
    };
    for (const auto& [language, folder] : cases)
        EXPECT_EQ(helpLanguageFolder(QString::fromLatin1(language)), QString::fromLatin1(folder)) << language;
}

TEST_F(HelpPagesTest, APageOpensInTheLanguageWhereItHasItElseInEnglish) {
    // de_AT reduces to de, so this one looks in help/de/.
    const HelpPages german(home(), QStringLiteral("de_AT"));
    const HelpPages english(home(), QStringLiteral("en"));
    const QUrl elsewhere = at("pictures/logo.png");
    const struct {
        const char* what;
        const HelpPages& pages;
        QUrl asked;
        QUrl opened;
        // True when the page opened is the English one, shown because the language has no page of
        // its own.
        bool standIn;
    } cases[] = {
        {"German page asked in English", german, at("help/home.html", "about"),
         at("help/de/home.html", "about"), false},
        {"German page asked as it is", german, at("help/de/home.html"), at("help/de/home.html"), false},
        {"page only in English", german, at("help/charts.html", "plot"), at("help/charts.html", "plot"),
         true},
        {"link from a German page to one only in English", german, at("help/de/charts.html", "plot"),
         at("help/charts.html", "plot"), true},
        {"address outside the help", german, elsewhere, elsewhere, false},
        {"English", english, at("help/home.html"), at("help/home.html"), false},
        {"a German address in English stays", english, at("help/de/home.html"), at("help/de/home.html"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QUrl opened = c.pages.page(c.asked);
        EXPECT_EQ(opened, c.opened) << opened.toString().toStdString();
        EXPECT_EQ(c.pages.isEnglishStandIn(opened), c.standIn);
    }
}

TEST_F(HelpPagesTest, APictureComesFromTheLanguageWhereItHasItElseFromEnglish) {
    const HelpPages german(home(), QStringLiteral("de"));
    const QUrl germanPage = at("help/de/home.html");
    const QUrl englishPage = at("help/charts.html");
    const struct {
        const char* what;
        QUrl page;
        const char* reference;
        QUrl loaded;
    } cases[] = {
        {"the language's own picture", germanPage, "chart-page.png", at("help/de/chart-page.png")},
        {"a picture only English has", germanPage, "chart.png", at("help/chart.png")},
        {"the style sheet the language has not got", germanPage, "help.css", at("help/help.css")},
        {"a picture outside the help", germanPage, "../pictures/logo.png", at("pictures/logo.png")},
        {"an English page's picture", englishPage, "chart-page.png", at("help/chart-page.png")},
        {"a picture nobody has", germanPage, "gone.png", at("help/de/gone.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reference is resolved against the page first. From help/de/home.html, chart.png
        // becomes help/de/chart.png, which is missing, so help/chart.png loads.
        // ../pictures/logo.png becomes help/pictures/logo.png, yet pictures/logo.png is expected,
        // as if it were resolved from the English page. gone.png stays in help/de/ because no
        // language has it.
        const QUrl loaded = german.resource(c.page, c.page.resolved(QUrl(QString::fromLatin1(c.reference))));
        EXPECT_EQ(loaded, c.loaded) << loaded.toString().toStdString();
    }
}

} // namespace
