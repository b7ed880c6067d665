// reports/resource_totals.h — the quantity totals tables 02 and 02-1 share: the resources of a
// block of project-sheet rows (with the factors of their headings and the norm base cost in entry
// 999), the labour and fuel of the machine shifts in a grid column, the other additional labour and
// the off-site transport loss. No Qt.
//
// One ResourceTotals lives for one table build: its quantities are the report window's
// ResourceQuantities for that build, and its machine compositions the build's one lookup
// (reports/machine_compositions.h), which reads each machine-shift table at most once.
#pragma once

#include <array>
#include <memory>

namespace ui {
class Grid;
}

namespace reports {

class frmdywj;
class MachineCompositions;

class ResourceTotals {
public:
    static constexpr int kLastCode = 1100;
    // Entry 999 of the quantities holds the block's norm base cost in yuan.
    static constexpr int kBaseCostCode = 999;

    explicit ResourceTotals(frmdywj& window);
    ~ResourceTotals();
    ResourceTotals(const ResourceTotals&) = delete;
    ResourceTotals& operator=(const ResourceTotals&) = delete;

    // ResourceQuantities, by ResourceCode 0 to 1100.
    const std::array<double, kLastCode + 1>& Quantities() const { return quantities_; }
    double Quantity(int code) const;
    void ClearQuantities() { quantities_.fill(0); }
    // The entry of a code to sum into (the code rounded to a whole one); outside 0 to 1100 a Failure.
    double& QuantityAt(double code);
    // The build's composition lookup.
    MachineCompositions& Compositions() { return *compositions_; }

    // A row below 1000000 sets the three factors (the heading rule of the calculation); a norm row
    // adds its record's pairs at qty / unit with the factor of each pair's code, its fee class
    // "9  构造物Ⅱ" labour to NightLabourBase, and its base price (or, under factors, the pairs at base
    // prices) to entry 999. The record is read up to the pair of code 999.
    void TotalSheetRow(int row);
    // Adds to the rows of codes 3 and 263 to 269 in column col of grid the labour and fuel of the
    // machine shifts (codes 400 to 997) the same column holds; a code without a row loses its sum.
    void BreakDownMachineShifts(ui::Grid& grid, int col);
    // 其他增工 of a labour quantity (工日), to two decimals.
    double OtherAdditionalLabour(double labour) const;

    struct Loss {
        double rate = 0;       // percent; 0: no loss applies
        double quantity = 0;   // the loss, to 3 decimals
        double totalWithLoss = 0;
    };
    // The off-site transport loss of codes 241 to 369 at the report window's rates.
    Loss TransportLoss(int code, double total) const;

private:
    frmdywj& window_;
    std::array<double, kLastCode + 1> quantities_{};
    std::unique_ptr<MachineCompositions> compositions_;
};

}  // namespace reports
