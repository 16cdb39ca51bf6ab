// What every fuzz target shares: its libFuzzer entry point and the check that stops it at a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Feeds one input to the code under test; returns 0. Any fault ends the process (a sanitizer report or
// an abort), which is how libFuzzer and the corpus replay notice it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace corridane {

// Ends the process with a message when a promise of the code under test does not hold for this input.
inline void Require(bool holds, const char* promise)
{
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace corridane
