#include "main_form.h"

#include "forms/conversions.h"
#include "forms/label.h"
#include "forms/runtime.h"

#include <cfenv>
#include <string>

namespace board {

namespace {

constexpr int kCells = 27;
constexpr float kTen = 10.0F;
constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

} // namespace

// The n-th number drawn goes to Label(n + 1): the top row from the ones
// column leftward, then the middle row, then the bottom row.
void fillCommand(forms::Form& main) {
    forms::Runtime& runtime = main.runtime();
    for (int n = 1; n <= kCells; ++n) {
        const std::string name = "Label" + std::to_string(n + 1);
        forms::Label& cell = main.label(name);

        // Volatile keeps the draw, the product and the flag test in this
        // order: the compiler may not move the arithmetic past the test.
        const volatile float r = runtime.random();
        // Only this product's flags count, not ones left by other code.
        std::feclearexcept(FE_ALL_EXCEPT);
        const volatile double product = static_cast<double>(r) * static_cast<double>(kTen);
        if (std::fetestexcept(kFaults) != 0) {
            forms::raise(forms::kFloatingPointFault, "main." + name, "Multiply");
        }

        // The product is exact in double precision and is truncated as it
        // is, never rounded to single precision first.
        const auto digit = static_cast<float>(forms::truncateTowardZero(product));
        const QString text = forms::numberToText(digit);
        const forms::Status put = cell.setCaption(text);
        std::feclearexcept(FE_ALL_EXCEPT);
        forms::check(put, "main." + name, "Caption");
    }
}

} // namespace board
