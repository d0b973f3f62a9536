// The help pages and pictures compiled into the program: the help opens at its contents page, the
// pictures have the sizes the windows expect, every link and picture of a page in every language
// lands on a resource (and anchor) that exists, each language has every page but those it lists as
// missing, and the help quotes the program's messages, cell tips and column headers word for word.
#include "core/calc/input_rules.h"
#include "core/calc/messages.h"
#include "core/documents/sheet_file.h"
#include "core/model/columns.h"
#include "core/model/sheet_kind.h"
#include "gui/shell/help_pages.h"
#include "gui/shell/language.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QQueue>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <set>

// The GUI library is static, so its resources are linked in only when someone asks for them.
static void initResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(help);
        Q_INIT_RESOURCE(velorim);
        return true;
    }();
    (void)done;
}

namespace {

const QString contentsPage = QStringLiteral("qrc:/help/Q583916.html");
const QString webSite = QStringLiteral("https://velorim.example/");

struct HelpPage {
    QString title;
    QString plainText;
    QSet<QString> anchors;
    QStringList links;
    QStringList images;
};

QString resourcePath(const QUrl& url) {
    return QLatin1Char(':') + url.path();
}

HelpPage loadPage(const QUrl& url) {
    HelpPage page;
    QFile file(resourcePath(url));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << url.toString().toStdString();
        return page;
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    page.title = document.metaInformation(QTextDocument::DocumentTitle);
    page.plainText = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                page.anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                page.links.append(format.anchorHref());
            if (format.isImageFormat())
                page.images.append(format.toImageFormat().name());
        }
    }
    return page;
}

// The languages with help pages of their own: every language of the windows but English, and
// every folder of pages.
QStringList helpLanguages() {
    std::set<QString> codes;
    for (const velorim::gui::Language& language : velorim::gui::availableLanguages()) {
        if (language.code != QLatin1String(velorim::gui::kSourceLanguage))
            codes.insert(language.code);
    }
    for (const QString& folder : QDir(QStringLiteral(":/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        codes.insert(folder);
    return {codes.begin(), codes.end()};
}

// The names of the pages in a language's folder, or the English ones for "en".
QSet<QString> pageNames(const QString& language) {
    const QString folder = language == QLatin1String(velorim::gui::kSourceLanguage)
                               ? QStringLiteral(":/help")
                               : QStringLiteral(":/help/") + language;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
    return {names.begin(), names.end()};
}

// The language of a help page's address: its folder, or English at the top.
QString languageOf(const QString& address) {
    const QString path = QUrl(address).path().mid(QStringLiteral("/help/").size());
    return path.contains(u'/') ? path.section(u'/', 0, 0)
                               : QString::fromLatin1(velorim::gui::kSourceLanguage);
}

// How the help window of the page's language reads the page's links and pictures.
velorim::gui::HelpPages pagesOf(const QString& address) {
    return {QUrl(contentsPage), languageOf(address)};
}

// Every help page in the resources, in every language, by its qrc: address.
std::map<QString, HelpPage> allHelpPages() {
    std::map<QString, HelpPage> pages;
    QStringList folders{QStringLiteral("qrc:/help/")};
    for (const QString& language : helpLanguages())
        folders.append(QStringLiteral("qrc:/help/%1/").arg(language));
    for (const QString& folder : folders) {
        const QStringList names =
            QDir(u':' + QUrl(folder).path()).entryList({QStringLiteral("*.html")}, QDir::Files);
        for (const QString& name : names) {
            const QUrl url(folder + name);
            pages.emplace(url.toString(), loadPage(url));
        }
    }
    return pages;
}

QString collapsedWhitespace(QString text) {
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    return text.simplified();
}

// The text of a help page as the viewer shows it, with every run of blanks and line breaks made one blank.
QString helpText(const QString& page) {
    return collapsedWhitespace(loadPage(QUrl(QStringLiteral("qrc:/help/") + page)).plainText);
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { initResources(); }
};

TEST_F(ResourcesTest, HelpOpensAtTheContentsPageAndFollowsItsLinks) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/help/Q583916.html")));
    QTextBrowser browser;
    browser.setSource(QUrl(contentsPage));
    EXPECT_EQ(browser.documentTitle().toStdString(), "Velorim System Help - Velorim System");
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Product ID")));

    // What a click on a relative link does.
    browser.setSource(browser.source().resolved(QUrl(QStringLiteral("examples.html#length"))));
    EXPECT_EQ(browser.source().toString().toStdString(), "qrc:/help/examples.html#length");
    EXPECT_EQ(browser.documentTitle().toStdString(), "Worked examples - Velorim System");
}

TEST_F(ResourcesTest, PicturesLoadAtTheirSizes) {
    const struct {
        const char* path;
        int width;
        int height;
        bool transparent = true; // the toolbar pictures stand on the strip's own grey
    } cases[] = {
        {":/resources/product.png", 300, 88}, // the splash picture box, 4500 x 1320 twips
        {":/resources/pointer.png", 32, 32},  // the splash window's mouse pointer
        {":/resources/velorim.png", 64, 64},  // the application icon
        {":/resources/velorim-256.png", 256, 256},
        // The print preview's toolbar pictures and the page setup's orientation pictures.
        {":/resources/preview-left.png", 16, 16, false},
        {":/resources/preview-right.png", 16, 16, false},
        {":/resources/preview-left-grey.png", 16, 16, false},
        {":/resources/preview-right-grey.png", 16, 16, false},
        {":/resources/preview-zoom.png", 15, 17, false},
        {":/resources/preview-setup.png", 16, 16, false},
        {":/resources/preview-close.png", 16, 16, false},
        {":/resources/preview-print.png", 16, 16, false},
        {":/resources/orientation-portrait.png", 27, 32},
        {":/resources/orientation-landscape.png", 33, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QPixmap pixmap(QString::fromLatin1(c.path));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.width(), c.width);
        EXPECT_EQ(pixmap.height(), c.height);
        EXPECT_EQ(pixmap.hasAlphaChannel(), c.transparent);
    }
}

TEST_F(ResourcesTest, EveryLinkLandsOnAnExistingPageAndAnchor) {
    const auto pages = allHelpPages();
    ASSERT_GE(pages.size(), 2u);
    for (const auto& [address, page] : pages) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_FALSE(page.title.isEmpty());
        for (const QString& link : page.links) {
            SCOPED_TRACE(link.toStdString());
            const QUrl url(link);
            if (!url.scheme().isEmpty()) {
                // The only way out of the help is the product's web site.
                EXPECT_EQ(link, webSite);
                continue;
            }
            // A page the language has not got opens in English.
            const QUrl target = pagesOf(address).page(QUrl(address).resolved(url));
            QUrl targetPage = target;
            targetPage.setFragment(QString());
            const auto found = pages.find(targetPage.toString());
            ASSERT_NE(found, pages.end()) << "no page " << targetPage.toString().toStdString();
            if (target.hasFragment()) {
                EXPECT_TRUE(found->second.anchors.contains(target.fragment()))
                    << "no anchor " << target.fragment().toStdString();
            }
        }
    }
}

TEST_F(ResourcesTest, EveryPictureOfThePagesIsInTheResources) {
    int pictures = 0;
    for (const auto& [address, page] : allHelpPages()) {
        for (const QString& image : page.images) {
            SCOPED_TRACE(address.toStdString() + " shows " + image.toStdString());
            // A picture the language has not got comes from English.
            const QUrl target = pagesOf(address).resource(QUrl(address), QUrl(address).resolved(QUrl(image)));
            EXPECT_EQ(target.scheme(), QStringLiteral("qrc"));
            EXPECT_FALSE(QPixmap(resourcePath(target)).isNull());
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0); // the contents page shows the product picture
}

TEST_F(ResourcesTest, EachLanguagesPictureStandsInForAnEnglishOneOfItsSize) {
    // The pages give the English pictures' sizes, and a language's page keeps them.
    for (const QString& language : helpLanguages()) {
        const QString folder = QStringLiteral(":/help/") + language;
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files)) {
            SCOPED_TRACE((language + u'/' + name).toStdString());
            const QImage own(folder + u'/' + name);
            const QImage english(QStringLiteral(":/help/") + name);
            ASSERT_FALSE(english.isNull()) << "no English picture of that name";
            EXPECT_EQ(own.size(), english.size());
        }
    }
}

TEST_F(ResourcesTest, EveryPageCanBeReachedFromTheContents) {
    const auto pages = allHelpPages();
    for (const QString& language :
         QStringList{QString::fromLatin1(velorim::gui::kSourceLanguage)} + helpLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const velorim::gui::HelpPages help(QUrl(contentsPage), language);
        const QString start = help.page(QUrl(contentsPage)).toString();
        QSet<QString> reached{start};
        QQueue<QString> toVisit;
        toVisit.enqueue(start);
        while (!toVisit.isEmpty()) {
            const QString address = toVisit.dequeue();
            const auto page = pages.find(address);
            if (page == pages.end())
                continue;
            for (const QString& link : page->second.links) {
                if (!QUrl(link).scheme().isEmpty())
                    continue;
                QUrl target = help.page(QUrl(address).resolved(QUrl(link)));
                target.setFragment(QString());
                if (!reached.contains(target.toString())) {
                    reached.insert(target.toString());
                    toVisit.enqueue(target.toString());
                }
            }
        }
        // Each of the language's pages, and English where it has none.
        for (const auto& [address, page] : pages) {
            const QString pageLanguage = languageOf(address);
            const bool standsIn = pageLanguage == QLatin1String(velorim::gui::kSourceLanguage) &&
                                  help.page(QUrl(address)) == QUrl(address);
            if (pageLanguage == language || standsIn) {
                EXPECT_TRUE(reached.contains(address)) << address.toStdString();
            }
        }
    }
}

TEST_F(ResourcesTest, EachLanguageHasEveryPageButThoseItListsAsMissing) {
    const QSet<QString> english = pageNames(QString::fromLatin1(velorim::gui::kSourceLanguage));
    ASSERT_TRUE(english.contains(QStringLiteral("Q583916.html")));
    const QStringList languages = helpLanguages();
    for (const char* language : {"de", "es", "ja", "ko"})
        EXPECT_TRUE(languages.contains(QString::fromLatin1(language))) << language;
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const QSet<QString> present = pageNames(language);
        // help/<language>/MISSING: the English pages not translated yet, one name a line.
        const QString listFile = QStringLiteral(VELORIM_SOURCE_DIR "/help/%1/MISSING").arg(language);
        QSet<QString> listed;
        for (const QString& line : QString::fromUtf8(velorim::test::readBytes(listFile)).split(u'\n')) {
            if (!line.trimmed().isEmpty())
                listed.insert(line.trimmed());
        }
        const auto sorted = [](const QSet<QString>& names) {
            QStringList list(names.begin(), names.end());
            list.sort();
            return list.join(u' ').toStdString();
        };
        EXPECT_EQ(sorted(english - present), sorted(listed))
            << "missing pages against " << listFile.toStdString();
        EXPECT_EQ(sorted(present - english), "") << "pages with no English page to stand for";
    }
}

TEST_F(ResourcesTest, HelpQuotesTheQuestionBeforeATextIsSavedWithQuestionMarks) {
    velorim::Worksheet sheet(velorim::SheetKind::AssembledClubMoi);
    sheet.setHeaderField(velorim::HeaderField::ClubSet, QStringLiteral("\u30A2\u30A4\u30A2\u30F3"));
    const QString quoted =
        u'"' + collapsedWhitespace(velorim::unheldTextsQuestion(sheet, velorim::unheldTexts(sheet))) + u'"';
    EXPECT_TRUE(helpText(QStringLiteral("messages.html")).contains(quoted)) << quoted.toStdString();
}

TEST_F(ResourcesTest, HelpQuotesEveryCheckMessageWordForWord) {
    const QString help = helpText(QStringLiteral("messages.html"));
    QStringList messages = {
        velorim::messages::favoriteMoiNotPositive(),
        velorim::messages::parameterInputError(),
        velorim::messages::weightPortIncorrect(2),
    };
    for (const velorim::CellRule& rule : velorim::cellRules())
        messages.append(QString::fromLatin1(rule.message));
    for (const velorim::HeadlessRule& rule : velorim::headlessRules())
        messages.append(QString::fromLatin1(rule.message));
    for (const QString& message : messages) {
        const QString quoted = QLatin1Char('"') + collapsedWhitespace(message) + QLatin1Char('"');
        EXPECT_TRUE(help.contains(quoted)) << quoted.toStdString();
    }
}

TEST_F(ResourcesTest, HelpShowsEveryCellTip) {
    const QString help = helpText(QStringLiteral("input-rules.html"));
    for (const velorim::SheetKind kind : velorim::kAllSheetKinds) {
        for (int column = 1; column <= velorim::columnCount(kind); ++column) {
            const velorim::CellTip tip = velorim::cellTip(kind, column, 1);
            if (tip.show) {
                EXPECT_TRUE(help.contains(collapsedWhitespace(tip.text))) << tip.text.toStdString();
            }
        }
    }
}

TEST_F(ResourcesTest, EachSheetPageNamesEveryColumnOfItsSheet) {
    const std::pair<velorim::SheetKind, QString> cases[] = {
        {velorim::SheetKind::AssembledClubMoi, QStringLiteral("assembled-club-moi.html")},
        {velorim::SheetKind::MoiMatchingByLength, QStringLiteral("moi-matching-by-length.html")},
        {velorim::SheetKind::ComponentMoiMatching, QStringLiteral("component-moi-matching.html")},
    };
    for (const auto& [kind, page] : cases) {
        const QString help = helpText(page);
        for (const velorim::ColumnSpec& column : velorim::columnTable(kind)) {
            const QString header = collapsedWhitespace(QString::fromLatin1(column.header));
            EXPECT_TRUE(help.contains(header)) << page.toStdString() << ": " << header.toStdString();
        }
    }
}

TEST_F(ResourcesTest, HelpLinksToNoSiteButItsOwn) {
    const QRegularExpression address(QStringLiteral("https?://[^\\s\"<>]+"));
    for (const auto& [pageAddress, page] : allHelpPages()) {
        QFile file(resourcePath(QUrl(pageAddress)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (auto match = address.globalMatch(html); match.hasNext();)
            EXPECT_EQ(match.next().captured(), webSite) << pageAddress.toStdString();
    }
}

} // namespace

TEST_F(ResourcesTest, PagesTakeTheirLookFromTheSharedStyleSheet) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/help/help.css")));
    // In English, and from inside each language's folder, by the same relative name.
    QStringList contents{contentsPage};
    for (const QString& language : helpLanguages()) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/%1/help.css").arg(language)))
            << language.toStdString();
        const QString page = QStringLiteral("qrc:/help/%1/Q583916.html").arg(language);
        if (QFile::exists(resourcePath(QUrl(page))))
            contents.append(page);
    }
    for (const QString& page : contents) {
        SCOPED_TRACE(page.toStdString());
        QTextBrowser browser;
        browser.setSource(QUrl(page));
        // The heading takes the style sheet's green.
        bool foundHeading = false;
        for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() != 1)
                continue;
            foundHeading = true;
            EXPECT_EQ(block.charFormat().foreground().color(), QColor(0x1b, 0x5e, 0x20));
        }
        EXPECT_TRUE(foundHeading);
    }
}
