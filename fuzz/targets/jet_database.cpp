// A Jet database through the converter's reader on libmdb (platform/jet). Variants 0 and 1: a WCOST
// project export (.lx, .lxb) chosen under 同望WCOST, converted and saved; 2 and 3: its unit prices
// (.dj) and fee rates (.fl) read into their grids; 4: the reader alone walking the tables of the
// Northwind database, every record's fields read. A damaged file may fail, never fault.
#include <filesystem>
#include <string>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/paths.h"
#include "platform/crypto/password_crypto.h"
#include "platform/jet/mdb_jet_engine.h"
#include "support/fuzz_files.h"
#include "support/scripted_ui.h"

namespace {

struct NorthwindTable {
    const char* name;
    const char* fields[4];
};

constexpr NorthwindTable kNorthwind[] = {
    {"Customers", {"CustomerID", "CompanyName", "Phone", "Fax"}},
    {"Employees", {"LastName", "BirthDate", "Notes", "Photo"}},
    {"Orders", {"OrderID", "OrderDate", "Freight", "ShipName"}},
    {"Products", {"ProductName", "UnitPrice", "Discontinued", "QuantityPerUnit"}},
};

void WalkNorthwind(const std::filesystem::path& file) {
    jet::MdbJetEngine engine;
    const auto db = engine.Open(file);
    for (const NorthwindTable& table : kNorthwind) {
        qffuzz::Refusable([&] {
            const auto t = db->OpenTable(table.name);
            (void)t->RecordCount();
            for (int record = 0; !t->AtEnd() && record < 2000; ++record) {
                for (const char* field : table.fields) qffuzz::Refusable([&] { (void)t->Field(field); });
                t->MoveNext();
            }
        });
    }
}

}  // namespace

QF_FUZZ_TARGET(jet_database) {
    static constexpr const char* kNames[] = {"项目.lx", "项目.lxb", "单价.dj", "费率.fl", "nwind.mdb"};
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 5);
    const std::filesystem::path input = qffuzz::WriteInput(kNames[picked.variant], picked.rest);
    if (picked.variant == 4) {
        qffuzz::Refusable([&] { WalkNorthwind(input); });
        return;
    }
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    crypto::OpenSslPasswordCrypto crypto;
    jet::MdbJetEngine jet;
    qfconvert::ConvertApp app(base::ProgramFolder(qffuzz::ProgramFolder()), ui, crypto, jet);
    app.EndProgram = [] {};
    qfconvert::frmsjzhq& w = app.Main();
    w.LoadForm();
    w.Option2.UserClicked();
    ui.QueueOpenFile(input);
    if (picked.variant >= 2) {
        (picked.variant == 2 ? w.Command2 : w.Command3).UserClicked();
        return;
    }
    w.Command1.UserClicked();
    if (!w.Command5.Enabled()) return;
    w.Command5.UserClicked();
    if (!w.Command7.Enabled()) return;  // the conversion failed
    const std::filesystem::path target = qffuzz::ScratchFolder() / "converted.ggy";
    std::filesystem::remove(target);
    w.Text4.SetText(base::NativePath(target));
    w.Command7.UserClicked();
}
