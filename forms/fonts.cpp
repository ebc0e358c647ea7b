#include "fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>

namespace forms {

namespace {

struct EmbeddedFamilies {
    QString sans;
    QString sansBold;
};

// The font file as it lies in the program's resources. Stored uncompressed,
// it is handed over where it is, and pages of it come into memory only as
// glyphs are read; reading it as a file would copy all of it (0.8 MB for the
// two faces) into memory of the program's own.
QByteArray resourceBytes(const char* resource) {
    const QResource file(QString::fromLatin1(resource));
    if (file.compressionAlgorithm() != QResource::NoCompression) {
        return file.uncompressedData();
    }
    return QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                   qsizetype(file.size()));
}

QString familyOf(const char* resource) {
    const int id = QFontDatabase::addApplicationFontFromData(resourceBytes(resource));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qFatal("The embedded font %s could not be loaded", resource);
    }
    return families.front();
}

const EmbeddedFamilies& families() {
    static const EmbeddedFamilies loaded{familyOf(":/fonts/LiberationSans-Regular.ttf"),
                                         familyOf(":/fonts/LiberationSans-Bold.ttf")};
    return loaded;
}

QFont fixedRendering(QFont font) {
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

} // namespace

void registerEmbeddedFonts() {
    (void)families();
}

QFont controlFont(const FontRecord& record) {
    const QString face = QString::fromUtf8(record.face.data(), qsizetype(record.face.size()));
    QFont font(face == QLatin1String("Arial") ? families().sansBold : face);
    font.setPixelSize(pixelSizeOf(record));
    font.setWeight(QFont::Weight(record.weight));
    font.setItalic(record.italic);
    font.setUnderline(record.underline);
    font.setStrikeOut(record.strikeout);
    return fixedRendering(font);
}

QFont menuFont() {
    QFont font(families().sans);
    font.setPixelSize(12);
    return fixedRendering(font);
}

} // namespace forms
