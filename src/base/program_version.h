// base/program_version.h — the version of the system, one for all its programs, and its text as
// the about boxes show it.
#pragma once

#include <string>

namespace base {

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};
inline constexpr ProgramVersion kProgramVersion{1, 5, 0};

// "版本：V" with major, minor and revision as plain integers: 版本：V1.5.0.
inline std::string VersionText(const ProgramVersion& version = kProgramVersion) {
    return "版本：V" + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

}  // namespace base
