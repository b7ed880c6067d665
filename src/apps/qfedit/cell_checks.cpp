#include "apps/qfedit/cell_checks.h"

#include <cctype>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_state.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"

namespace qfedit {

namespace {

std::string RowPrefix(int row) { return "第" + std::to_string(row) + "行："; }

bool IsNameOrUnitColumn(int dataSet, int col) {
    if (IsNormBook(dataSet)) return col == kBookNameCol || col == kBookUnitCol;
    if (dataSet == MixSet) return col == 1;
    return col == 1 || col == 2;
}

// The highest code the readers of the set's file accept (0 when its codes are not limited here).
int CodeLimit(int dataSet) {
    if (dataSet == MixSet) return kLastMixCode;
    if (IsNormBook(dataSet)) return 0;
    return kLastResourceCode;
}

// Cells whose text is a whole line of the file, beginning with the record's code.
bool IsWholeLineColumn(int dataSet, int col) {
    if (IsNormBook(dataSet)) return false;
    return col == kListEditedCol || (IsMachineTable(dataSet) && col == 3);
}

std::optional<std::string> CodeRefusal(int dataSet, int row, double code) {
    const int limit = CodeLimit(dataSet);
    if (limit > 0 && (code < 0 || code > limit))
        return RowPrefix(row) + "代号必须在0到" + std::to_string(limit) + "之间。";
    return std::nullopt;
}

}  // namespace

bool IsNumberText(std::string_view text) {
    const std::string trimmed = base::text::Trim(text);
    std::size_t i = 0;
    const std::size_t n = trimmed.size();
    if (i < n && (trimmed[i] == '+' || trimmed[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(trimmed[i]))) ++i, ++digits;
    if (i < n && trimmed[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(trimmed[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
        ++i;
        if (i < n && (trimmed[i] == '+' || trimmed[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(trimmed[i]))) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == n;
}

std::optional<std::string> RecordFieldRefusal(std::string_view text) {
    if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos)
        return std::string("数据中不能有换行。");
    if (!base::TryEncodeCp936(text)) return std::string("数据中有数据文件不能保存的字符。");
    if (text.find(',') != std::string_view::npos || text.find("，") != std::string_view::npos)
        return std::string("数据中不能有逗号。");
    if (text.find("┊") != std::string_view::npos) return std::string("数据中不能有“┊”。");
    return std::nullopt;
}

std::optional<std::string> CellRefusal(int dataSet, int row, int col, std::string_view text) {
    if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos)
        return RowPrefix(row) + "数据中不能有换行。";
    if (!base::TryEncodeCp936(text)) return RowPrefix(row) + "数据中有数据文件不能保存的字符。";
    if (dataSet == ProvincialResourceSet && text.find("┊") != std::string_view::npos)
        return RowPrefix(row) + "各省工料机数据中不能有“┊”。";
    if (IsNameOrUnitColumn(dataSet, col) &&
        (text.find(',') != std::string_view::npos || text.find("，") != std::string_view::npos))
        return RowPrefix(row) + "名称和单位中不能有逗号。";
    const std::string trimmed = base::text::Trim(text);
    if (col == 0 && !trimmed.empty()) {
        // A province's name stands in the code column of the provincial sets.
        const bool provinceName = (dataSet == ProvincialBookSet || dataSet == ProvincialResourceSet) &&
                                  base::LenientNumber(trimmed) == 0 && !IsNumberText(trimmed);
        if (!provinceName) {
            if (!IsNumberText(trimmed)) return RowPrefix(row) + "代号必须是数字。";
            if (auto refusal = CodeRefusal(dataSet, row, base::LenientNumber(trimmed))) return refusal;
        }
    }
    if (IsWholeLineColumn(dataSet, col) && !trimmed.empty())
        if (auto refusal = CodeRefusal(dataSet, row, base::LenientNumber(trimmed))) return refusal;
    return std::nullopt;
}

}  // namespace qfedit
