// The libFuzzer entry of a fuzz program: its one registered target, with the stray-path check. A
// finding stops the run with the input saved by libFuzzer.
#include <cstdio>
#include <cstdlib>

#include "support/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& targets = qffuzz::Targets();
    if (targets.size() != 1) {
        std::fprintf(stderr, "a fuzz program needs exactly one target, it has %zu\n", targets.size());
        std::abort();
    }
    const std::vector<std::string> stray = qffuzz::RunInput(targets.front(), {data, size});
    for (const std::string& path : stray) std::fprintf(stderr, "opened outside the allowed folders: %s\n", path.c_str());
    if (!stray.empty()) std::abort();
    return 0;
}
