#include "lettering.h"

#include <QFontDatabase>
#include <QStringList>

namespace pictures {

namespace {

const QString& letteringFamily() {
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicNeue-Bold.otf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qFatal("The embedded lettering font could not be loaded");
        }
        return families.front();
    }();
    return family;
}

} // namespace

QFont letteringFont(qreal pixelSize) {
    QFont font(letteringFamily());
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                               QFont::NoFontMerging));
    return font;
}

} // namespace pictures
