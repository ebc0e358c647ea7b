#include "chart_mask.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pictures {

QImage coverageMask(const QList<QPainterPath>& outlines, const QRect& box) {
    // Drawn white on black in 32 bits, which the painter fills fastest,
    // then one channel kept.
    QImage drawn(box.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-box.topLeft());
        // One outline at a time: the painter fills many small outlines far
        // faster than one as wide as a line of text.
        for (const QPainterPath& outline : outlines) {
            painter.fillPath(outline, Qt::white);
        }
    }
    QImage mask(box.size(), QImage::Format_Alpha8);
    for (int y = 0; y < box.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        uchar* to = mask.scanLine(y);
        for (int x = 0; x < box.width(); ++x) {
            to[x] = uchar(qBlue(from[x]));
        }
    }
    return mask;
}

QImage grownMask(const QImage& coverage, qreal reach) {
    // A pixel at distance d from a covered pixel lies inside the grown shape
    // by about reach - d plus how far that pixel lies inside the edge, which
    // its coverage tells. Each covered pixel within reach + 1 gives one such
    // bound; the grown coverage is the largest of them.
    struct Neighbour {
        int dx;
        int dy;
        std::array<uchar, 256> bound; // by the covered pixel's coverage
    };
    std::vector<Neighbour> neighbours;
    const int span = int(std::ceil(reach + 1));
    for (int dy = -span; dy <= span; ++dy) {
        for (int dx = -span; dx <= span; ++dx) {
            const qreal distance = std::hypot(qreal(dx), qreal(dy));
            if (distance >= reach + 1) {
                continue;
            }
            Neighbour& n = neighbours.emplace_back(Neighbour{dx, dy, {}});
            const int gain = int(std::lround((reach - distance) * 255));
            for (int covered = 1; covered < 256; ++covered) {
                n.bound[covered] = uchar(std::clamp(covered + gain, 0, 255));
            }
        }
    }

    // Most of the box lies clear of the letters, so the work goes out from
    // the covered pixels only.
    const int width = coverage.width();
    const int height = coverage.height();
    QImage grown(coverage.size(), QImage::Format_Alpha8);
    grown.fill(0);
    uchar* const grownBits = grown.bits();
    const qsizetype stride = grown.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const uchar* row = coverage.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const uchar covered = row[x];
            if (covered == 0) {
                continue;
            }
            for (const Neighbour& n : neighbours) {
                const int toX = x + n.dx;
                const int toY = y + n.dy;
                if (toX < 0 || toX >= width || toY < 0 || toY >= height) {
                    continue;
                }
                uchar& to = grownBits[toY * stride + toX];
                to = std::max(to, n.bound[covered]);
            }
        }
    }
    return grown;
}

namespace {

int mix(int from, int to, int amount) {
    return from + ((to - from) * amount + 127) / 255;
}

QRgb mix(QRgb from, QRgb to, int amount) {
    return qRgb(mix(qRed(from), qRed(to), amount), mix(qGreen(from), qGreen(to), amount),
                mix(qBlue(from), qBlue(to), amount));
}

} // namespace

void paintLettering(QImage& picture, const QRect& box, const QImage& edge, const QImage& letters,
                    const std::function<QRgb(int row)>& edgeColor) {
    const QRect area = box & picture.rect();
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb tint = edgeColor(y);
        const uchar* edgeRow = edge.constScanLine(y - box.top());
        const uchar* letterRow = letters.constScanLine(y - box.top());
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int at = x - box.left();
            if (edgeRow[at] != 0) {
                row[x] = mix(mix(row[x], tint, edgeRow[at]), white, letterRow[at]);
            }
        }
    }
}

} // namespace pictures
