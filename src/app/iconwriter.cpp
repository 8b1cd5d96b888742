// Build step: writes the program's icon as PNG files NxN.png, one per size given, into a folder.
#include "control/sprites.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: nimicons FOLDER SIZE...\n";
        return 2;
    }
    // The letters need Qt's fonts, and so an application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::cerr << "nimicons: cannot create " << argv[1] << '\n';
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::cerr << "nimicons: not an icon size: " << argv[i] << '\n';
            return 2;
        }
        const QString path = folder.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!gameIcon(size).save(path, "PNG")) {
            std::cerr << "nimicons: cannot write " << path.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
