/*
 * Builds the run-time error's message from its status, source and operation, and throws it from
 * raise.
 */
#include "status.h"

namespace forms {

namespace {

std::string describe(Status status, const std::string& source, const std::string& operation) {
    std::string text = "Run-time error " + std::to_string(status.code) + ": " + operation;
    // With an empty source only the operation is named: code -2 and "Show" give "Run-time error
    // -2: Show failed".
    if (!source.empty()) {
        text += " of " + source;
    }
    text += " failed";
    return text;
}

} // namespace

// The base is built before the members, so describe reads source and operation before they are
// moved.
RuntimeError::RuntimeError(Status status, std::string source, std::string operation)
    : std::runtime_error(describe(status, source, operation))
    , status_(status)
    , source_(std::move(source))
    , operation_(std::move(operation)) {}

void raise(Status status, std::string_view source, std::string_view operation) {
    throw RuntimeError(status, std::string(source), std::string(operation));
}

} // namespace forms
