// The help window: start page, its buttons, and a page that is not there.
#include "gui/shell/help_viewer.h"

#include "gui/shell/frm_main.h"
#include "support/qt_printers.h"

#include <QFile>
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
