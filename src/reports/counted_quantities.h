// reports/counted_quantities.h — Subgljtj, the resources of one norm row under the three factors in
// force: what the resource cost summary 附23 adds up row by row and the unit-price analyses count
// per item. No Qt.
//
//   record  [norm code,] code,q, code,q, ... 999,base price, mix pairs..., -1
//   labour 1..9 × LabourFactor, materials 10..399 × MaterialFactor, machines 400..998 × MachineFactor,
//   each Quantity × q / NormUnitSize; 999: the row's base-price amount, or under factors the
//   factored resources at base prices, to 0.01
#pragma once

#include <array>
#include <vector>

namespace core {
class QfroadApp;
}

namespace reports {

// CountedQuantities: by ResourceCode 0 to 1100 (1 to 1100 used), with the codes the last count
// gave a quantity, so that a caller adding a row's quantities up need not walk all 1100.
class CountedQuantities {
public:
    double operator[](int code) const { return quantities_[static_cast<std::size_t>(code)]; }
    // The codes of the last count, each once, in the order of their first pair (999 included).
    const std::vector<int>& Counted() const { return counted_; }
    // What a count does: every entry back to 0, and a quantity added to the entry of a code.
    void Clear();
    void Add(int code, double quantity);

private:
    std::array<double, 1101> quantities_{};
    std::vector<int> counted_;
};

// Counts the ProjectSheet row countedRow into counted: 1 to 1100 set to 0, then the pairs of its
// NormDataRecord from field 2 (field 1 when its AdjustState reads above 0) up to field 200 or the
// pair of code 999, nothing when its NormUnitSize reads 0. A failure shows "在对分项工料机数量统计时
// 出错，请再试试。" (information icon, "信息提示") and returns with what was counted so far.
void Subgljtj(core::QfroadApp& app, int countedRow, CountedQuantities& counted);

}  // namespace reports
