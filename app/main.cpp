// The program: takes nothing from its command line.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velorim System"));
    QLabel placeholder(QStringLiteral("Velorim"));
    placeholder.setWindowTitle(QStringLiteral("Velorim"));
    placeholder.resize(696, 460);
    placeholder.show();
    return app.exec();
}
