#include "sheet/fill_down.h"

#include <cstdint>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_looks.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kFillFailed = "在向下等差填充时出错，请再试试。";
constexpr double kLargestStep = 32767;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The character of a code page 936 code (one byte below 256, else lead and trail byte), when the
// code is a character the cell may hold.
std::optional<std::string> CharacterOfCode(long code) {
    if (code < 0 || code > 0xFFFF) return std::nullopt;
    if (code < 0x20 || code == 0x7F || code == '|') return std::nullopt;
    std::string bytes;
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    std::string character = base::DecodeCp936(bytes);
    // A code that is no character decodes to "?" (or to more than one character) and does not
    // come back to the same bytes.
    if (base::text::Len(character) != 1 || base::TryEncodeCp936(character) != bytes) return std::nullopt;
    return character;
}

// The colour and alignment of the deepest filled level, each level overriding the one before.
// Whether row i ends the fill of column col.
bool StopsFill(const ui::Grid& sheet, int row, int col) {
    if (col <= Level3No) {
        for (int level : {Level1No, Level2No, Level3No})
            if (!base::text::Trim(sheet.Text(row, level)).empty()) return true;
        return base::LenientNumber(sheet.Text(row, NormNo)) != 0 || RowIdOf(sheet, row) <= 50;
    }
    return !base::text::Trim(sheet.Text(row, col)).empty();
}

}  // namespace

std::optional<std::string> FillDownText(std::string_view s, int k) {
    if (s.empty()) return std::nullopt;
    if (IsDigit(s.back())) {
        std::size_t start = s.size();
        while (start > 0 && IsDigit(s[start - 1])) --start;
        const double n = base::LenientNumber(s.substr(start));
        if (n > kLargestStep || n + k > kLargestStep) return std::nullopt;
        return std::string(s.substr(0, start)) + std::to_string(static_cast<long>(n) + k);
    }
    const int length = base::text::Len(s);
    const std::string last = base::text::Right(s, 1);
    const std::optional<std::string> bytes = base::TryEncodeCp936(last);
    if (!bytes || bytes->empty()) return std::nullopt;
    long code = 0;
    for (unsigned char byte : *bytes) code = code * 256 + byte;
    const std::optional<std::string> next = CharacterOfCode(code + k);
    if (!next) return std::nullopt;
    return base::text::Left(s, length - 1) + *next;
}

void menuxxdctc_Click(QfroadApp& app) {
    ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    ui::trap(app.Ui(), kFillFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const int r = sheet.Row();
        const int c = sheet.Col();
        if (c == NormNo || c > Quantity || c < Level1No) return;
        const std::string s = base::text::Trim(sheet.Text(r, c));
        if (s.empty()) throw base::Failure("fill down from an empty cell");
        // The mode is chosen before the first row: a number beyond 16 bits fails even when no row
        // is filled.
        if (!FillDownText(s, 0)) throw base::Failure("fill down cannot continue " + s);
        ui::GridBatch batch(sheet);
        for (int i = r + 1; i < sheet.Rows(); ++i) {
            if (StopsFill(sheet, i, c)) break;
            const std::optional<std::string> text = FillDownText(s, i - r);
            if (!text) throw base::Failure("fill down has no text for step " + std::to_string(i - r) + " of " + s);
            sheet.SetText(i, c, *text);
            state.identity.ProjectModified = 1;
            ApplyLevelLook(state, sheet, i);
        }
        state.identity.ProjectModified = 1;
    });
}

void BindFillDown(QfroadApp& app) {
    app.Commands().Bind(Command::menuxxdctc_Click, [&app] { menuxxdctc_Click(app); });
}

}  // namespace sheet
