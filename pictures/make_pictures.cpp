// Draws the program's pictures when it is built and writes each into a file
// of raw 32-bit pixels, row after row, that the program stores and shows as
// it is: drawing them at every start would cost tens of milliseconds.
//
//   quorlin_make_pictures DIRECTORY

#include "drawn_pictures.h"
#include "forms/application.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: quorlin_make_pictures DIRECTORY\n", stderr);
        return 2;
    }
    // The settings the program itself draws under.
    forms::prepareProcess();
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    const QDir directory(QString::fromLocal8Bit(argv[1]));
    for (const pictures::DrawnPicture& drawn : pictures::drawAllPictures()) {
        const QImage image = drawn.image.convertToFormat(QImage::Format_RGB32);
        QFile file(directory.filePath(QLatin1String(drawn.listed.name) + QStringLiteral(".rgb32")));
        bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (int y = 0; written && y < image.height(); ++y) {
            const auto row = qint64(image.width()) * 4;
            written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
        }
        if (!written) {
            std::fprintf(stderr, "quorlin_make_pictures: cannot write %s\n",
                         qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
