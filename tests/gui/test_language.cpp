// The windows' languages: which one a start picks, Help > Language, the
// catalogues built in (complete, and in step with the texts of the sources), and
// Qt's own catalogue loaded beside ours.
#include "core/calc/sheet_calculation.h"
#include "core/documents/sheet_json.h"
#include "core/settings/settings_store.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/language.h"
#include "gui/shell/language_menu.h"
#include "support/fake_prompter.h"
#include "support/installed_languages.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace velorim;
using namespace velorim::gui;
using velorim::test::removeLanguages;

namespace {

// English comes first and has no catalogue: the tests take kShipped.mid(1) as the languages to
// install and kShipped.size() - 1 as the number of .ts files. availableLanguages() must list the
// codes in exactly this order.
const QStringList kShipped{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                           QStringLiteral("ja"), QStringLiteral("ko")};

// Keeps the order of the list, so comparing the result with kShipped checks the order as well as
// the codes.
QStringList codesOf(const QList<Language>& languages) {
    QStringList codes;
    for (const Language& language : languages)
        codes.append(language.code);
    return codes;
}

// VELORIM_SOURCE_DIR comes from the build, so this is the folder of .ts files in the source tree,
// not the built catalogues.
QString translationsFolder() {
    return QStringLiteral(VELORIM_SOURCE_DIR "/translations");
}

// One <message> of a .ts file. context is the latest <name> read before it, and unfinished is true
// when its <translation> carries type="unfinished".
struct Entry {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// The text of the element the reader stands on: Linguist writes a control
// character as <byte value="xd"/>, and plural forms as <numerusform> children,
// each on a line of its own (the line breaks between them are no text).
QString elementText(QXmlStreamReader& xml) {
    QString text;
    // The reader already stands on the start tag, so depth starts at 1 and the loop ends on the
    // end tag that matches it. Whitespace-only text is dropped only at depth 1, between
    // <numerusform> children; inside a form it is kept. For example, <translation>, a line break,
    // <numerusform>a</numerusform>, a line break, <numerusform>b</numerusform>, then
    // </translation> gives "ab".
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters() && !(depth == 1 && xml.isWhitespace())) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            // <byte> is empty but still produces an end element, so the depth it adds here comes
            // back off when that element is read.
            if (xml.name() == u"byte")
                text +=
                    QChar(xml.attributes().value(QStringLiteral("value")).toString().toUShort(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// A failed open is recorded as a test failure rather than stopping the test, and the reader then
// yields no messages. Messages seen before any <name> get an empty context.
QList<Entry> entriesOf(const QString& tsFile) {
    QFile file(tsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            // The context stays in force for every following message until the next <name>.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.append({context, {}, {}, false});
        } else if (xml.name() == u"source" && !entries.isEmpty()) {
            entries.last().source = elementText(xml);
        } else if (xml.name() == u"translation" && !entries.isEmpty()) {
            // The attribute is read before elementText() moves the reader past the start tag,
            // because the attributes belong only to the current token.
            entries.last().unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            entries.last().translation = elementText(xml);
        }
    }
    // EXPECT rather than ASSERT, so the entries read before a parse error are still returned and
    // checked.
    EXPECT_FALSE(xml.hasError()) << tsFile.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// The placeholders of a text (%1, %2, %n), sorted: a translation must fill the same ones.
QStringList placeholders(const QString& text) {
    // The pattern is compiled once. captured() with no argument gives the whole match, such as
    // "%1" or "%n".
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    // Removing duplicates and sorting make only the set count: "%1 of %1" and "%1" compare equal,
    // and "%2 von %1" matches "%1 of %2".
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

TEST(Language, TheChoiceThenTheSystemsFirstSpokenLanguageThenEnglish) {
    struct Case {
        const char* chosen;
        QStringList ui;
        const char* expected;
    };
    // The cases expect the region to be ignored ("de-CH" gives "de") and the system list to be
    // walked in order until a shipped language is found. "C", an empty list and unshipped
    // languages end in "en". A chosen code wins only when it is shipped.
    const Case cases[] = {
        {"", {QStringLiteral("de-CH"), QStringLiteral("de")}, "de"},
        {"", {QStringLiteral("fr-FR"), QStringLiteral("es-MX")}, "es"}, // the first we speak
        {"", {QStringLiteral("fr-FR")}, "en"},
        {"", {QStringLiteral("C")}, "en"},
        {"", {}, "en"},
        {"ja", {QStringLiteral("de-DE")}, "ja"}, // the builder's choice wins
        {"en", {QStringLiteral("ko-KR")}, "en"}, // English can be chosen too
        {"xx", {QStringLiteral("ko-KR")}, "ko"}, // a choice no longer shipped falls back
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageToUse(QString::fromLatin1(c.chosen), c.ui, kShipped),
                  QString::fromLatin1(c.expected))
            << c.chosen << " / " << c.ui.join(u',').toStdString();
    }
}

TEST(Language, EveryShippedLanguageIsBuiltInUnderItsOwnName) {
    const QList<Language> languages = availableLanguages();
    EXPECT_EQ(codesOf(languages), kShipped);
    EXPECT_EQ(languageName(QStringLiteral("de")), "Deutsch (German)");
    EXPECT_EQ(languageName(QStringLiteral("es")), QString::fromUtf8("Español (Spanish)"));
    EXPECT_EQ(languageName(QStringLiteral("ja")), QString::fromUtf8("日本語 (Japanese)"));
    EXPECT_EQ(languageName(QStringLiteral("en")), "English");
}

TEST(Language, EachCatalogueLoadsAndTranslatesTheMenusAndQtsOwnButtons) {
    // Each language is removed before the next is installed, so every check sees only that
    // language's catalogue. The lookup uses the context frmMain is translated under.
    for (const QString& code : kShipped.mid(1)) {
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), code)) << code.toStdString();
        const QString file = QCoreApplication::translate("velorim::gui::frmMain", "&File");
        EXPECT_NE(file, "&File") << code.toStdString();
        EXPECT_FALSE(file.isEmpty()) << code.toStdString();
        // Qt's own catalogue: its standard buttons speak the language too.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel") << code.toStdString();
        removeLanguages();
    }
    // Installing English after removeLanguages must leave no QTranslator among the application's
    // children.
    EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), QStringLiteral("en")));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
}

TEST(Language, EveryCatalogueIsCompleteAndKeepsEachTextsPlaceholders) {
    const QStringList files = QDir(translationsFolder()).entryList({QStringLiteral("velorim_*.ts")});
    // One catalogue per shipped language except English.
    ASSERT_EQ(files.size(), kShipped.size() - 1);
    for (const QString& name : files) {
        const QList<Entry> entries = entriesOf(QDir(translationsFolder()).filePath(name));
        EXPECT_FALSE(entries.isEmpty()) << name.toStdString();
        for (const Entry& entry : entries) {
            const std::string where =
                (name + u' ' + entry.context + QStringLiteral(": ") + entry.source).toStdString();
            EXPECT_FALSE(entry.unfinished) << where;
            EXPECT_FALSE(entry.translation.trimmed().isEmpty()) << where;
            // Both lists are sorted, so a translation may use the placeholders in a different
            // order but must use every one of them and no others.
            EXPECT_EQ(placeholders(entry.translation), placeholders(entry.source)) << where;
            // A line break the program writes into a message stays one.
            EXPECT_EQ(entry.translation.count(u'\n') > 0, entry.source.count(u'\n') > 0) << where;
        }
    }
}

// lupdate runs on copies in a temporary folder, so the catalogues in the source tree are never
// rewritten. A text found in src or app but missing from a catalogue is added as unfinished, which
// the loop below reports. -no-obsolete drops texts the sources no longer have, so they cannot fail
// the test.
TEST(Language, EveryCatalogueHoldsEveryTextOfTheSources) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList copies;
    for (const QString& name : QDir(translationsFolder()).entryList({QStringLiteral("velorim_*.ts")})) {
        const QString copy = folder.filePath(name);
        ASSERT_TRUE(QFile::copy(QDir(translationsFolder()).filePath(name), copy));
        copies.append(copy);
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VELORIM_SOURCE_DIR));
    lupdate.start(QStringLiteral(VELORIM_LUPDATE_PATH),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-no-obsolete"), QStringLiteral("src"), QStringLiteral("app"),
                              QStringLiteral("-ts")} +
                      copies);
    // Waits up to 120000 ms, two minutes, for lupdate.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    for (const QString& copy : copies) {
        for (const Entry& entry : entriesOf(copy)) {
            EXPECT_FALSE(entry.unfinished)
                << QDir(copy).dirName().toStdString() << " lacks " << entry.context.toStdString() << ": \""
                << entry.source.toStdString() << "\" (build the update_translations target and translate it)";
        }
    }
}

// The summary holds counts of 4, 3, 1 and 2, so each language's plural forms are used at both one
// and more than one. Japanese has a single form, German a singular and a plural.
TEST(Language, TheCalculationLineCountsWithTheLanguagesOwnPlurals) {
    QString error;
    const std::unique_ptr<Worksheet> sheet =
        sheetFromJson(R"({"kind": "ComponentMoiMatching", "header": {"favoriteClubMoi": "2800", "setRows": 4},
            "rows": [["1", "45", "35.5", "286", "2750", "4"], ["", "45", "35.5", "286", "2750", "41"],
                     ["3", "45", "14", "286", "2750", "4"], ["4", "45", "40", "286", "2750", "4"]]})",
                      &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    const struct {
        const char* code;
        const char* line;
    } cases[] = {
        {"de", "3 von 4 Schlägern abgestimmt; 1 konnte nicht abgestimmt werden: Zeile 2; "
               "2 Schwunggewichte liegen nicht im Bereich: 3, 4."},
        {"ja", "4本中3本をマッチングしました。1本はマッチングできませんでした: 2行目。"
               "2本のスイングウェイトが範囲外です: 3、4。"},
    };
    for (const auto& c : cases) {
        // removeLanguages at the end of each case keeps the next language from being served by the
        // previous catalogue.
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), QString::fromLatin1(c.code))) << c.code;
        test::FakePrompter prompter;
        EXPECT_EQ(runCalculation(*sheet, CalcCommand::Calculate, prompter).summary, QString::fromUtf8(c.line))
            << c.code;
        removeLanguages();
    }
}

TEST(Language, AStartSpeaksTheLanguageChosenInTheSettings) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A settings folder of its own, so the stored choice cannot leak into other tests.
    const SettingsStore settings(folder.path());
    storeChosenLanguage(settings, QStringLiteral("ko"));
    // Returns the code it installed, which must be the stored one.
    EXPECT_EQ(installChosenLanguage(*QCoreApplication::instance(), settings), "ko");
    EXPECT_EQ(windowLanguage(), "ko");
    EXPECT_NE(QCoreApplication::translate("velorim::gui::frmMain", "&File"), "&File");
    removeLanguages();
}

TEST(Language, TheHelpWindowCanSayInAnyOtherLanguageThatAPageIsInEnglish) {
    {
        // Under English the viewer creates no note label at all, not merely a hidden one.
        HelpViewer help(QUrl(QString::fromLatin1(kHelpHomeUrl)));
        EXPECT_EQ(help.findChild<QLabel*>(QStringLiteral("helpLanguageNote")), nullptr);
    }
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), QStringLiteral("de")));
    EXPECT_EQ(windowLanguage(), "de");
    {
        HelpViewer help(QUrl(QString::fromLatin1(kHelpHomeUrl)));
        const auto* note = help.findChild<QLabel*>(QStringLiteral("helpLanguageNote"));
        ASSERT_NE(note, nullptr);
        // The note must come from the German catalogue, so its English text must not appear.
        EXPECT_NE(note->text(), "This page is in English for now.");
    }
    removeLanguages();
    // Removing the catalogues brings the window language back to English.
    EXPECT_EQ(windowLanguage(), "en");
}

TEST(LanguageMenu, AChoiceThatCannotBeKeptIsToldAndTheMenuKeepsTheOneThatHolds) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The settings' folder cannot be made: a file has its name.
    const QString blocked = folder.filePath(QStringLiteral("settings"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const SettingsStore settings(blocked);
    test::FakePrompter prompter;
    LanguageMenu menu(settings, prompter);
    auto action = [&menu](const char* code) {
        return menu.findChild<QAction*>(QStringLiteral("mnuLanguage_") + QLatin1String(code));
    };
    struct Case {
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"de", "Velorim could not keep the choice of Deutsch (German) for its next start."},
        {"ja", "Velorim could not keep the choice of 日本語 (Japanese) for its next start."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Clearing before each trigger makes the size checks count only this trigger's message and
        // detail.
        prompter.messages.clear();
        prompter.details.clear();
        action(c.code)->trigger();
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_EQ(prompter.messages[0], QString::fromUtf8(c.message));
        ASSERT_EQ(prompter.details.size(), 1);
        EXPECT_TRUE(prompter.details[0].contains(QStringLiteral("is not a folder")))
            << prompter.details[0].toStdString();
        // The failed choice must leave "system" checked and nothing stored.
        EXPECT_TRUE(action("system")->isChecked());
        EXPECT_FALSE(action(c.code)->isChecked());
        EXPECT_EQ(chosenLanguage(settings), "");
    }
}

TEST(LanguageMenu, KeepsTheChoiceForTheNextStartAndSaysSo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const SettingsStore settings(folder.path());
    test::FakePrompter prompter;
    LanguageMenu menu(settings, prompter);
    auto action = [&menu](const char* code) {
        return menu.findChild<QAction*>(QStringLiteral("mnuLanguage_") + QLatin1String(code));
    };
    ASSERT_NE(action("system"), nullptr);
    EXPECT_TRUE(action("system")->isChecked());
    // Every shipped language, English included, must have its own action next to "system".
    for (const QString& code : kShipped)
        ASSERT_NE(action(code.toLatin1().constData()), nullptr) << code.toStdString();

    action("ja")->trigger();
    EXPECT_EQ(chosenLanguage(settings), "ja");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0],
              QString::fromUtf8("Velorim will speak 日本語 (Japanese) from its next start."));

    action("system")->trigger();
    // Choosing "system" stores an empty choice.
    EXPECT_EQ(chosenLanguage(settings), "");
    EXPECT_EQ(prompter.messages.last(), "Velorim will speak the system's language from its next start.");

    LanguageMenu reopened(settings, prompter);
    action("de")->trigger();
    // A menu built after "de" is stored must show that stored choice as checked.
    LanguageMenu afterChoice(settings, prompter);
    EXPECT_TRUE(afterChoice.findChild<QAction*>(QStringLiteral("mnuLanguage_de"))->isChecked());
}
