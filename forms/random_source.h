#pragma once

#include <random>

namespace forms {

// Where the run time's pseudo-random numbers come from.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // The next single-precision number of the sequence, 0 <= r < 1.
    virtual float next() = 0;
};

// The program's generator. It is never seeded, so every run starts from the
// same state and shows the same numbers. Both the engine's sequence and the
// conversion below are fixed by the language, so the numbers are the same
// with every compiler and standard library.
class PinnedRandomSource final : public RandomSource {
public:
    float next() override;

private:
    std::mt19937 engine_; // default-constructed: the standard's fixed seed
};

// The top 24 bits of a 32-bit draw as a float in [0, 1). Every result is a
// multiple of 2^-24, exactly representable in single precision.
constexpr float unitFloatFrom32Bits(std::uint_fast32_t bits) {
    return static_cast<float>((bits & 0xFFFFFFFFu) >> 8) * 0x1p-24F;
}

} // namespace forms
