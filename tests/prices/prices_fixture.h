// tests/prices/prices_fixture.h — the unit-price window on a new budget with the sample norm
// database's resource catalogue loaded, as the main window's load leaves it. Helpers mark resources
// as used and put machine rows into the machine grid with the cells a test names.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "prices/bind_unit_prices.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace pricestest {

class UnitPrices : public qftest::AppFixture {
protected:
    UnitPrices() : UnitPrices(nullptr) {}
    // The app checks passwords with crypto (see qftest::AppFixture).
    explicit UnitPrices(core::PasswordCrypto* crypto) : AppFixture(crypto, nullptr) {
        core::Drglj(state, app.ProgramFolder(), ui);
        NewProject(core::Budget);
    }

    prices::frmysdj& window = prices::BindUnitPrices(app);
    ui::Grid& g1 = window.VSFlexGrid1;
    ui::Grid& g2 = window.VSFlexGrid2;
    ui::Grid& g3 = window.VSFlexGrid3;

    void Use(std::initializer_list<int> codes) {
        for (int code : codes) state.catalogue.ResourceUsed(code) = static_cast<std::int16_t>(code);
    }

    // The window's load, as its openers show it (the grids laid out, Subgljsx run).
    void Load() {
        window.LoadForm();
        ASSERT_TRUE(window.Loaded());
    }

    // A machine row of the machine grid at row (2 on), with the cells given as (column, text).
    void MachineRow(int row, int code, std::initializer_list<std::pair<int, std::string>> cells) {
        if (g2.Rows() <= row + 1) g2.SetRows(row + 2);
        g2.SetText(row, prices::MachineSerial, std::to_string(row - 1));
        g2.SetText(row, prices::MachineCode, std::to_string(code));
        for (const auto& [col, text] : cells) g2.SetText(row, col, text);
    }

    std::string M(int row, int col) const { return g2.Text(row, col); }
};

}  // namespace pricestest
