// Each language Velorim ships, in the windows a builder uses most and on paper:
// nothing its words need more room for is cut short or runs into another control
// or off the page.
#include "print_job_fixture.h"

#include "core/settings/settings_store.h"
#include "gui/plot/frm_plot.h"
#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"
#include "gui/sheet/worksheet_grid.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/language.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "support/installed_languages.h"
#include "support/text_fit.h"

#include <QRegularExpression>
#include <QTabWidget>

#include <functional>

using namespace velorim;
using namespace velorim::test;

namespace {

std::string lines(const QStringList& problems) {
    return problems.join(u'\n').toStdString();
}

class RealLanguages : public PrintJobTest {
protected:
    // Shows the main window in the language installed and calls `check` with each of
    // its tabs shown in turn.
    void onEachTab(const std::function<void(gui::frmMain& window, int tab)>& check) {
        SettingsStore store(folder.filePath(QStringLiteral("settings")));
        gui::frmMain window(prompter, dialogs, store, folder.path());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            check(window, tab);
        }
    }
};

// The script of a character as far as word wraps go: a katakana word and a Korean
// word are each one run of their script; the long vowel mark belongs to katakana.
QChar::Script scriptOf(QChar c) {
    return c == u'\u30FC' ? QChar::Script_Katakana : c.script();
}

// True when a wrap between `before` and `after` cuts a word that must stay whole.
bool cutsAWord(QChar before, QChar after) {
    const QChar::Script script = scriptOf(before);
    return script == scriptOf(after) && (script == QChar::Script_Katakana || script == QChar::Script_Hangul);
}

// The katakana and Hangul words of a caption: its runs of either script.
QStringList wordsThatStayWhole(const QString& caption) {
    QStringList words;
    QString run;
    for (QChar c : caption) {
        const QChar::Script script = scriptOf(c);
        if ((script == QChar::Script_Katakana || script == QChar::Script_Hangul) &&
            (run.isEmpty() || scriptOf(run.back()) == script)) {
            run += c;
            continue;
        }
        if (run.size() > 1)
            words.append(run);
        run = script == QChar::Script_Katakana || script == QChar::Script_Hangul ? QString(c) : QString();
    }
    if (run.size() > 1)
        words.append(run);
    return words;
}

} // namespace

TEST_F(RealLanguages, NoWindowCutsAWordInAnyShippedLanguage) {
    const TextFitCheck clippingOnly{true, false, {}};
    for (const gui::Language& language : gui::availableLanguages()) {
        ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), language.code));
        const std::string where = language.code.toStdString();
        onEachTab([&](gui::frmMain& window, int tab) {
            EXPECT_EQ(lines(textProblems(&window, clippingOnly)), "") << where << ", tab " << tab;
        });
        {
            gui::frmPlot plot(sheet, sheet.kind(), QStringLiteral("Irons"), prompter, gui::PlotPrinting{});
            plot.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
            EXPECT_EQ(lines(textProblems(&plot, clippingOnly)), "") << where << ", chart";
        }
        {
            auto preview = openPreview();
            EXPECT_EQ(lines(textProblems(preview.get(), clippingOnly)), "") << where << ", print preview";
            gui::PrintDlg dialog(*preview);
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            EXPECT_EQ(lines(textProblems(&dialog, clippingOnly)), "") << where << ", print dialog";
            gui::frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
            setup.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
            EXPECT_EQ(lines(textProblems(&setup, clippingOnly)), "") << where << ", page setup";
        }
        {
            gui::frmSplash about;
            about.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
            EXPECT_EQ(lines(textProblems(&about, clippingOnly)), "") << where << ", about";
            gui::HelpViewer help(QUrl(QString::fromLatin1(gui::kHelpHomeUrl)));
            help.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
            EXPECT_EQ(lines(textProblems(&help, clippingOnly)), "") << where << ", help";
        }
        removeLanguages();
    }
}

TEST_F(RealLanguages, TheOutOfDateLegendWrapsInsideTheMarginsOfNarrowPaper) {
    // A5 upright with an inch each side leaves about 3.8 inches across: too little
    // for the legend on one line in any language.
    settings.paper = PaperSize::A5;
    settings.orientation = PageOrientation::Portrait;
    settings.marginLeft = settings.marginRight = settings.marginTop = settings.marginBottom = 1440;
    // Every row: the first page is full, and the legend must find its room under
    // the table, not over it (pdftotext would then mix its words into the rows').
    for (int row = 1; row <= sheet.rowCount(); ++row)
        sheet.markRowStale(row);
    ASSERT_TRUE(sheet.hasStaleResults());
    for (const gui::Language& language : gui::availableLanguages()) {
        ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), language.code));
        const std::string where = language.code.toStdString();
        const render::SheetPrintLayout layout(sheet, settings, render::pageSizeOf(PaperSize::A5), face);
        ASSERT_TRUE(layout.roomProblem().isEmpty()) << where << ": " << layout.roomProblem().toStdString();
        const QString path = folder.filePath(QStringLiteral("legend_%1.pdf").arg(language.code));
        QString error;
        ASSERT_TRUE(render::writeSheetPdf(layout, {1}, path, &error)) << where << ": " << error.toStdString();

        // The whole sentence, whatever blanks the lines were cut at. The CJK font
        // tells some ideographs by their radicals' code (U+2F0A for U+5165), which
        // compatibility normalisation folds back.
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const auto folded = [](QString text) {
            return text.normalized(QString::NormalizationForm_KC).remove(blanks);
        };
        const QString legend = folded(render::staleLegendText());
        ASSERT_NE(legend, QString()) << where;
        const QString text = folded(popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        EXPECT_TRUE(text.contains(legend)) << where << ": " << text.toStdString();

        // Every word on the page, the legend's too, inside the margins.
        double width = 0;
        double height = 0;
        const QList<PdfWord> words = pdfWords(path, &width, &height);
        ASSERT_FALSE(words.isEmpty()) << where;
        EXPECT_NEAR(width, 419.5, 0.5) << where;
        for (const PdfWord& word : words) {
            const std::string shown = where + ": " + word.text.toStdString();
            EXPECT_GE(word.xMin, 72 - 0.5) << shown;
            EXPECT_LE(word.xMax, width - 72 + 0.5) << shown;
            EXPECT_GE(word.yMin, 72 - 0.5) << shown;
            EXPECT_LE(word.yMax, height - 72 + 0.5) << shown;
        }
        removeLanguages();
    }
}

TEST_F(RealLanguages, TheLengthSheetPrintsItsHeadlessValuesInTheLanguageInsideTheMargins) {
    // Narrow paper and a long tip weight text: that line must wrap like the others.
    settings.paper = PaperSize::A5;
    settings.marginLeft = settings.marginRight = 1440;
    sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700"));
    sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44"));
    const QString tipWeight = QStringLiteral("3.5 weighed after the cut on the shop scale, twice");
    sheet.setHeadlessField(HeadlessField::TipWeight, tipWeight);
    const struct {
        const char* code;
        const char* moi;       // the label of the headless club MOI as printed
        const char* tipWeight; // the label of the tip weight as printed
    } cases[] = {
        {"en", "Headless Club MOI: ", "Tip Weight: "},
        {"de", "Schläger-MOI ohne Kopf: ", "Tip-Gewicht: "},
        {"es", "MOI del palo sin cabeza: ", "Peso de punta: "},
        {"ja", "ヘッドなしクラブMOI: ", "チップ重量: "},
        {"ko", "헤드 제외 클럽 MOI: ", "잘라낸 팁 무게: "},
    };
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const auto folded = [](QString text) {
        return text.normalized(QString::NormalizationForm_KC).remove(blanks);
    };
    for (const auto& c : cases) {
        const std::string where = c.code;
        ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), QString::fromLatin1(c.code)));
        setSheetPrintHeader(settings, sheet, QStringLiteral("irons.cm2"), face);
        const render::SheetPrintLayout layout(sheet, settings, render::pageSizeOf(PaperSize::A5), face);
        ASSERT_TRUE(layout.roomProblem().isEmpty()) << where << ": " << layout.roomProblem().toStdString();
        const QString path = folder.filePath(QStringLiteral("headless_%1.pdf").arg(QLatin1String(c.code)));
        QString error;
        ASSERT_TRUE(render::writeSheetPdf(layout, {1}, path, &error)) << where << ": " << error.toStdString();

        const QString text = folded(popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        EXPECT_TRUE(text.contains(folded(QString::fromUtf8(c.moi) + QStringLiteral("700"))))
            << where << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(folded(QString::fromUtf8(c.tipWeight) + tipWeight)))
            << where << ": " << text.toStdString();
        double width = 0;
        for (const PdfWord& word : pdfWords(path, &width)) {
            EXPECT_GE(word.xMin, 72 - 0.5) << where << ": " << word.text.toStdString();
            EXPECT_LE(word.xMax, width - 72 + 0.5) << where << ": " << word.text.toStdString();
        }
        // The long line went on over the next line, starting at the left margin.
        const QList<PdfWord> words = pdfWords(path, &width);
        const auto twice =
            std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == u"twice"; });
        ASSERT_NE(twice, words.end()) << where;
        const auto weighed =
            std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == u"weighed"; });
        ASSERT_NE(weighed, words.end()) << where;
        EXPECT_GT(twice->yMin, weighed->yMax - 1) << where;
        removeLanguages();
    }
}

TEST_F(RealLanguages, ColumnCaptionsWrapBetweenWordsOnThreeLinesAtMostOnScreen) {
    const char* const grids[] = {"fpSpread1", "fpSpread2", "fpSpread3"};
    for (const gui::Language& language : gui::availableLanguages()) {
        ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), language.code));
        onEachTab([&](gui::frmMain& window, int tab) {
            auto* grid = window.findChild<gui::WorksheetGrid*>(QString::fromLatin1(grids[tab]));
            ASSERT_NE(grid, nullptr);
            const auto* header = dynamic_cast<const gui::CaptionHeader*>(grid->horizontalHeader());
            ASSERT_NE(header, nullptr);
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int col = 0; col < header->count(); ++col) {
                const QString caption = grid->model()->headerData(col, Qt::Horizontal).toString();
                // As any column shows it, and as the current one does, in bold.
                for (const bool current : {false, true}) {
                    if (current)
                        grid->setCurrentIndex(grid->model()->index(0, col));
                    QFont font = header->font();
                    font.setBold(current);
                    const std::string where = language.code.toStdString() + ", tab " + std::to_string(tab) +
                                              ", " + caption.toStdString() + (current ? ", current" : "");
                    const QStringList lines = header->shownCaption(col).split(u'\n');
                    EXPECT_LE(lines.size(), 3) << where;
                    // The lines are the caption in order, wrapped at blanks or between
                    // words, nothing left out.
                    qsizetype at = 0;
                    for (const QString& line : lines) {
                        const qsizetype found = caption.indexOf(line, at);
                        ASSERT_GE(found, at) << where << ": " << line.toStdString();
                        EXPECT_TRUE(caption.mid(at, found - at).trimmed().isEmpty())
                            << where << ": " << line.toStdString();
                        if (found == at && at > 0) {
                            EXPECT_FALSE(cutsAWord(caption[at - 1], caption[at]))
                                << where << ": " << line.toStdString();
                        }
                        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line),
                                  header->sectionSize(col) - 2 * margin)
                            << where << ": " << line.toStdString();
                        at = found + line.size();
                    }
                    EXPECT_TRUE(caption.mid(at).trimmed().isEmpty()) << where;
                }
            }
        });
        removeLanguages();
    }
}

TEST_F(RealLanguages, PrintedCaptionsKeepTheirKatakanaAndKoreanWordsWhole) {
    for (const QString& code : {QStringLiteral("ja"), QStringLiteral("ko")}) {
        ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), code));
        for (SheetKind kind : kAllSheetKinds) {
            const std::string where = code.toStdString() + ", " + tabCaption(kind).toStdString();
            const Worksheet printed(kind);
            const render::SheetPrintLayout layout(printed, settings, render::pageSizeOf(PaperSize::Letter),
                                                  face);
            const QString path = folder.filePath(QStringLiteral("captions.pdf"));
            QString error;
            ASSERT_TRUE(render::writeSheetPdf(layout, {1}, path, &error))
                << where << ": " << error.toStdString();
            double width = 0;
            QStringList words;
            for (const PdfWord& word : pdfWords(path, &width))
                words.append(word.text.normalized(QString::NormalizationForm_KC));
            for (int col = 1; col <= printed.columnCount(); ++col) {
                const QString caption = columnCaption(printed.column(col));
                for (const QString& whole : wordsThatStayWhole(caption))
                    EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                            [&](const QString& word) { return word.contains(whole); }))
                        << where << ": " << whole.toStdString() << " of " << caption.toStdString() << " in "
                        << words.join(u' ').toStdString();
            }
        }
        removeLanguages();
    }
}
