#include "picture_button.h"

#include "lettering.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// How far the dark outline reaches beyond the white stroke.
constexpr qreal kOutlineWidth = 1.5;

// The soft light edge: white veils, each reaching the given distance beyond
// the stroke; where they overlap near the stroke the white builds up, so it
// fades out over about 2 px but never reaches half white outside the stroke.
struct Veil {
    qreal reach;
    qreal opacity;
};
constexpr Veil kSoftLightVeils[] = {{2.0, 0.22}, {1.0, 0.3}};

int mix(int from, int to, int step, int steps) {
    return int(std::lround(from + double(to - from) * step / steps));
}

QRgb mix(QRgb from, QRgb to, int step, int steps) {
    return qRgb(mix(qRed(from), qRed(to), step, steps), mix(qGreen(from), qGreen(to), step, steps),
                mix(qBlue(from), qBlue(to), step, steps));
}

void fillRows(QImage& image, const std::vector<FillStop>& stops) {
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const FillStop& from = stops[i];
        const FillStop& to = stops[i + 1];
        for (int row = from.row; row <= to.row; ++row) {
            const QRgb color = mix(from.color, to.color, row - from.row, to.row - from.row);
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            std::fill(line, line + image.width(), color);
        }
    }
}

void drawFrame(QImage& image, QRgb color, Qt::Edges edges) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x) {
        if (edges & Qt::TopEdge) {
            image.setPixel(x, 0, color);
        }
        if (edges & Qt::BottomEdge) {
            image.setPixel(x, bottom, color);
        }
    }
    for (int y = 0; y <= bottom; ++y) {
        if (edges & Qt::LeftEdge) {
            image.setPixel(0, y, color);
        }
        if (edges & Qt::RightEdge) {
            image.setPixel(right, y, color);
        }
    }
}

// The lettering in picture pixels: capitals from the top of capitalTop to the
// bottom of baseline, each stretch in its columns.
QPainterPath letteringPath(const PictureButtonLook& look) {
    const qreal scale = (look.baseline + 1 - look.capitalTop) /
                        QFontMetricsF(letteringFont(kLayoutSize)).capHeight();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const LetteringStretch& stretch : look.lettering) {
        Lettering lettering = layOutLettering(stretch.text, 0, look.heights, scale);
        qreal left = (look.size.width() - lettering.ink.width() * scale) / 2;
        if (stretch.right > 0 && stretch.text.size() > 1) {
            // Spread or close up the letters evenly rather than stretch them,
            // so that the strokes keep one width all round.
            const qreal wanted = (stretch.right + 1 - stretch.left) / scale;
            const qreal spacing = (wanted - lettering.ink.width()) / qreal(stretch.text.size() - 1);
            lettering = layOutLettering(stretch.text, spacing, look.heights, scale);
            left = stretch.left;
        }
        QTransform transform;
        transform.translate(left, look.baseline + 1);
        transform.scale(scale, scale);
        transform.translate(-lettering.ink.left(), 0);
        path.addPath(joinedOutline(lettering.letters, transform));
    }
    return path;
}

void drawLettering(QImage& image, const PictureButtonLook& look) {
    const QPainterPath lettering = letteringPath(look);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (look.edge) {
    case LetteringEdge::DarkOutline:
        painter.strokePath(lettering, edgePen(QColor::fromRgb(look.outlineColor), kOutlineWidth));
        break;
    case LetteringEdge::SoftLight:
        // Each veil is stroked opaque on a layer of its own and laid on
        // translucent: an opaque pen takes the rasteriser's fast way, and the
        // veil comes out even where strokes cross.
        for (const Veil& veil : kSoftLightVeils) {
            QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            QPainter layerPainter(&layer);
            layerPainter.setRenderHint(QPainter::Antialiasing);
            layerPainter.strokePath(lettering, edgePen(Qt::white, veil.reach));
            layerPainter.end();
            painter.setOpacity(veil.opacity);
            painter.drawImage(0, 0, layer);
        }
        painter.setOpacity(1);
        break;
    }
    painter.fillPath(lettering, Qt::white);
}

} // namespace

QImage drawPictureButton(const PictureButtonLook& look) {
    QImage image(look.size, QImage::Format_RGB32);
    fillRows(image, look.fill);
    drawLettering(image, look);
    // The frame goes on last so that no edge of the lettering can spill on it.
    drawFrame(image, look.frameColor, look.frameEdges);
    return image;
}

} // namespace pictures
