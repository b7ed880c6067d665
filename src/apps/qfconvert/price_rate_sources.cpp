/*
 * Fills the converter's price and rate grids from a file the user picks, and settles before a
 * conversion whether their contents belong to it. A pick goes through the dialog and the path box
 * to ReadInto, which runs one of four readers, two on Jet tables and two on text lines. The
 * readers write straight into the grid and report trouble by throwing. PricesFor and RatesFor in
 * the shared state say whom each grid is for: a successful reading marks it for the coming
 * conversion, and KeepPricesAndRatesChosenForConversion then ties it to a source project choice or
 * empties it.
 */
#include "apps/qfconvert/price_rate_sources.h"

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "ui/grid.h"
#include "ui/jet_database.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

// The last resource code a price belongs to.
constexpr double kLastResourceCode = 999;
// The rate lines of an XJTU rate text, counted from 1.
constexpr int kFirstXjtuRateLine = 14;
constexpr int kLastXjtuRateLine = 25;

// The fields of List_FL by ConversionRates column.
constexpr std::array<const char*, kRateColumns> kRateFields{
    "Value11", "Value12", "Value13", "Value14", "Value15", "Value16", "Value17", "ZJFL", "Value21",
    "Value22", "Value23", "Value24", "Value25", "Value26", "XCFL", "Value31", "Value32", "JJFL",
};

// A grid's cells and row count, put back when a source fails.
class GridSnapshot {
public:
    explicit GridSnapshot(ui::Grid& grid) : grid_(grid), rows_(grid.Rows()) {
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < grid.Cols(); ++c) cells_.push_back(grid.TextMatrix(r, c));
    }
    void Restore() {
        // The row count goes back first, since a reader may have left fewer rows than the saved
        // cells need. The cells lie row by row, so the columns must be as many as when they were
        // saved.
        grid_.SetRows(rows_);
        std::size_t i = 0;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < grid_.Cols(); ++c) grid_.SetTextMatrix(r, c, cells_[i++]);
    }

private:
    ui::Grid& grid_;
    int rows_;
    std::vector<std::string> cells_;
};

double NumberField(const ui::JetTable& table, const char* name) {
    const std::optional<std::string> value = table.Field(name);
    // A field without a value ends the whole reading instead of counting as 0, which would pass
    // for a real price or rate.
    if (!value) throw base::Failure(std::string("field ") + name + " holds no value");
    return base::LenientNumber(*value);
}

std::optional<std::filesystem::path> Pick(frmsjzhq& w, ui::UiServices& ui, std::string_view filter, bool freshName) {
    w.DialogFilter = std::string(filter);
    // The remembered name is shared with the old project dialog. Once cleared here it stays empty
    // if the user cancels.
    if (freshName) w.DialogFileName.clear();
    ui::FileDialogOptions options;
    options.filter = w.DialogFilter;
    options.fileName = w.DialogFileName;
    std::optional<std::filesystem::path> chosen = ui.OpenFileDialog(options);
    if (chosen) w.DialogFileName = base::NativePath(*chosen);
    return chosen;
}

void ReadWcostPrices(ConvertApp& app, const std::filesystem::path& file) {
    ui::Grid& prices = app.Main().ConversionPrices();
    {
        // The table is declared after its database and so is destroyed before it; both are gone
        // before the rows are sorted.
        const std::unique_ptr<ui::JetDatabase> db = app.Jet().Open(file);
        const std::unique_ptr<ui::JetTable> table = db->OpenTable("List_DJ");
        if (table->RecordCount() > 0) {
            int b = 0;
            for (table->MoveFirst(); !table->AtEnd(); table->MoveNext()) {
                const std::int16_t code = base::ToInt16(NumberField(*table, "Code"));
                // Passed over before b is raised, so a skipped record leaves no gap: codes 5,
                // 1200, 7 fill rows 1 and 2. Its price is not read either, so a missing one there
                // does no harm.
                if (code <= 0 || code > kLastResourceCode) continue;
                const double price = NumberField(*table, "Value");
                ++b;
                // The head row, b prices and one spare row. The first price sets three rows, which
                // cuts off a longer list left from an earlier reading.
                prices.SetRows(b + 2);
                prices.SetTextMatrix(b, 0, base::ZeroPointNumber(b));
                prices.SetTextMatrix(b, 1, base::ZeroPointNumber(code));
                prices.SetTextMatrix(b, 2, base::ZeroPointNumber(price));
            }
        }
    }
    // Drops the spare row so that it is not sorted among the prices: three prices leave five rows,
    // four after this, and rows 1 to 3 are sorted by code, then by price.
    if (prices.Rows() > 1) prices.SetRows(prices.Rows() - 1);
    if (prices.Rows() > 2)
        prices.SortRows(1, prices.Rows() - 1, {{1, ui::SortOrder::GenericAscending}, {2, ui::SortOrder::GenericAscending}});
}

void ReadXjtuPrices(ConvertApp& app, const std::filesystem::path& file) {
    ui::Grid& prices = app.Main().ConversionPrices();
    FieldSplitters& s = app.Splitters();
    base::TextReader reader(file);
    std::string line;
    int a = 0;
    while (reader.ReadLine(line)) {
        s.SplitLine = line;
        s.SplitFields5();
        const double code = base::LenientNumber(s.SplitFields[1]);
        const double price = base::LenientNumber(s.SplitFields[2]);
        // Unlike the table reader, this one also drops prices of zero or less, so lines that yield
        // no positive code and price are passed over. The rest keep the order of the file.
        if (code <= 0 || code > kLastResourceCode || price <= 0) continue;
        ++a;
        prices.SetRows(a + 2);
        prices.SetTextMatrix(a, 0, base::ZeroPointNumber(a));
        prices.SetTextMatrix(a, 1, base::ZeroPointNumber(code));
        prices.SetTextMatrix(a, 2, base::ZeroPointNumber(price));
    }
}

void ReadWcostRates(ConvertApp& app, const std::filesystem::path& file) {
    ui::Grid& rates = app.Main().ConversionRates();
    const std::unique_ptr<ui::JetDatabase> db = app.Jet().Open(file);
    const std::unique_ptr<ui::JetTable> table = db->OpenTable("List_FL");
    if (table->RecordCount() <= 0) return;
    int row = 1;
    // Row 0 is the head, so the first record goes to row 1; records beyond the last fee class are
    // ignored.
    for (table->MoveFirst(); !table->AtEnd() && row <= kFeeClasses; table->MoveNext(), ++row)
        for (int col = 0; col < kRateColumns; ++col)
            rates.SetTextMatrix(row, col, base::ZeroPointNumber(NumberField(*table, kRateFields[static_cast<std::size_t>(col)])));
}

void ReadXjtuRates(ConvertApp& app, const std::filesystem::path& file) {
    ui::Grid& rates = app.Main().ConversionRates();
    FieldSplitters& s = app.Splitters();
    base::TextReader reader(file);
    std::string line;
    for (int n = 1; n <= kLastXjtuRateLine + 1 && reader.ReadLine(line); ++n) {
        if (n < kFirstXjtuRateLine || n > kLastXjtuRateLine) continue;
        s.SplitLine = line;
        s.SplitFieldsByDoubleBlank();
        // Slot 0 stays unused so that the indices match the splitter's fields, which count from 1.
        std::array<double, 16> f{};
        for (int k = 1; k <= 15; ++k) f[static_cast<std::size_t>(k)] = base::LenientNumber(s.SplitFields[static_cast<std::size_t>(k)]);
        const int row = n - kFirstXjtuRateLine + 1;
        auto put = [&](int col, double v) { rates.SetTextMatrix(row, col, base::ZeroPointNumber(v)); };
        double otherDirect = 0;
        for (int k = 1; k <= 7; ++k) {
            put(k - 1, f[static_cast<std::size_t>(k)]);
            otherDirect += f[static_cast<std::size_t>(k)];
        }
        // The text holds 15 rates and the grid 18 columns: the totals in columns 7, 14 and 17 are
        // summed here, where the table reader takes them from ZJFL, XCFL and JJFL. Each total
        // shifts what follows, so field 7 goes to column 6, field 8 to column 8 and field 14 to
        // column 15.
        put(7, otherDirect);
        double site = 0;
        for (int k = 8; k <= 13; ++k) {
            put(k, f[static_cast<std::size_t>(k)]);
            site += f[static_cast<std::size_t>(k)];
        }
        put(14, site);
        put(15, f[14]);
        put(16, f[15]);
        put(17, f[14] + f[15]);
    }
}

// Reads one source into its grid, which is then for the conversion to come; a failure puts the
// grid back as it was, leaves whom it is for, and says so.
template <typename Read>
void ReadInto(ConvertApp& app, ui::Grid& grid, int& gridFor, std::string_view failed, const std::filesystem::path& file,
              Read read) {
    // Taken before the try block, so that the handler can still reach it after a reader has thrown
    // halfway through its rows.
    GridSnapshot before(grid);
    try {
        // The readers grow the grid row by row: its view is told once at the end, not for each row.
        ui::GridBatch batch(grid);
        read(app, file);
    } catch (const std::exception& failure) {
        {
            // The batch of the try block has ended by the time the handler runs, so the restoring
            // needs its own. It closes before the warning is shown.
            ui::GridBatch batch(grid);
            before.Restore();
        }
        app.Ui().LogFailure(failed, failure.what());
        app.Ui().Warn(failed, ui::kTitleProblem);
        return;
    }
    gridFor = kForComingConversion;
}

// The prices as a fresh window has none: the head row and one empty row.
void EmptyPrices(ui::Grid& prices) {
    ui::GridBatch batch(prices);
    prices.SetRows(2);
    for (int col = 0; col < prices.Cols(); ++col) prices.SetTextMatrix(1, col, "");
}

// Every fee class's row kept, its rates emptied.
void EmptyRates(ui::Grid& rates) {
    // The row count must stay: both rate readers and the old project reading write to the fee
    // class rows without calling SetRows.
    ui::GridBatch batch(rates);
    for (int row = 1; row < rates.Rows(); ++row)
        for (int col = 0; col < rates.Cols(); ++col) rates.SetTextMatrix(row, col, "");
}

// The grid for the conversion of the source project choice: taken when chosen for the coming
// conversion, kept when it is the choice's already, else emptied with its path box.
void KeepIfChosenFor(int choice, int& gridFor, ui::Grid& grid, ui::TextBox& path, void (*empty)(ui::Grid&)) {
    // Claiming comes before the comparison, so freshly read data always passes it. Prices read and
    // then converted under choice 1 are kept for another conversion under 1; switching to choice 2
    // empties them and leaves them for nobody.
    if (gridFor == kForComingConversion) gridFor = choice;
    if (gridFor == choice) return;
    empty(grid);
    path.SetText("");
    gridFor = kForNobody;
}

}  // namespace

void ReadPriceSource(ConvertApp& app) {
    frmsjzhq& w = app.Main();
    // Every source kind other than Wcost gets the text reader, the all-files filter and a dialog
    // that opens with the last file name.
    const bool wcost = w.Source() == SourceKind::Wcost;
    const std::optional<std::filesystem::path> chosen = Pick(w, app.Ui(), wcost ? kPriceFilter : kAllFilesFilter, wcost);
    if (!chosen) return;
    w.Text2.SetText(base::NativePath(*chosen));
    ReadInto(app, w.ConversionPrices(), app.State().PricesFor, kPriceReadFailed, *chosen,
             wcost ? ReadWcostPrices : ReadXjtuPrices);
}

void ReadRateSource(ConvertApp& app) {
    frmsjzhq& w = app.Main();
    const bool wcost = w.Source() == SourceKind::Wcost;
    const std::optional<std::filesystem::path> chosen = Pick(w, app.Ui(), wcost ? kRateFilter : kAllFilesFilter, wcost);
    if (!chosen) return;
    w.Text3.SetText(base::NativePath(*chosen));
    ReadInto(app, w.ConversionRates(), app.State().RatesFor, kRateReadFailed, *chosen,
             wcost ? ReadWcostRates : ReadXjtuRates);
}

void KeepPricesAndRatesChosenForConversion(ConvertApp& app) {
    frmsjzhq& w = app.Main();
    ConverterState& state = app.State();
    // Prices and rates are judged apart, so one grid can be kept while the other is emptied.
    // SourceProjectChoice must already hold the choice being converted.
    KeepIfChosenFor(state.SourceProjectChoice, state.PricesFor, w.ConversionPrices(), w.Text2, EmptyPrices);
    KeepIfChosenFor(state.SourceProjectChoice, state.RatesFor, w.ConversionRates(), w.Text3, EmptyRates);
}

void DropPricesAndRates(ConvertApp& app) {
    frmsjzhq& w = app.Main();
    // The old project reading calls this with its own batches open on both grids, so the batches
    // inside these two calls are nested there.
    EmptyPrices(w.ConversionPrices());
    EmptyRates(w.ConversionRates());
    w.Text2.SetText("");
    w.Text3.SetText("");
    app.State().PricesFor = kForNobody;
    app.State().RatesFor = kForNobody;
}

}  // namespace qfconvert
