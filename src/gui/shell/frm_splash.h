#pragma once
// The splash window: shown at start-up until the main window takes over, and as
// the About box. It closes after about five seconds, on a key or on a click on its
// background or picture.

#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

namespace velorim::gui {

inline constexpr const char* kProductId = "Q583916";
inline constexpr const char* kWebAddress = "https://velorim.example/";
inline constexpr const char* kProductPicture = ":/resources/product.png";
inline constexpr const char* kPointerPicture = ":/resources/pointer.png";

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // One tick of Timer1 (every 100 ms): the 51st closes the window.
    void Timer1_Timer();
    int tickCount() const { return m_ticks; }

Q_SIGNALS:
    // Emitted once when the window closes, however it was closed; at start-up the
    // program shows its main window then.
    void splashClosed();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Unload();
    void Label1_Click();

    qint16 m_ticks = 0;
    QFrame* Frame1 = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* lblLicense = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace velorim::gui
