// Each language Velorim ships, in the windows a builder uses most: nothing its
// words need more room for is cut short or runs into another control.
#include "print_job_fixture.h"

#include "core/settings/settings_store.h"
#include "gui/plot/frm_plot.h"
#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/language.h"
#include "support/installed_languages.h"
#include "support/text_fit.h"

#include <QTabWidget>

using namespace velorim;
using namespace velorim::test;

namespace {

std::string lines(const QStringList& problems) {
    return problems.join(u'\n').toStdString();
}

class RealLanguages : public PrintJobTest {};

} // namespace

TEST_F(RealLanguages, NoWindowCutsAWordInAnyShippedLanguage) {
    const TextFitCheck clippingOnly{true, false, {}};
    for (const gui::Language& language : gui::availableLanguages()) {
        ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), language.code));
        const std::string where = language.code.toStdString();
        {
            SettingsStore store(folder.filePath(QStringLiteral("settings")));
            gui::frmMain window(prompter, dialogs, store, folder.path());
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                EXPECT_EQ(lines(textProblems(&window, clippingOnly)), "") << where << ", tab " << tab;
            }
        }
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
