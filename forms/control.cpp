/*
 * Turns a record's twip box into pixels, each field divided by 15.
 */
#include "control.h"

namespace forms {

QRect pixelBox(const Box& box) {
    return {toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height)};
}

} // namespace forms
