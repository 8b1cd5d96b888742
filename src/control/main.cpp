// Program start: the main window of Nim games.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Nim games V1.1"));
    window.setFixedSize(860, 689);
    window.show();
    return app.exec();
}
