// The splash window: its texts, its closing by ticks, keys and clicks, the main
// window it hands over to, and the About box.
#include "main_window_fixture.h"

#include "gui/shell/application_identity.h"
#include "gui/shell/frm_splash.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QTimer>
#include <QUrl>

using namespace velorim;
using namespace velorim::test;

namespace {

// Collects the addresses the splash asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Each open request is appended in arrival order; the link test compares the whole list, so it
    // expects exactly one entry.
    QList<QUrl> opened;
public Q_SLOTS:
    // The slot's name has to match the "open" string passed to QDesktopServices::setUrlHandler,
    // which calls it by name, so renaming it breaks the link test.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class FrmSplashTest : public MainWindowTest {
protected:
    // The application identity is applied before the base fixture's SetUp, so anything that
    // fixture builds is created after the identity is in place.
    void SetUp() override {
        gui::applyApplicationIdentity();
        MainWindowTest::SetUp();
    }
    // findChild returns null when no child has that name, so a renamed widget makes the tests that
    // dereference this crash instead of failing an expectation.
    QLabel* label(gui::frmSplash& splash, const char* name) {
        return splash.findChild<QLabel*>(QString::fromLatin1(name));
    }
};

TEST_F(FrmSplashTest, ShowsTitleProductAndVersion) {
    gui::frmSplash splash;
    EXPECT_EQ(label(splash, "lblProductName")->text(), "Velorim System");
    EXPECT_TRUE(label(splash, "lblProductName")->font().bold());
    // 21.75 is exactly representable as a double, so an exact comparison is sound here.
    EXPECT_DOUBLE_EQ(label(splash, "lblProductName")->font().pointSizeF(), 21.75);
    EXPECT_EQ(label(splash, "Label2")->text(), "Product ID:Q583916");
    EXPECT_EQ(label(splash, "Label3")->text(), "Ver:2.5");
    EXPECT_EQ(label(splash, "Label1")->text(), "https://velorim.example/");
    EXPECT_FALSE(label(splash, "lblWarning")->text().isEmpty());
    EXPECT_EQ(splash.size(), QSize(492, 283));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);

    // The product picture, and the pointer of our own over the frame, picture and link only.
    EXPECT_FALSE(label(splash, "Picture1")->pixmap().isNull());
    // Only the frame, the picture and the link get the bitmap cursor; these are the widgets that
    // react to a click in the key-and-click cases below.
    for (const char* name : {"Frame1", "Picture1", "Label1"})
        EXPECT_EQ(splash.findChild<QWidget*>(QString::fromLatin1(name))->cursor().shape(), Qt::BitmapCursor)
            << name;
    for (const char* name : {"lblProductName", "Label2", "Label3", "lblWarning"})
        EXPECT_EQ(label(splash, name)->cursor().shape(), Qt::ArrowCursor) << name;
}

// Timer1_Timer is called by hand, so the count is exact: 50 calls leave the splash up, and the
// 51st hides it and emits splashClosed one time.
TEST_F(FrmSplashTest, ClosesOnTheFiftyFirstTickAndSaysSoOnce) {
    // The main window is built hidden and shown only through the splashClosed connection, so its
    // visibility shows when the hand-over happens.
    gui::frmMain fresh(prompter, dialogs, *settings, folder.path());
    gui::frmSplash splash;
    int closedSignals = 0;
    QObject::connect(&splash, &gui::frmSplash::splashClosed, [&] { ++closedSignals; });
    QObject::connect(&splash, &gui::frmSplash::splashClosed, &fresh, &QWidget::show);
    splash.show();
    for (int tick = 1; tick <= 50; ++tick)
        splash.Timer1_Timer();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(fresh.isVisible());
    splash.Timer1_Timer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(closedSignals, 1);
    EXPECT_TRUE(fresh.isVisible());
    // blFormLoaded must already be true by the time the shown main window is checked.
    EXPECT_TRUE(fresh.blFormLoaded);
}

// This uses the real timer: 51 ticks at 100 ms each take at least 5.1 s, so the splash must still
// be up at 4.5 s.
TEST_F(FrmSplashTest, ItsOwnTimerClosesItAfterAboutFiveSeconds) {
    gui::frmSplash splash;
    splash.show();
    QTest::qWait(4500);
    EXPECT_TRUE(splash.isVisible());
    // Ticks come no sooner than every 100 ms but may come late on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 15000));
}

// Each case is one input on a fresh splash, paired with whether that input should close it.
TEST_F(FrmSplashTest, KeysAndClicksThatClose) {
    struct Case {
        const char* what;
        std::function<void(gui::frmSplash&)> act;
        bool closes;
    };
    auto clickOn = [](const char* name) {
        return [name](gui::frmSplash& s) {
            // The press lands at (2,2), just inside the named widget's corner, so it is delivered
            // to that child even when the widget is small.
            QTest::mouseClick(s.findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton, {},
                              QPoint(2, 2));
        };
    };
    auto key = [](Qt::Key k) { return [k](gui::frmSplash& s) { QTest::keyClick(&s, k); }; };
    const Case cases[] = {
        {"letter", key(Qt::Key_A), true},
        {"digit", key(Qt::Key_5), true},
        {"Enter", key(Qt::Key_Return), true},
        {"Esc", key(Qt::Key_Escape), true},
        {"Shift alone", key(Qt::Key_Shift), false},
        {"Frame1", clickOn("Frame1"), true},
        {"Picture1", clickOn("Picture1"), true},
        {"lblProductName", clickOn("lblProductName"), false},
        {"Label2", clickOn("Label2"), false},
        {"Label3", clickOn("Label3"), false},
        {"lblWarning", clickOn("lblWarning"), false},
    };
    for (const Case& c : cases) {
        // Each case gets a new splash, because a case that closes it would otherwise hide the
        // window the next case acts on.
        gui::frmSplash splash;
        splash.show();
        // The window must be exposed first so the synthetic key and mouse events reach a mapped
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
        c.act(splash);
        EXPECT_EQ(!splash.isVisible(), c.closes) << c.what;
    }
}

TEST_F(FrmSplashTest, TheLinkOpensTheWebAddressAndLeavesTheSplashOpen) {
    UrlRecorder recorder;
    // Routing https to the recorder keeps the click from opening a real browser; the handler is
    // removed right after the click so later tests get the default again.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    gui::frmSplash splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    // Ten ticks are run first; the count still reads 10 after the click, so clicking the link
    // neither closes the splash nor resets or advances its counter.
    for (int tick = 0; tick < 10; ++tick)
        splash.Timer1_Timer();
    QTest::mouseClick(splash.findChild<QWidget*>(QStringLiteral("Label1")), Qt::LeftButton, {}, QPoint(2, 2));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://velorim.example/"))});
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.tickCount(), 10);
}

// mnuAbout shows the splash modally, so trigger() blocks; the checks must therefore run from
// timers that fire inside that modal loop.
TEST_F(FrmSplashTest, AboutShowsTheSplashModallyAndLeavesTheMainWindowAsItWas) {
    typeInto("tab0FMOI", QStringLiteral("2800"));
    QString version;
    int ticks = -1;
    // After 50 ms the timer reads the modal splash's version and tick count, then closes it with
    // Space, which is a non-modifier key.
    QTimer::singleShot(50, [&] {
        auto* splash = qobject_cast<gui::frmSplash*>(QApplication::activeModalWidget());
        // If no modal splash is up yet, the timer gives up and leaves version empty, which the
        // expectation below catches.
        if (!splash)
            return;
        version = splash->findChild<QLabel*>(QStringLiteral("Label3"))->text();
        ticks = splash->tickCount();
        QTest::keyClick(splash, Qt::Key_Space);
    });
    // This fallback closes any modal window still open after 3 s, so trigger() returns instead of
    // hanging the run.
    QTimer::singleShot(3000, [] {
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_EQ(version, "Ver:2.5");
    // ticks starts at -1, which by itself would pass this check; the version check above is what
    // catches a splash that never appeared.
    EXPECT_LE(ticks, 1);
    EXPECT_TRUE(window->isVisible());
    // The value typed before About is still in the sheet header, so opening and closing the box
    // leaves the main window's data alone.
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).headerField(HeaderField::FavoriteClubMoi), "2800");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

#include "test_frm_splash.moc"
