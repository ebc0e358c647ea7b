/*
 * Draws the next number from the never-seeded engine, scaled into [0, 1).
 */
#include "random_source.h"

namespace forms {

float PinnedRandomSource::next() {
    return unitFloatFrom32Bits(engine_());
}

} // namespace forms
