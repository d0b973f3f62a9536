// velorim-screenshots: fills the worked example sets into the three worksheets,
// calculates them and saves a picture of each tab, of the first tab's chart and its
// printed page, of the splash window and of the help window. Usage:
//   velorim-screenshots [OUTPUT_FOLDER]                    (default "docs")
//   velorim-screenshots --language CODE OUTPUT_FOLDER      each tab and the length sheet's first
//                                                          printed page, in that language
//   velorim-screenshots --language CODE --help-pictures SAMPLES_FOLDER OUTPUT_FOLDER
//                                                          the drawings behind the help's pictures,
//                                                          in that language (help_pictures.h)
#include "help_pictures.h"

#include "core/io/file_io.h"
#include "core/io/runtime_folder.h"
#include "core/printing/print_header.h"
#include "core/settings/settings_store.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"
#include "gui/plot/frm_plot.h"
#include "gui/plot/frm_print_view.h"
#include "gui/shell/application_identity.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/language.h"
#include "render/page_size.h"
#include "render/sheet_print/sheet_print_layout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

using namespace velorim;

// Messages go to the terminal; nothing is asked.
class ConsolePrompter : public Prompter {
public:
    // Messages are written to stderr with a "message:" prefix; nothing waits for an answer.
    void message(const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    // Every confirmation is shown and then refused.
    bool confirm(const QString& text) override {
        message(text);
        return false;
    }
    // The example sheets are only pictures: never kept.
    SaveChoice askSave(const QString& text) override {
        message(text);
        return SaveChoice::Discard;
    }
    // Stale results are always taken as they are, so no recalculation is asked for.
    StaleChoice askStaleResults(const QString& text) override {
        message(text);
        return StaleChoice::AsItIs;
    }
};

class NoFileDialogs : public FileDialogs {
public:
    // Neither dialog shows anything: each returns its first two fields empty and hands back the
    // request's start folder.
    FileDialogResult showOpen(const FileDialogRequest& request) override {
        return {{}, {}, request.startFolder};
    }
    FileDialogResult showSave(const FileDialogRequest& request) override {
        return {{}, {}, request.startFolder};
    }
};

// The header texts and the rows of one worksheet. Each row lists its cells by column from 1, and
// an empty string leaves that cell untouched.
struct ExampleSet {
    SheetKind kind;
    const char* clubSet;
    const char* description;
    const char* favoriteClub;
    const char* favoriteClubMoi;
    QList<QStringList> rows;
};

// Sets the header fields, sizes the sheet to the number of rows in the set, then writes each
// non-empty cell; rows and columns are 1-based, so the cell at (col, row) comes from
// rows[row-1][col-1].
void fill(Worksheet& sheet, const ExampleSet& set) {
    sheet.setHeaderField(HeaderField::ClubSet, QString::fromLatin1(set.clubSet));
    sheet.setHeaderField(HeaderField::Description, QString::fromLatin1(set.description));
    sheet.setHeaderField(HeaderField::FavoriteClub, QString::fromLatin1(set.favoriteClub));
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QString::fromLatin1(set.favoriteClubMoi));
    sheet.selectSetRows(static_cast<int>(set.rows.size()));
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        const QStringList& cells = set.rows[row - 1];
        for (int col = 1; col <= cells.size(); ++col) {
            const QString& text = cells[col - 1];
            if (text.isEmpty())
                continue;
            if (sheet.column(col).numericEntry)
                sheet.setCellNumber(col, row, text.toDouble());
            else
                sheet.setCellText(col, row, text);
        }
    }
}

// Turns Latin-1 literals into a QStringList, in the order given.
QStringList cells(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

// grab renders the widget into a pixmap; save chooses the image format from the path's suffix. The
// outcome is printed either way.
bool save(QWidget* widget, const QString& path) {
    const bool ok = widget->grab().save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    // The help's pictures are drawn as velorim-cli draws the English ones: on no
    // screen, so that both find the same fonts.
    for (int i = 1; i < argc; ++i) {
        // The scan runs before QApplication exists because the platform plugin is chosen when the
        // application is constructed; setting QT_QPA_PLATFORM any later would have no effect.
        if (std::strcmp(argv[i], "--help-pictures") == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            provideRuntimeFolder();
        }
    }
    QApplication app(argc, argv);
    gui::applyApplicationIdentity();
    // Drops the program name; QApplication has already taken its own options out of the list.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString language;
    // --language is only recognised as the first argument, and it consumes the code that follows
    // it.
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--language")) {
        language = arguments[1];
        arguments = arguments.mid(2);
        if (!gui::installLanguage(app, language)) {
            std::fprintf(stderr, "no catalogue for the language %s\n", qPrintable(language));
            return 1;
        }
    }
    // --help-pictures is checked after the language is installed, so the drawings use that
    // language; it needs exactly the sample and output folders, otherwise the exit code is 2.
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("--help-pictures")) {
        if (arguments.size() != 3) {
            std::fprintf(stderr, "--help-pictures takes the sample sheets' folder and an output folder\n");
            return 2;
        }
        return screenshots::drawHelpPictures(arguments[1], arguments[2]) ? 0 : 1;
    }
    const QString folder = arguments.isEmpty() ? QStringLiteral("docs") : arguments[0];
    QDir().mkpath(folder);

    // The settings live in a temporary folder that is deleted when settingsFolder goes out of
    // scope at the end of main.
    QTemporaryDir settingsFolder;
    ConsolePrompter prompter;
    NoFileDialogs dialogs;
    SettingsStore settings(settingsFolder.path());
    gui::frmMain window(prompter, dialogs, settings, QCoreApplication::applicationDirPath());
    window.show();
    // Grabbing a window that has not been exposed would not capture its drawn contents, so the run
    // ends with 1 instead.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // One set per tab. In the length sheet the third cell of each row is empty, so the fill leaves
    // that column alone.
    const ExampleSet sets[] = {
        {SheetKind::AssembledClubMoi,
         "Tour irons 4-6",
         "Assembled 4, 5 and 6 irons, weighed with the grips on.",
         "7",
         "2800",
         {cells({"4", "2750", "45", "0"}), cells({"5", "2850", "45", "0"}),
          cells({"6", "2750", "44.5", "3.5"})}},
        {SheetKind::MoiMatchingByLength,
         "Blade set",
         "Uncut shafts, heads weighed before assembly.",
         "7",
         "2800",
         {cells({"4", "2870", "", "1.5", "2.5", "200", "0.5"}),
          cells({"5", "2790", "", "1.5", "2.5", "200", "0.5"})}},
        {SheetKind::ComponentMoiMatching,
         "Component set",
         "Swing weight and centre of percussion check.",
         "7",
         "2800",
         {cells({"4", "45", "35.5", "286", "2750", "4"}), cells({"5", "45", "35.5", "286", "2750", "40"})}},
    };
    // The headless club values exist only on the length sheet; they are set here, before the rows
    // are filled.
    Worksheet& lengthSheet = window.sheet(SheetKind::MoiMatchingByLength);
    lengthSheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700"));
    lengthSheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44"));
    lengthSheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2"));
    lengthSheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3"));
    for (const ExampleSet& set : sets)
        fill(window.sheet(set.kind), set);

    // Widgets are found by object name; tab index i pairs with button Command(i+1), and the 50 ms
    // wait lets the results repaint before each grab, which writes screenshot-tab0.png to
    // screenshot-tab2.png.
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    const char* const calculate[] = {"Command1", "Command2", "Command3"};
    bool ok = true;
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        window.findChild<QPushButton*>(QString::fromLatin1(calculate[tab]))->click();
        QTest::qWait(50);
        ok = save(&window, folder + QStringLiteral("/screenshot-tab%1.png").arg(tab)) && ok;
    }
    tabs->setCurrentIndex(0);

    // A language run stops after the printed page, without the chart, splash or help pictures.
    if (!language.isEmpty()) {
        // The gallery of a language: the tabs and a printed page.
        const Worksheet& sheet = window.sheet(SheetKind::MoiMatchingByLength);
        SheetPrintSettings printSettings;
        setSheetPrintHeader(printSettings, sheet, QStringLiteral("blades.cm2"), window.font().family());
        const render::SheetPrintLayout layout(sheet, printSettings, render::pageSizeOf(PaperSize::Letter),
                                              window.font().family());
        const QString page = folder + QStringLiteral("/screenshot-printed-page.png");
        // The top of the page: its header, the headless club's values included, and the table.
        const bool written = layout.pageImage(1, 816).copy(0, 0, 816, 360).save(page);
        std::fprintf(stderr, "%s %s\n", written ? "wrote" : "could not write", qPrintable(page));
        return ok && written ? 0 : 1;
    }

    // The chart of the first tab with all four series, joined and with values,
    // and its printed page in the preview.
    gui::frmPlot plot(window.sheet(SheetKind::AssembledClubMoi), SheetKind::AssembledClubMoi,
                      tabCaption(SheetKind::AssembledClubMoi), prompter, gui::PlotPrinting{}, &window);
    // The two check boxes are set before the series buttons are pressed, so each series is drawn
    // with both options on.
    plot.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    plot.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
    for (const char* button : {"Command1", "Command2", "Command3", "Command4"})
        plot.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    plot.show();
    if (QTest::qWaitForWindowExposed(&plot))
        ok = save(&plot, folder + QStringLiteral("/screenshot-plot.png")) && ok;
    // The preview is built from the plot's print buffer, so it shows the chart as drawn above.
    gui::frmPrintView preview(plot.printBuffer(), tabCaption(SheetKind::AssembledClubMoi), prompter,
                              gui::PlotPrinting{}, &plot);
    preview.show();
    if (QTest::qWaitForWindowExposed(&preview)) {
        preview.findChild<QPushButton*>(QStringLiteral("cmdPrintPreview"))->click();
        QTest::qWait(50);
        ok = save(&preview, folder + QStringLiteral("/screenshot-plot-preview.png")) && ok;
    }
    // The preview is closed before its parent plot.
    preview.close();
    plot.close();

    gui::frmSplash splash;
    splash.show();
    if (QTest::qWaitForWindowExposed(&splash))
        ok = save(&splash, folder + QStringLiteral("/screenshot-splash.png")) && ok;
    splash.close();

    // The help window opens on its home page.
    gui::HelpViewer help(QUrl(QString::fromLatin1(gui::kHelpHomeUrl)));
    help.show();
    if (QTest::qWaitForWindowExposed(&help))
        ok = save(&help, folder + QStringLiteral("/screenshot-help.png")) && ok;
    return ok ? 0 : 1;
}
