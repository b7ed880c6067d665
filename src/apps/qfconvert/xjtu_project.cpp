#include "apps/qfconvert/xjtu_project.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/field_splitters.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

namespace text = base::text;

constexpr double kFirstNorm = 1000000;
// Codes from here on are supplementary norms, which the catalogue does not hold.
constexpr double kFirstSupplementaryNorm = 9020000;
// The last row a text may fill.
constexpr int kLastXjtuRow = 32764;

bool IsNormCode(double v) { return v >= kFirstNorm && v < kFirstSupplementaryNorm; }

struct CatalogueNorm {
    std::string name;
    double unitSize = 0;
    std::string unit;
};

class XjtuConversion {
public:
    explicit XjtuConversion(ConvertApp& app)
        : app_(app), w_(app.Main()), sheet_(w_.ConversionSheet()), s_(app.Splitters()) {}

    void Run();
    // What a failure leaves: the rows written so far.
    void KeepRowsWritten() { sheet_.SetRows(next_); }

private:
    ConvertApp& app_;
    frmsjzhq& w_;
    ui::Grid& sheet_;
    FieldSplitters& s_;
    int next_ = 2;
    bool blankLayout_ = false;
    double keptFeeClass_ = 0;
    std::optional<std::map<double, CatalogueNorm>> catalogue_;

    const std::string& F(int k) const { return s_.SplitFields[static_cast<std::size_t>(k)]; }
    double N(int k) const { return base::LenientNumber(F(k)); }
    int NewRow();
    void ReadLine(int index, int last);
    void ItemFormA();
    void ItemFormB();
    void Norms(int from, double feeClass);
    const std::map<double, CatalogueNorm>& Catalogue();
    void CompleteNorms();
};

// An empty row after the rows written. The sheet grows by half its rows at a time and is cut
// to the rows written at the end, so that it is not grown row by row.
int XjtuConversion::NewRow() {
    if (next_ > kLastXjtuRow) throw base::Failure("more rows than the sheet holds");
    const int r = next_++;
    if (sheet_.Rows() < next_) sheet_.SetRows(std::min(std::max(next_, sheet_.Rows() * 3 / 2), kLastXjtuRow + 1));
    return r;
}

void XjtuConversion::ItemFormA() {
    const int r = NewRow();
    sheet_.SetTextMatrix(r, kColLevel2, text::Trim(F(1)));
    sheet_.SetTextMatrix(r, kColName, text::Trim(F(2)));
    sheet_.SetTextMatrix(r, kColUnit, text::Trim(F(3)));
    sheet_.SetTextMatrix(r, kColQuantity, base::ZeroPointNumber(N(4)));
    if (N(7) > 0) Norms(8, N(6));
}

void XjtuConversion::ItemFormB() {
    const int r = NewRow();
    sheet_.SetTextMatrix(r, kColLevel1, text::Trim(F(7)));
    sheet_.SetTextMatrix(r, kColName, text::Trim(F(3)));
    sheet_.SetTextMatrix(r, kColUnit, text::Trim(F(4)));
    sheet_.SetTextMatrix(r, kColQuantity, base::ZeroPointNumber(N(5)));
}

// The norms of a line from field from on: a code and its quantity; a further norm only behind a
// field that is exactly "0".
void XjtuConversion::Norms(int from, double feeClass) {
    const std::string feeText = base::ZeroPointNumber(feeClass);
    for (int k = from; k <= s_.SplitFieldCount && k < kSplitSlots; ++k) {
        if (k > from && F(k - 1) != "0") continue;
        const double code = N(k);
        if (!IsNormCode(code)) continue;
        const int r = NewRow();
        sheet_.SetTextMatrix(r, kColNormNo, base::ZeroPointNumber(code));
        sheet_.SetTextMatrix(r, kColQuantity, base::ZeroPointNumber(N(k + 1)));
        sheet_.SetTextMatrix(r, kColFeeClass, feeText);
    }
}

void XjtuConversion::ReadLine(int index, int last) {
    s_.SplitLine = w_.List1.List(index);
    if (blankLayout_) {
        s_.SplitFieldsByBlank();
    } else {
        s_.SplitCommaFields200();
        // The first line without a separator switches to the blank layout for good; an empty
        // line is no such line.
        if (s_.SplitFieldCount <= 2 && !s_.SplitLine.empty()) {
            blankLayout_ = true;
            s_.SplitFieldsByBlank();
        }
    }
    if (!blankLayout_) {
        ConvertedProperties& p = app_.State().Properties;
        if (index == 0) {
            p.ProjectName = F(1);
            p.CompileScope = F(2);
            p.RouteLength = N(5);
        }
        if (index == last) {
            p.EquipmentRate = N(6);
            p.PlannedProfitRate = N(7);
            p.CompositeTaxRate = N(8);
        }
    }
    if (index == 0 || index == last) return;
    const double first = N(1);
    if (!blankLayout_) {
        if (first > 0 && first < kFirstNorm) {
            if (text::Trim(F(2)) == text::Trim(base::SpacedNumber(N(2)))) {
                ItemFormB();
            } else {
                ItemFormA();
            }
        } else if (first >= kFirstNorm) {
            Norms(1, N(6));
        }
        return;
    }
    if (first > 0 && first < kFirstNorm && !F(2).empty()) {
        const int r = NewRow();
        sheet_.SetTextMatrix(r, kColLevel2, text::Trim(F(1)));
        sheet_.SetTextMatrix(r, kColQuantity, base::ZeroPointNumber(N(2)));
        const double feeClass = N(4);
        keptFeeClass_ = feeClass > 0 && feeClass < 13 ? std::nearbyint(feeClass) : 0;
    } else if (first >= kFirstNorm) {
        Norms(1, keptFeeClass_);
    }
}

// The budget norm catalogue, read once: per code its first line.
const std::map<double, CatalogueNorm>& XjtuConversion::Catalogue() {
    if (catalogue_) return *catalogue_;
    const std::filesystem::path file = app_.ProgramFolder().NormDatabase() / "dhsjz" / "debhmc.dpp";
    std::map<double, CatalogueNorm> norms;
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line)) {
        s_.SplitLine = line;
        s_.SplitFields5();
        norms.emplace(base::LenientNumber(line), CatalogueNorm{text::Trim(F(2)), N(3), text::Trim(F(4))});
    }
    catalogue_ = std::move(norms);
    return *catalogue_;
}

void XjtuConversion::CompleteNorms() {
    for (int r = 1; r < sheet_.Rows(); ++r) {
        const double code = base::LenientNumber(sheet_.TextMatrix(r, kColNormNo));
        if (!IsNormCode(code)) continue;
        const auto& catalogue = Catalogue();
        if (const auto found = catalogue.find(code); found != catalogue.end()) {
            const CatalogueNorm& norm = found->second;
            sheet_.SetTextMatrix(r, kColName, norm.name);
            sheet_.SetTextMatrix(r, kColUnit, norm.unit);
            sheet_.SetTextMatrix(r, kColQuantity,
                                 base::ZeroPointNumber(base::LenientNumber(sheet_.TextMatrix(r, kColQuantity)) * norm.unitSize));
            sheet_.SetTextMatrix(r, kColNormUnitSize, base::ZeroPointNumber(norm.unitSize));
        }
        const double feeClass = base::LenientNumber(sheet_.TextMatrix(r, kColFeeClass));
        if (feeClass > 12) {
            sheet_.SetTextMatrix(r, kColFeeClass, "");
        } else if (feeClass > 0 && !FeeClassText(feeClass, FeeClassSpelling::Xjtu).empty()) {
            sheet_.SetTextMatrix(r, kColFeeClass, FeeClassText(feeClass, FeeClassSpelling::Xjtu));
        }
    }
}

void XjtuConversion::Run() {
    sheet_.SetTextMatrix(1, kColName, "第一部分  建筑安装工程费");
    sheet_.SetTextMatrix(1, kColUnit, "公路公里");
    const int last = w_.List1.ListCount() - 1;
    for (int i = 0; i <= last; ++i) ReadLine(i, last);
    // Without a row of the text, the part row goes too.
    if (next_ == 2) {
        sheet_.SetRows(1);
        return;
    }
    sheet_.SetRows(next_);
    CompleteNorms();
    NumberConvertedRows(sheet_);
}

}  // namespace

void ConvertXjtuProject(ConvertApp& app) {
    XjtuConversion conversion(app);
    try {
        conversion.Run();
    } catch (const std::exception& failure) {
        conversion.KeepRowsWritten();
        app.Ui().LogFailure(kProjectConvertFailed, failure.what());
        app.Ui().Warn(kProjectConvertFailed, ui::kTitleProblem);
        app.Main().Command7.SetEnabled(false);
        app.State().Result.reset();
        return;
    }
    app.Ui().Inform(kProjectConverted);
}

}  // namespace qfconvert
