// The yardstick of the start-up benchmark: the least a Qt Widgets program does
// before its first window shows (an application and one label).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Velorim"));
    label.show();
    return app.exec();
}
