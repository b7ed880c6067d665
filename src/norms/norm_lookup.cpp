/*
 * Fetches two kinds of records: a norm's record for the current row of the main sheet, and the
 * materials of a mix. LookUpNormRecord tries the records file of the row's book first and the copy
 * kept in the row second; on true the fields lie in the shared State().split, to be read before
 * another split overwrites them. LookUpMix cuts its line in buffers of its own and returns a
 * value, with an addition to some quantities for the norms IsCementSurchargeNorm accepts.
 */
#include "norms/norm_lookup.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/line_layout.h"
#include "core/norm_db/norm_books.h"
#include "core/norm_db/norm_record.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

using base::LenientNumber;

constexpr std::string_view kTitle = "问题提示";
constexpr std::string_view kNoNormMessage = "没有该定额号，请补充定额后再试试。";
// In a row's copy, a leading number above this is taken as a norm number and a smaller one as a
// resource code.
constexpr double kNormFloor = 1000000;

// The books these lookups read: the enterprise book has no records.
const core::normdb::NormBook* RecordBook(const std::string& tag) {
    const core::normdb::NormBook* book = core::normdb::BookByTag(tag);
    // An unknown tag and a book without records both give nullptr, so the caller needs one test
    // and one message.
    return book && !book->records.empty() ? book : nullptr;
}

std::string NoBookMessage(LookupMode mode, const std::string& tag, int row) {
    if (mode == LookupMode::Adjustment) return "没有本定额库[" + tag + "]，请检查定额库 " + std::to_string(row);
    return "没有本定额库" + tag + "，请检查定额库 " + std::to_string(row);
}

// The row's own copy of its record, with the row's norm number put in front where the copy holds
// only resource pairs; none when the copy is empty or reads 0, below 0 or exactly 1000000 at its start.
std::optional<std::string> RowCopy(LookupMode mode, const ui::Grid& sheet, int row) {
    const std::string t = base::text::Trim(sheet.Text(row, core::NormDataRecord));
    if (t.empty() || t == "|") return std::nullopt;
    const double lead = LenientNumber(t);
    if (lead <= 0 || lead == kNormFloor) return std::nullopt;
    // For norm 1001001 and a copy "3,2.5" this gives "1001001,3,2.5", so the norm number comes
    // first as in a full record.
    const std::string front = base::ShortNumber(LenientNumber(sheet.Text(row, core::NormNo))) + "," + t;
    // In this mode the row's AdjustState decides, not the size of the leading number: at 0 or
    // below the copy is used as it stands, above 0 the norm number is put in front.
    if (mode == LookupMode::Adjustment) return LenientNumber(sheet.Text(row, core::AdjustState)) <= 0 ? t : front;
    return lead > kNormFloor ? t : front;
}

}  // namespace

bool LookUpNormRecord(core::QfroadApp& app, LookupMode mode, double code) {
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    ui::UiServices& ui = app.Ui();
    const int row = sheet.Row();
    // Recorded before any check, so CurrentRow points at this row even when the lookup fails.
    state.identity.CurrentRow = row;
    const std::string tag = sheet.Text(row, core::NormLibrary);
    const core::normdb::NormBook* book = RecordBook(tag);
    if (!book) {
        ui.MsgBox(NoBookMessage(mode, tag, row), ui::MsgIcon::Information, ui::MsgButtons::OK, kTitle);
        return false;
    }
    core::SplitBuffers& split = state.split;
    try {
        const std::filesystem::path file = core::normdb::RecordsPath(app.ProgramFolder(), *book);
        if (std::filesystem::exists(file)) {
            // The fraction of the code is dropped for the search: 1001001.3 looks for norm
            // 1001001.
            const std::optional<std::string> line =
                core::normdb::FindNormRecordLine(file, static_cast<std::int32_t>(std::floor(code)));
            if (line) {
                split.SplitText[1] = *line;
                core::SplitFields200(split);
                return true;
            }
        } else {
            // A combination gives up silently when the file is missing, without trying the row's
            // copy. The other modes warn and then go on to the copy, as they do when the file
            // lacks the norm.
            if (mode == LookupMode::Combination) return false;
            ui.MsgBox(core::normdb::MissingDataFileMessage(file), ui::Warning, ui::MsgButtons::OK,
                      core::normdb::kMissingDataFileTitle);
        }
        const std::optional<std::string> copy = RowCopy(mode, sheet, row);
        if (!copy) {
            ui.MsgBox(kNoNormMessage, ui::MsgIcon::Information, ui::MsgButtons::OK, kTitle);
            return false;
        }
        split.SplitText[1] = *copy;
        core::SplitFields200(split);
        return true;
    } catch (const std::exception&) {
        // Only an adjustment reports a read error; in the other modes the caller learns of it from
        // the false result alone.
        if (mode == LookupMode::Adjustment)
            ui.MsgBox("在读取定额数据时出错，请再试试。", ui::MsgIcon::Information, ui::MsgButtons::OK, "信息提示");
        return false;
    }
}

bool IsCementSurchargeNorm(double normCode) {
    // Truncated so that a code with a fraction is judged by its whole norm: 4037005.2 falls in the
    // range of the single norm 4037005. Both ends of each range belong to it.
    const double c = std::trunc(normCode);
    const std::pair<double, double> ranges[] = {{3009005, 3009007}, {4037005, 4037005}, {4076001, 4076010},
                                                {4104006, 4104006}, {6001001, 6001002}, {6007001, 6008003},
                                                {6011001, 6011003}};
    for (const auto& [low, high] : ranges)
        if (c >= low && c <= high) return true;
    return false;
}

MixMaterials LookUpMix(const base::ProgramFolder& programFolder, std::int16_t mixCode, double normCode) {
    MixMaterials m;
    const bool surcharge = IsCementSurchargeNorm(normCode);
    // A standard exception does not leave this function; the result then holds whatever was filled
    // in before it, and an unknown mix code returns m as constructed.
    try {
        const std::filesystem::path file =
            core::normdb::SharedFilePath(programFolder, core::normdb::SharedFile::Mixes);
        core::SplitBuffers split;
        bool done = false;
        core::normdb::ForEachLine(file, [&](const std::string& line, int) {
            // The callback returns nothing and so cannot stop the reading; done makes it ignore
            // the lines after the first match.
            if (done || LenientNumber(line.substr(0, line.find(','))) != mixCode) return;
            done = true;
            split.SplitText[1] = line;
            core::SplitFields20(split);
            // Pair i sits in fields 2i + 1 and 2i + 2: the first in 3 and 4, the ninth in 19 and
            // 20. Results go to the same index i, so slot 0 is not written.
            for (int i = 1; i <= 9; ++i) {
                const std::string& codeField = split.SplitField(2 * i + 1);
                // A negative code ends the list, and the remaining slots keep their initial
                // values.
                if (LenientNumber(codeField) < 0) break;
                const auto code = base::ToInt16(std::trunc(LenientNumber(codeField)));
                double quantity = LenientNumber(split.SplitField(2 * i + 2));
                // For a surcharge norm, codes 240 to 246 get 25 more: a quantity of 300 becomes
                // 325, while other materials of the same mix stay unchanged.
                if (surcharge && code >= 240 && code <= 246) quantity += 25;
                m.codes[static_cast<std::size_t>(i)] = code;
                m.quantities[static_cast<std::size_t>(i)] = quantity;
            }
        });
    } catch (const std::exception&) {
    }
    return m;
}

}  // namespace norms
