// Every window in a made-up language whose texts run 40% longer than English:
// each text shown went through a translator, and none is cut short.
#include "main_window_fixture.h"
#include "print_job_fixture.h"

#include "core/calc/messages.h"
#include "gui/plot/frm_plot.h"
#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/language.h"
#include "gui/shell/message_box_prompter.h"
#include "support/pseudo_translator.h"
#include "support/text_fit.h"
#include "support/when_modal.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using namespace velorim;
using namespace velorim::test;

namespace {

// The pseudo language for the whole program: installed before any window is built.
class PseudoLanguage : public ::testing::Environment {
public:
    // Google Test runs a global environment's SetUp once, before the first test. Every window the
    // tests build therefore looks its texts up through this translator.
    void SetUp() override {
        translator = new PseudoTranslator(qApp);
        // Installed as the program installs its catalogue, so windows know a
        // language other than English speaks.
        translator->setObjectName(QString::fromLatin1(gui::kCatalogueObjectName));
        // From here on, each tr() or QCoreApplication::translate lookup in the program can be
        // answered by the pseudo translator.
        QCoreApplication::installTranslator(translator);
    }
    void TearDown() override {
        // The translator is removed before it is deleted, so the application never holds a pointer
        // to a deleted object.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    PseudoTranslator* translator = nullptr;
};
// AddGlobalTestEnvironment takes ownership of the environment. The constant exists only so that
// registration happens during static initialisation, before the tests run.
const auto* const pseudoLanguage = ::testing::AddGlobalTestEnvironment(new PseudoLanguage);

// Help > Language names each language in its own words, for whoever needs to find theirs.
TextFitCheck languageNamesAsData() {
    // The program's name and its web address are not translated.
    TextFitCheck check{true, true, {QStringLiteral("Velorim"), QStringLiteral("https://velorim.example/")}};
    // Each language's own name joins the program name and web address in the list of texts the
    // check accepts as they stand.
    for (const gui::Language& language : gui::availableLanguages())
        check.data.append(language.name);
    return check;
}
const TextFitCheck& check() {
    // The list is built once, on the first call, and then shared by every test in this file.
    static const TextFitCheck languageNames = languageNamesAsData();
    return languageNames;
}

std::string lines(const QStringList& problems) {
    // Problems are joined one per line, so an empty list gives "". Comparing against "" then
    // prints every problem when a check fails.
    return problems.join(u'\n').toStdString();
}

} // namespace

// The expected strings show what must survive the translation: the & access key, %1 placeholders,
// tags, entities and line breaks. They also show the padding: "&File" gains two characters, "Row
// %1 of %2" gains five, and each line of a two-line text gains its own two.
TEST(PseudoTranslator, KeepsWhatMakesATextWork) {
    struct Case {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"&File", "[&Fílé\u00B7~]"},
        {"Row %1 of %2", "[Rów %1 óf %2\u00B7~\u00B7~\u00B7]"},
        {"<b>Note</b> &amp; more", "[<b>Ñóté</b> &amp; móré\u00B7~\u00B7~\u00B7]"},
        {"One\r\nTwo", "[Óñé\u00B7~\r\nTwó\u00B7~]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PseudoTranslator::pseudo(QString::fromUtf8(c.source)), QString::fromUtf8(c.expected)) << c.source;
    // Placeholders survive the translation, so arg() still fills them after it.
    EXPECT_EQ(PseudoTranslator::pseudo(QStringLiteral("Row %1 of %2")).arg(3).arg(12),
              QString::fromUtf8("[Rów 3 óf 12\u00B7~\u00B7~\u00B7]"));
    // "of" stands outside the brackets and counts as untranslated. In the next case "12.50" stands
    // outside them too, yet does not count as a word.
    EXPECT_TRUE(PseudoTranslator::hasUntranslatedWords(QStringLiteral("[Rów] of 12")));
    EXPECT_FALSE(PseudoTranslator::hasUntranslatedWords(QStringLiteral("12.50 [Rów]")));
}

TEST_F(MainWindowTest, EveryTabShowsOnlyTranslatedTextsWithRoomEnough) {
    auto* tabs = child<QTabWidget>("SSTab1");
    const char* const calculate[] = {"Command1", "Command2", "Command3"};
    const char* const moiBoxes[] = {"tab0FMOI", "tab1FMOI", "tab2FMOI"};
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Processing events lets the newly shown tab lay itself out before its texts are measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(lines(textProblems(window.get(), check())), "") << "tab " << tab;
        // The status line after a Calculate that had nothing to work on.
        typeInto(moiBoxes[tab], QStringLiteral("2800"));
        child<QPushButton>(calculate[tab])->click();
        QCoreApplication::processEvents();
        // A non-empty summary makes sure the second check also covers the status text.
        EXPECT_FALSE(child<QLabel>("lblCalculationSummary")->text().isEmpty()) << "tab " << tab;
        EXPECT_EQ(lines(textProblems(window.get(), check())), "") << "tab " << tab << " after Calculate";
    }
}

TEST_F(MainWindowTest, EachPlotWindowShowsOnlyTranslatedTextsWithRoomEnough) {
    auto* tabs = child<QTabWidget>("SSTab1");
    const char* const plots[] = {"tab0Plot", "Command4", "tab2Plot"};
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // If the window never opens, these stay "not opened" and the expectations below fail with
        // that text.
        QString plotProblems = QStringLiteral("not opened");
        QString previewProblems = QStringLiteral("not opened");
        whenModalShows([&plotProblems, &previewProblems](QWidget* plot) {
            QCoreApplication::processEvents();
            plotProblems = textProblems(plot, check()).join(u'\n');
            // The handler for the preview is registered first, so it is in place when Command7
            // opens the preview as a modal inside the plot.
            whenModalShows([&previewProblems](QWidget* preview) {
                QCoreApplication::processEvents();
                previewProblems = textProblems(preview, check()).join(u'\n');
                preview->close();
            });
            plot->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
            plot->close();
        });
        // click() returns only after the plot's modal loop has ended. By then the handler has run
        // and both strings are filled.
        child<QPushButton>(plots[tab])->click();
        EXPECT_EQ(plotProblems.toStdString(), "") << plots[tab];
        EXPECT_EQ(previewProblems.toStdString(), "") << plots[tab] << ": the chart's print preview";
    }
}

TEST_F(MainWindowTest, HelpAndAboutShowOnlyTranslatedTextsWithRoomEnough) {
    gui::HelpViewer help(QUrl(QString::fromLatin1(gui::kHelpHomeUrl)));
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(lines(textProblems(&help, check())), "");

    gui::frmSplash about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(lines(textProblems(&about, check())), "");
}

// PseudoPrinting reuses PrintJobTest unchanged: the same preview, settings and prompter, under a
// name of its own for this suite.
class PseudoPrinting : public PrintJobTest {};

TEST_F(PseudoPrinting, PreviewPrintDialogAndPageSetupShowOnlyTranslatedTextsWithRoomEnough) {
    auto preview = openPreview();
    EXPECT_EQ(lines(textProblems(preview.get(), check())), "") << "print preview";

    gui::PrintDlg dialog(*preview);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(lines(textProblems(&dialog, check())), "") << "print dialog";

    gui::frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
    setup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
    EXPECT_EQ(lines(textProblems(&setup, check())), "") << "page setup";
}

TEST(PseudoMessages, EveryKindOfMessageBoxShowsOnlyTranslatedTextsWithRoomEnough) {
    gui::MessageBoxPrompter prompter;
    const QString text = messages::parameterInputError();
    // One line longer than the title needs, but not so long that the box wraps it.
    const QString longer = QCoreApplication::translate("velorim::gui::LanguageMenu",
                                                       "Velorim will speak %1 from its next start.")
                               .arg(gui::languageName(QStringLiteral("de")));
    // Each entry shows one kind of box through the real prompter. The file path is the only text
    // passed in untranslated.
    const std::function<void()> asks[] = {
        [&] { prompter.message(text); },
        [&] { prompter.message(longer); },
        [&] { prompter.messageAbout(text, QStringLiteral("/home/builder/irons.cm1")); },
        [&] { prompter.confirm(text); },
        [&] { prompter.askSave(text); },
        [&] { prompter.askStaleResults(text); },
    };
    int kind = 0;
    for (const auto& ask : asks) {
        QString problems = QStringLiteral("not shown");
        whenModalShows([&problems](QWidget* box) {
            QCoreApplication::processEvents();
            // The file path is named in the check's list, so it passes without being translated.
            problems = textProblems(box, {true, true, {QStringLiteral("/home/builder/irons.cm1")}}).join(u'\n');
            box->close();
            // If closing left a message box visible, clicking its last button ends its modal loop
            // so that ask() can return.
            if (auto* message = qobject_cast<QMessageBox*>(box); message && message->isVisible())
                message->buttons().constLast()->click();
        });
        // ask() blocks until the box is gone. By then the handler has replaced "not shown" with
        // the problems it found.
        ask();
        EXPECT_EQ(problems.toStdString(), "") << "message box " << kind;
        ++kind;
    }
}
