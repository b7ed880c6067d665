#include "apps/qfedit/frmsjchz.h"

#include <memory>
#include <string>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/failure.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfedit {

namespace {

// Only the blank U+0020 counts: a full-width blank or a tab is part of the text.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The grid's counters are 16-bit: a grid beyond them cannot be searched.
constexpr int kLargestCount = 32767;

}  // namespace

frmsjchz::frmsjchz(EditApp& app) : ui::Form("frmsjchz"), app_(app) {
    SetCaption("数据查找");
    MakeDialog();
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 4680, 1065);
    Label1.Move(120, 180, 1560, 255);
    Label1.SetCaption("请输入查找的数据");
    Text1.Move(1680, 135, 1200, 300);
    Command1.Move(2940, 120, 735, 330);
    Command1.SetCaption("开始");
    Command2.Move(3780, 120, 735, 330);
    Command2.SetCaption("取消");
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmsjchz::Form_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Escape) {
        keyAscii = 0;
        UnloadForm();
    }
}

void frmsjchz::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (!Text1.Text().empty()) {
            const std::string_view wanted = TrimBlanks(Text1.Text());
            ui::Grid& grid = app_.DataGrid();
            if (grid.Rows() > kLargestCount || grid.Cols() > kLargestCount)
                throw base::Failure("the data grid is beyond the search's counters");
            bool found = false;
            for (int c = 0; c < grid.Cols() && !found; ++c)
                for (int r = 1; r < grid.Rows() && !found; ++r)
                    if (TrimBlanks(grid.TextMatrix(r, c)) == wanted) {
                        grid.SetRow(r);
                        grid.SetCol(c);
                        found = true;
                    }
            if (!found) app_.Ui().Problem(kNothingFound);
        }
        UnloadForm();
    });
}

void frmsjchz::Command2_Click() { UnloadForm(); }

void ShowDataFind(EditApp& app) {
    auto form = std::make_unique<frmsjchz>(app);
    form->Text1.SetText("");
    app.Ui().ShowModal(*form, &app.Main());
}

}  // namespace qfedit
