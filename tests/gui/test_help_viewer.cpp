// The help window: start page, its buttons, a page that is not there, and the pages
// of a language, with English where the language has no page yet.
#include "gui/shell/help_viewer.h"

#include "gui/shell/frm_main.h"
#include "gui/shell/language.h"
#include "support/installed_languages.h"
#include "support/qt_printers.h"
#include "support/test_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace velorim::gui;

TEST(HelpViewer, OpensAtTheStartPageOrSaysThePagesAreMissing) {
    HelpViewer help{QUrl(QString::fromLatin1(kHelpHomeUrl))};
    const QString text = help.browser()->toPlainText();
    if (QFile::exists(QStringLiteral(":/help/Q583916.html"))) {
        EXPECT_EQ(help.browser()->source(), QUrl(QString::fromLatin1(kHelpHomeUrl)));
    } else {
        EXPECT_TRUE(text.contains(QStringLiteral("missing"))) << text.toStdString();
    }
    EXPECT_FALSE(text.isEmpty());
}

TEST(HelpViewer, BackAndForwardFollowTheHistory) {
    HelpViewer help{QUrl(QStringLiteral("qrc:/no/such/page.html"))};
    auto* back = help.findChild<QToolButton*>(QStringLiteral("helpBack"));
    auto* forward = help.findChild<QToolButton*>(QStringLiteral("helpForward"));
    auto* contents = help.findChild<QToolButton*>(QStringLiteral("helpContents"));
    ASSERT_TRUE(back && forward && contents);
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("missing")));
    EXPECT_FALSE(back->isEnabled());

    // Two pages of our own in a temporary folder stand in for the help pages.
    const QString page1 = QStringLiteral("<html><body>one <a href=\"two.html\">two</a></body></html>");
    const QString page2 = QStringLiteral("<html><body>two</body></html>");
    QFile::remove(QStringLiteral("one.html"));
    QFile one(QStringLiteral("one.html")), two(QStringLiteral("two.html"));
    ASSERT_TRUE(one.open(QIODevice::WriteOnly));
    one.write(page1.toUtf8());
    one.close();
    ASSERT_TRUE(two.open(QIODevice::WriteOnly));
    two.write(page2.toUtf8());
    two.close();
    help.browser()->setSource(QUrl::fromLocalFile(one.fileName()));
    help.browser()->setSource(QUrl::fromLocalFile(two.fileName()));
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_TRUE(help.browser()->toPlainText().startsWith(QStringLiteral("one")));
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(help.browser()->toPlainText(), "two");
    contents->click();
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("missing")));
    QFile::remove(one.fileName());
    QFile::remove(two.fileName());
}

namespace {

// A help in English with a German contents page and a German picture: the German
// contents links to a page only English has, whose links lead back to German pages.
class GermanHelpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const std::pair<const char*, QByteArray> files[] = {
            {"help/home.html", "<html><body><p>Contents</p><a href=\"charts.html#plot\">charts</a> "
                               "<a name=\"about\">About</a></body></html>"},
            {"help/de/home.html", "<html><body><p>Inhalt</p><a href=\"charts.html#plot\">Diagramme</a> "
                                  "<img src=\"wide.png\"> <img src=\"tall.png\"> "
                                  "<a name=\"about\">Info</a></body></html>"},
            {"help/charts.html", "<html><body><p>Charts</p><a href=\"home.html#about\">home</a>"
                                 "<p><a name=\"plot\">Plot</a></p></body></html>"},
            {"help/wide.png", picture(40, 10)},
            {"help/tall.png", picture(10, 40)},
            {"help/de/tall.png", picture(12, 30)},
        };
        for (const auto& [name, bytes] : files) {
            const QString path = folder.filePath(QString::fromLatin1(name));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            ASSERT_TRUE(velorim::test::writeBytes(path, bytes));
        }
    }

    static QByteArray picture(int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QUrl at(const char* file, const char* anchor = nullptr) const {
        QUrl url = QUrl::fromLocalFile(folder.filePath(QString::fromLatin1(file)));
        if (anchor)
            url.setFragment(QString::fromLatin1(anchor));
        return url;
    }

    QTemporaryDir folder;
};

// Follows the first link of the page as a reader does: Tab to it, then Return.
void followFirstLink(QTextBrowser* browser) {
    browser->setFocus();
    browser->moveCursor(QTextCursor::Start);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
}

QSize pictureSize(QTextBrowser* browser, const char* reference) {
    const QUrl url = browser->source().resolved(QUrl(QString::fromLatin1(reference)));
    return browser->document()->resource(QTextDocument::ImageResource, url).value<QImage>().size();
}

TEST_F(GermanHelpFixture, FallsBackToEnglishPageByPageAndSaysSoOnlyThere) {
    HelpViewer help(at("help/home.html"), QStringLiteral("de"));
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTextBrowser* browser = help.browser();
    auto* note = help.findChild<QLabel*>(QStringLiteral("helpLanguageNote"));
    auto* back = help.findChild<QToolButton*>(QStringLiteral("helpBack"));
    auto* forward = help.findChild<QToolButton*>(QStringLiteral("helpForward"));
    auto* contents = help.findChild<QToolButton*>(QStringLiteral("helpContents"));
    ASSERT_TRUE(note && back && forward && contents);
    const auto showing = [&](const QUrl& page, bool inEnglish) {
        EXPECT_EQ(browser->source(), page) << browser->source().toString().toStdString();
        EXPECT_EQ(note->isVisible(), inEnglish);
    };

    // The German contents, with its own picture where it has one and the English one elsewhere.
    showing(at("help/de/home.html"), false);
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Inhalt")));
    EXPECT_EQ(pictureSize(browser, "wide.png"), QSize(40, 10));
    EXPECT_EQ(pictureSize(browser, "tall.png"), QSize(12, 30));

    // A page German has not got opens in English, and says so.
    followFirstLink(browser);
    showing(at("help/charts.html", "plot"), true);
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Charts")));
    // Its link leads back to the German page, anchor and all.
    followFirstLink(browser);
    showing(at("help/de/home.html", "about"), false);

    back->click();
    showing(at("help/charts.html", "plot"), true);
    forward->click();
    showing(at("help/de/home.html", "about"), false);
    back->click();
    contents->click();
    showing(at("help/de/home.html"), false);

    // An English address asked for directly opens the German page where there is one.
    browser->setSource(at("help/home.html", "about"));
    showing(at("help/de/home.html", "about"), false);
}

TEST_F(GermanHelpFixture, EnglishNeverSaysItsPagesAreInEnglish) {
    HelpViewer help(at("help/home.html"), QStringLiteral("en"));
    EXPECT_EQ(help.browser()->source(), at("help/home.html"));
    EXPECT_EQ(pictureSize(help.browser(), "tall.png"), QSize(10, 40));
    EXPECT_EQ(help.findChild<QLabel*>(QStringLiteral("helpLanguageNote")), nullptr);
}

TEST(HelpViewer, OpensTheGermanContentsPageUnderGerman) {
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), QStringLiteral("de")));
    {
        HelpViewer help{QUrl(QString::fromLatin1(kHelpHomeUrl))};
        help.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
        EXPECT_EQ(help.browser()->source(), QUrl(QStringLiteral("qrc:/help/de/Q583916.html")));
        EXPECT_TRUE(help.browser()->documentTitle().contains(QStringLiteral("Hilfe")))
            << help.browser()->documentTitle().toStdString();
        const auto* note = help.findChild<QLabel*>(QStringLiteral("helpLanguageNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_FALSE(note->isVisible());
        // The product picture sits outside the help; it is named from the page as in English.
        EXPECT_FALSE(pictureSize(help.browser(), "../resources/product.png").isEmpty());
    }
    velorim::test::removeLanguages();
}

} // namespace
