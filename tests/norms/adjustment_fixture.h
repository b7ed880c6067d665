// tests/norms/adjustment_fixture.h — the norm adjustment dialog 定额调整 over the sample budget: the
// sample opened as the file tree opens it, its norm 2001001 碎石垫层 压实厚度20cm current, and the
// dialog run as the command table runs it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/commands.h"
#include "core/project_file.h"
#include "module_fixture.h"
#include "norms/frmdetz.h"
#include "support/app_fixture.h"

namespace normstest {

class AdjustmentApp : public ModuleApp {
protected:
    int row = 0;  // the sample's row 2001001 碎石垫层 压实厚度20cm: 1, 268, 322, 446, 450, 468, 670, 999

    void SetUp() override {
        ModuleApp::SetUp();
        norms::BindNormAdjustment(app, *numberSlots);
        state.identity.ProjectKind = core::Budget;
        sheet.SetCols(core::SheetColumnCount);
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")), core::ReadOutcome::Completed);
        row = FindNorm("2001001");
        state.identity.ProjectModified = 0;
        ui.ClearMessages();
    }
    // The first row of the norm, made current.
    int FindNorm(const std::string& normNo) {
        const int r = sheet.FindRow(normNo, 1, core::NormNo);
        EXPECT_GT(r, 0) << normNo;
        sheet.Select(r, core::RowName);
        return r;
    }

    // Opens the dialog as the command table does and runs script while it is shown; closes it with
    // 取消 when the script left it open.
    bool Open(const std::function<void(norms::frmdetz&)>& script) {
        bool shown = false;
        ui.OnModal("frmdetz", [&](ui::Form& form) {
            auto& w = static_cast<norms::frmdetz&>(form);
            shown = true;
            script(w);
            if (w.Visible()) w.Command2.UserClicked();
        });
        app.Commands().Run(core::Command::frmdetz);
        return shown;
    }
};

}  // namespace normstest
