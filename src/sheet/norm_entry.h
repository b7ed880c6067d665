// sheet/norm_entry.h — what typing a norm number into NormNo of the project sheet does: the number
// in any printed form ("1-1-2", "1－001－002", seven digits) is looked up in the catalogue of the
// row's book (chosen by the row's tag, the code and the project kind) and fills name, unit and unit
// size; reserved rows and rows under a unit-price row refuse norms; a number the catalogue lacks is
// refused and the number before the edit put back. The step of the sheet's after-edit handler for
// that column; the pick list reaches it through the handler.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
namespace normdb {
enum class NormBookId : int;
}
}  // namespace core

namespace sheet {

// The refusals of norm entry (information icon, title "问题提示").
inline constexpr std::string_view kReservedRowRefusal = "本栏为软件保留项，不能改为细目";
inline constexpr std::string_view kUnderUnitPriceRowRefusal =
    "上一栏的项目设置为单价乘数量\r\n\r\n因此本栏不能为工程细目！";
inline constexpr std::string_view kUnknownNormRefusal =
    "请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。";

// The NormCode text of a number in the printed chapter-section-item form: two dashes ("-" or "－",
// in any mix; a dash in the first position does not count) give C × 1000000 + S × 1000 + N as
// number text; any other text comes back as it is.
std::string NormNumberFromPrintedForm(const std::string& text);

// The book a norm number is looked up in: the row's tag decides, an empty tag the project kind, and a
// code of 9020000 or more always the supplementary book. None for a tag that names no such book.
std::optional<core::normdb::NormBookId> NormBookForEntry(std::string_view tag, double code, int projectKind);

enum class NormEntryResult {
    Continue,  // the handler goes on (a found norm, or a refusal that put the old number back)
    Refused,   // a reserved row or a row under a unit-price row: the handler ends here
};

// The NormNo step of cell entry on row `row`, whose level numbers are all empty; NormNo holds the
// text just entered and app.Main().Editing.NormBeforeEdit the NormCode it held before.
NormEntryResult EnterNormNumber(core::QfroadApp& app, int row);

}  // namespace sheet
