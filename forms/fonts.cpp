#include "fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace forms {

namespace {

struct EmbeddedFamilies {
    QString sans;
    QString sansBold;
};

QString familyOf(const char* resource) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(resource));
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
