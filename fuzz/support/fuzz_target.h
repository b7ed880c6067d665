// fuzz/support/fuzz_target.h — the fuzz targets: one function per reader of outside input, fed the
// bytes of one file. A target registers itself by name; the libFuzzer programs run their one
// target, the replay test every target over its corpus.
//
//     QF_FUZZ_TARGET(norm_catalogue) {
//         qffuzz::Session session;
//         ...  // data: the input's bytes
//     }
//
// A finding is a crash, a sanitizer report, an exception other than base::Failure leaving the
// target, a file opened outside the program folder and the temporary folder, or a slow run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qffuzz {

using Bytes = std::span<const std::uint8_t>;
using TargetFunction = void (*)(Bytes data);

struct Target {
    const char* name;
    TargetFunction run;
};

// Adds a target to the process's list; returns true so that a static initialiser can call it.
bool RegisterTarget(const char* name, TargetFunction run);
const std::vector<Target>& Targets();

// Runs one input through a target with the stray-path check around it. The paths opened outside
// the allowed folders during the run are returned (empty: none).
std::vector<std::string> RunInput(const Target& target, Bytes data);

// The input's bytes as they stand, as a file would hold them.
inline std::string_view AsText(Bytes data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace qffuzz

#define QF_FUZZ_TARGET(name)                                                                    \
    static void QfFuzzTarget_##name(::qffuzz::Bytes data);                                      \
    [[maybe_unused]] static const bool qfFuzzRegistered_##name =                                \
        ::qffuzz::RegisterTarget(#name, &QfFuzzTarget_##name);                                  \
    static void QfFuzzTarget_##name(::qffuzz::Bytes data)
