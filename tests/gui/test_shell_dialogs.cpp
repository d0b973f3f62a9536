// The Qt side of the core's message and file-dialog interfaces.
#include "gui/shell/message_box_prompter.h"
#include "gui/shell/qt_file_dialogs.h"
#include "support/bracket_translator.h"
#include "support/qt_printers.h"
#include "support/when_modal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace velorim;
using namespace velorim::gui;
using velorim::test::whenModalShows;

namespace {

} // namespace

// Each "shown text|pattern" pair becomes "text (patterns)", with ';' in a pattern turned into a
// space and pairs joined by ";;"; where the text already ends in its pattern in brackets, it is
// kept as it stands, as in the second and third cases.
TEST(QtNameFilters, TurnsShownTextAndPatternIntoQtsForm) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    const Case cases[] = {
        {"Text|*.ext", "Text (*.ext)"},
        {"Mass Adjustment Datas(*.cm1)|*.cm1", "Mass Adjustment Datas(*.cm1)"},
        {"BP MOI Datas(*.cm3)|*.cm3", "BP MOI Datas(*.cm3)"},
        {"Sheets|*.cm1;*.cm2|All|*.*", "Sheets (*.cm1 *.cm2);;All (*.*)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtNameFilters(QString::fromLatin1(c.filter)), QString::fromLatin1(c.expected)) << c.filter;
}

// whenModalShows is set up before the call that blocks, so the handler can read the box and close
// it while message() waits.
TEST(MessageBoxPrompter, ShowsTheTextUnderTheApplicationTitle) {
    MessageBoxPrompter prompter;
    QString title, text;
    whenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    prompter.message(QStringLiteral("The Clubs(2) weight port input is incorrect.\r\nIt must be ..."));
    EXPECT_EQ(title, "Velorim System");
    // The "\r\n" passed in arrives in the box as a single "\n".
    EXPECT_EQ(text, "The Clubs(2) weight port input is incorrect.\nIt must be ...");
}

// While the BracketTranslator lives, every translated text comes back in brackets, so a caption
// without brackets has skipped translation.
TEST(MessageBoxPrompter, TheTitleAndEveryButtonGoThroughTranslation) {
    // Our own buttons through our texts, the standard ones through Qt's.
    const test::BracketTranslator translator;
    MessageBoxPrompter prompter;
    auto captions = [](QMessageBox* box) {
        QStringList texts{box->windowTitle()};
        for (QAbstractButton* button : box->buttons())
            texts.append(button->text());
        return texts;
    };
    QStringList stale, question;
    whenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        stale = captions(box);
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(prompter.askStaleResults(QStringLiteral("Calculate first?")), StaleChoice::Cancel);
    whenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        question = captions(box);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(prompter.confirm(QStringLiteral("Save the pages as a PDF file instead?")));

    // Four entries: the title and three buttons, two of our own and the standard Cancel; the
    // question has the title with Yes and No.
    ASSERT_EQ(stale.size(), 4);
    EXPECT_EQ(stale[0], "[Velorim System]");
    EXPECT_TRUE(stale.contains(QStringLiteral("[&Calculate First]"))) << stale.join(u'|').toStdString();
    EXPECT_TRUE(stale.contains(QStringLiteral("[&Print As It Is]"))) << stale.join(u'|').toStdString();
    ASSERT_EQ(question.size(), 3);
    for (const QString& text : stale + question)
        EXPECT_TRUE(text.startsWith(u'[') && text.endsWith(u']')) << text.toStdString();
}

// The detail goes to the informative text, and the box is made wide enough for the title plus 160
// pixels even when the message is short.
TEST(MessageBoxPrompter, ADetailGoesUnderTheTextAndTheTitleHasRoom) {
    MessageBoxPrompter prompter;
    QString text, detail;
    int width = 0, titleWidth = 0;
    whenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        text = box->text();
        detail = box->informativeText();
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->button(QMessageBox::Ok)->click();
    });
    prompter.messageAbout(QStringLiteral("File not found!"), QStringLiteral("/home/me/irons.cm2"));
    EXPECT_EQ(text, "File not found!");
    EXPECT_EQ(detail, "/home/me/irons.cm2");
    // Room for the title and the title bar's buttons, however short the text.
    EXPECT_GE(width, titleWidth + 160);
}

TEST(MessageBoxPrompter, ConfirmAnswersWithTheButtonPressed) {
    MessageBoxPrompter prompter;
    // One round for each button: confirm returns true only for Yes.
    for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
        whenModalShows([button](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(button)->click(); });
        EXPECT_EQ(prompter.confirm(QStringLiteral("continue?")), button == QMessageBox::Yes);
    }
}

TEST(QtFileDialogs, ReportsTheChoiceAndTheFolderAlsoOnCancel) {
    QTemporaryDir dir;
    // An empty irons.cm1 is created so the open dialog has an existing file to select.
    QFile file(dir.filePath(QStringLiteral("irons.cm1")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QtFileDialogs dialogs;
    const FileDialogRequest request{dir.path(), QStringLiteral("Mass Adjustment Datas(*.cm1)|*.cm1"),
                                    QStringLiteral("cm1")};

    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Mass Adjustment Datas(*.cm1)"});
        dialog->selectFile(dir.filePath(QStringLiteral("irons.cm1")));
        // accept is called by name through the meta-object system, as pressing Open would.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    FileDialogResult chosen = dialogs.showOpen(request);
    EXPECT_EQ(chosen.path, dir.filePath(QStringLiteral("irons.cm1")));
    EXPECT_EQ(chosen.fileName, "irons.cm1");
    EXPECT_EQ(chosen.currentFolder, dir.path());

    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        EXPECT_EQ(dialog->defaultSuffix(), "cm1");
        // A cancelled save gives an empty path but still reports the folder the dialog was
        // showing.
        dialog->reject();
    });
    chosen = dialogs.showSave(request);
    EXPECT_EQ(chosen.path, "");
    EXPECT_EQ(chosen.currentFolder, dir.path());
}
