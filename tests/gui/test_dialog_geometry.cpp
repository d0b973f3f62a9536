// The print dialog, the page setup and the print preview's toolbar at the screen's
// own resolution and at 144 dpi (larger fonts alone, and everything scaled): no
// control is cut short and none lies over another.
#include "print_job_fixture.h"

#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcessEnvironment>

using namespace velorim;
using namespace velorim::test;

namespace {

std::string nameOf(const QWidget* widget) {
    const QString text = widget->property("text").toString();
    return (widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className()) + u' ' +
            text)
        .toStdString();
}

// The room a control needs to show all it holds.
QSize needs(const QWidget* widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        // Its text, in its frame.
        const QSize least = box->minimumSizeHint();
        const int text = box->fontMetrics().horizontalAdvance(box->text().isEmpty() ? QStringLiteral("0.00")
                                                                                    : box->text());
        return {std::max(least.width(), text + 8), least.height()};
    }
    if (qobject_cast<const QGroupBox*>(widget))
        return widget->minimumSizeHint();
    return widget->sizeHint();
}

// Every shown control inside `parent`: inside it, as large as it needs, over no
// other control; and the same inside each group.
void expectLaidOutCleanly(const QWidget* parent, const std::string& where) {
    QList<const QWidget*> shown;
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(parent) && !child->isWindow())
            shown.append(child);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* child = shown[i];
        EXPECT_TRUE(parent->rect().contains(child->geometry()))
            << where << ": " << nameOf(child) << " leaves its window or frame";
        const QSize need = needs(child);
        EXPECT_GE(child->width(), need.width()) << where << ": " << nameOf(child) << " is cut short";
        EXPECT_GE(child->height(), need.height()) << where << ": " << nameOf(child) << " is cut off";
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(child->geometry().intersects(shown[j]->geometry()))
                << where << ": " << nameOf(child) << " runs into " << nameOf(shown[j]);
        if (qobject_cast<const QGroupBox*>(child))
            expectLaidOutCleanly(child, where + " / " + nameOf(child));
    }
}

// What this run's screen is, for the messages.
std::string resolution() {
    const QByteArray dpi = qgetenv("QT_FONT_DPI");
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return std::string("fonts at ") + (dpi.isEmpty() ? "96" : dpi.constData()) + " dpi, scale " +
           (scale.isEmpty() ? "1" : scale.constData());
}

class DialogGeometry : public PrintJobTest {};

} // namespace

TEST_F(DialogGeometry, NothingIsCutShortOrOverlapping) {
    const std::string where = resolution();
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("Tour irons"));
    ASSERT_TRUE(settlePages(3));
    auto preview = openPreview();
    preview->resize(1000, 700);

    gui::PrintDlg dialog(*preview);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (QLineEdit* box : dialog.Text1)
        box->setText(QStringLiteral("32767"));
    expectLaidOutCleanly(&dialog, where + ", print dialog");
    // "Column Headers" and "Border" side by side, apart.
    EXPECT_LT(dialog.Check1[0]->geometry().right(), dialog.Check1[3]->geometry().left()) << where;

    gui::frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
    setup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
    expectLaidOutCleanly(&setup, where + ", page setup");

    // The toolbar: every slot as wide as its picture and caption need, the strip as
    // high as they are, and every slot on the strip.
    gui::PreviewToolbar* strip = preview->toolbar();
    for (int slot = 1; slot <= gui::PreviewToolbar::kSlots; ++slot) {
        EXPECT_GE(strip->columnWidth(slot - 1), strip->slotContentWidth(slot))
            << where << ": slot " << slot << " \"" << strip->slotText(slot).toStdString() << "\"";
    }
    EXPECT_GE(strip->rowHeight(0), strip->contentHeight()) << where;
    EXPECT_EQ(strip->height(), strip->rowHeight(0)) << where;
    EXPECT_LE(strip->slotRect(gui::PreviewToolbar::kSlots).right(), strip->viewport()->width()) << where;
}

TEST(DialogGeometryAtOtherResolutions, NothingIsCutShortOrOverlapping) {
    for (const auto& [variable, value] :
         {std::pair{"QT_FONT_DPI", "144"}, std::pair{"QT_SCALE_FACTOR", "1.5"}}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(variable), QString::fromLatin1(value));
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=DialogGeometry.NothingIsCutShortOrOverlapping")});
        ASSERT_TRUE(process.waitForFinished(120000)) << variable;
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_EQ(process.exitCode(), 0) << variable << "=" << value << "\n" << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
    }
}
