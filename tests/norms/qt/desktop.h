// tests/norms/qt/desktop.h — the one desktop application of the norm windows' screen tests, made on
// first use and ended after the last test, whichever test files run.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/application.h"

namespace normsqt {

inline std::unique_ptr<qtui::QtApplication>& DesktopInstance() {
    static std::unique_ptr<qtui::QtApplication> desktop;
    return desktop;
}

class QtEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { DesktopInstance().reset(); }
};
inline ::testing::Environment* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

inline qtui::QtApplication& Desktop() {
    static int argc = 1;
    static char programName[] = "qf_norms_qt_tests";
    static char* argv[] = {programName, nullptr};
    std::unique_ptr<qtui::QtApplication>& desktop = DesktopInstance();
    if (!desktop) desktop = std::make_unique<qtui::QtApplication>(argc, argv, "qf_norms_qt_tests");
    return *desktop;
}

}  // namespace normsqt
