/*
 * Builds the splash and About window at fixed twips positions turned into pixels by px(), then
 * moves parts down wherever translated text grew taller, so none overlaps the one above. A 100 ms
 * timer counts ticks and accepts the dialog at the last one. A key that types something, or a
 * click on the frame or picture, accepts it sooner, and a click on the web address opens it. Every
 * way the dialog finishes runs Form_Unload, which stops the timer and emits splashClosed.
 */
#include "gui/shell/frm_splash.h"

#include "core/model/twips.h"
#include "core/ui/prompter.h"
#include "gui/shell/application_identity.h"
#include "gui/shell/resources.h"
#include "gui/shell/shell_fonts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <algorithm>
#include <iterator>

namespace velorim::gui {

namespace {

constexpr int kTickMs = 100;
constexpr int kLastTick = 50;

// Sizing the label to its text in the given font before placing it lets later steps read its true
// height. The translucent background lets the frame show through.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int leftTwips,
                 int topTwips) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->adjustSize();
    label->move(px(leftTwips), px(topTwips));
    return label;
}

// Only the major and minor parts are shown: "2.7.1" gives "Ver:2.7", and a missing part reads as
// 0.
QString versionText() {
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return frmSplash::tr("Ver:%1.%2").arg(version.majorVersion()).arg(version.minorVersion());
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
    loadResources();
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(applicationTitle());
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(px(7380), px(4245));
    // Closing the splash never ends the program: the main window follows it.
    setAttribute(Qt::WA_QuitOnClose, false);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(px(120), px(60), px(7080), px(4050));

    lblProductName =
        addLabel(Frame1, "lblProductName", applicationTitle(), splashFont(21.75, true), 900, 675);
    Label2 = addLabel(Frame1, "Label2", tr("Product ID:%1").arg(QLatin1StringView(kProductId)),
                      splashFont(8.25, false), 2940, 1200);
    Label3 = addLabel(Frame1, "Label3", versionText(), splashFont(8.25, false), 3360, 1440);

    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(tr("Product picture"));
    Picture1->setGeometry(px(1260), px(1665), px(4500), px(1320));
    Picture1->setScaledContents(true);
    const QPixmap picture(QString::fromLatin1(kProductPicture));
    if (!picture.isNull())
        Picture1->setPixmap(picture);

    Label1 = addLabel(Frame1, "Label1", QString::fromLatin1(kWebAddress), splashFont(9.75, true), 2100, 3120);
    QPalette link = Label1->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(link);

    lblWarning = addLabel(Frame1, "lblWarning",
                          tr("Velorim is a tool for club builders; always check a club on a scale "
                             "and an MOI meter before final assembly."),
                          splashFont(8.25, false), 2100, 3360);
    lblWarning->setWordWrap(true);
    // The warning wraps inside the frame, leaving px(240) on the right, and adjustSize then gives
    // it the height its wrapped lines need.
    lblWarning->setFixedWidth(Frame1->width() - lblWarning->x() - px(240));
    lblWarning->adjustSize();
    lblLicense = addLabel(Frame1, "lblLicense", tr("Free software under the MIT License."),
                          splashFont(8.25, false), 2100, 3360);
    // The licence line is first placed at the warning's top, then moved 2 pixels under the
    // warning's bottom, which is known only once the warning has wrapped.
    lblLicense->move(lblWarning->x(), lblWarning->y() + lblWarning->height() + 2);

    // A language whose letters stand taller (Japanese, Korean) or whose words run
    // longer moves each part down below the one above it, and the window grows to
    // hold them, rather than one running into the next.
    QWidget* const topToBottom[] = {lblProductName, Label2, Label3, Picture1, Label1, lblWarning, lblLicense};
    // geometry().bottom() is the last row inside a widget, so bottom()+1 is the first free row. A
    // part at y 80 that is 20 high has bottom 99, so the next part must start at 100 or lower.
    // Parts only ever move down, in the array's top-to-bottom order.
    for (std::size_t i = 1; i < std::size(topToBottom); ++i) {
        QWidget* below = topToBottom[i];
        const int clear = topToBottom[i - 1]->geometry().bottom() + 1;
        if (below->y() < clear)
            below->move(below->x(), clear);
    }
    // The frame grows to hold the licence line plus 2 pixels, and the window to hold the frame
    // plus px(75). Neither shrinks below its designed size.
    const int frameHeight = std::max(Frame1->height(), lblLicense->geometry().bottom() + 1 + 2);
    Frame1->resize(Frame1->width(), frameHeight);
    setFixedSize(width(), std::max(height(), Frame1->geometry().bottom() + 1 + px(75)));

    const QPixmap pointer(QString::fromLatin1(kPointerPicture));
    // Without the pointer picture the plain arrow is used, and the picture's hot spot is its
    // top-left corner. The text labels keep the arrow, so the special pointer shows only where a
    // click does something.
    const QCursor cursor = pointer.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(pointer, 0, 0);
    for (QWidget* w :
         {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Label1)})
        w->setCursor(cursor);
    for (QLabel* label : {lblProductName, Label2, Label3, lblWarning, lblLicense})
        label->setCursor(Qt::ArrowCursor);
    // Every part's mouse presses reach eventFilter first, so a click on a label never falls
    // through to the frame beneath it.
    for (QWidget* w :
         {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Label1),
          static_cast<QWidget*>(lblProductName), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
          static_cast<QWidget*>(lblWarning), static_cast<QWidget*>(lblLicense)})
        w->installEventFilter(this);

    m_ticks = 0;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();

    // finished comes on accept and reject alike, so Form_Unload runs whichever way the dialog
    // closes.
    connect(this, &QDialog::finished, this, &frmSplash::Form_Unload);
}

void frmSplash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window is centred on its screen's available area, which leaves out task bars. With no
    // screen it stays where it is.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Window managers do not give a splash window the keyboard by themselves; ask
    // for it once the window is mapped, so that a key closes it at start-up.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
        setFocus(Qt::ActiveWindowFocusReason);
    });
}

void frmSplash::Timer1_Timer() {
    if (m_ticks >= kLastTick) {
        Timer1->stop();
        accept();
        return;
    }
    ++m_ticks;
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // A key that types something (letters, digits, Enter, Esc, ...) closes at once.
    if (!event->text().isEmpty()) {
        accept();
        return;
    }
    // A key with no text, such as Shift or an arrow, is passed on to the parent and does not close
    // the window.
    event->ignore();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Frame1 || watched == Picture1)
            accept();
        else if (watched == Label1)
            Label1_Click();
        // Clicks on the other labels do nothing, not even reach the frame.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSplash::Label1_Click() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebAddress)));
}

void frmSplash::Form_Unload() {
    Timer1->stop();
    Q_EMIT splashClosed();
}

} // namespace velorim::gui
