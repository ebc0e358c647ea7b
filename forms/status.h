#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

// What a run-time operation reports. Negative codes are failures; zero and
// positive codes are success, so callers test `failed()` and nothing else.
struct [[nodiscard]] Status {
    int code = 0;

    [[nodiscard]] constexpr bool failed() const { return code < 0; }
    static constexpr Status ok() { return {}; }
};

// Failure codes the run time itself produces.
inline constexpr Status kNotLoaded{-2};
inline constexpr Status kNoSuchControl{-3};
inline constexpr Status kNoInstance{-4};
inline constexpr Status kFloatingPointFault{-6};

// The one error of the program: raised by a failed call, never handled by
// program code, reported by the run time when it leaves a handler.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(Status status, std::string source, std::string operation);

    [[nodiscard]] Status status() const { return status_; }
    [[nodiscard]] const std::string& source() const { return source_; }
    [[nodiscard]] const std::string& operation() const { return operation_; }

private:
    Status status_;
    std::string source_;
    std::string operation_;
};

// Raises the run-time error for a failed operation. Does not return.
[[noreturn]] void raise(Status status, std::string_view source, std::string_view operation);

// Raises the run-time error unless the status reports success.
inline void check(Status status, std::string_view source, std::string_view operation) {
    if (status.failed()) {
        raise(status, source, operation);
    }
}

} // namespace forms
