// tests/data/sample_database.h — the sample norm database as the programs read it: the code page 936
// copy in the built program folder, through the norm database's readers and the real splitters.
// Loaded once per test program; a file that does not exist (yet) leaves its part empty.
#pragma once

#include "support/temp_folder.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/mix_table.h"
#include "core/norm_db/norm_books.h"
#include "core/norm_db/norm_catalogue.h"
#include "core/norm_db/norm_record.h"
#include "core/norm_db/provincial_resource_list.h"
#include "core/norm_db/resource_file.h"

namespace qfdata {

namespace nd = core::normdb;

struct BookData {
    const nd::NormBook* book = nullptr;
    bool hasCatalogue = false;
    bool hasRecords = false;
    nd::NormCatalogue catalogue;
    nd::NormRecordFile records;
};

using PriceTable = std::map<int, double>;

class SampleDatabase {
public:
    // The database of the built program folder (build target qf_program_data first).
    static const SampleDatabase& Get();

    const std::filesystem::path& Root() const { return root_; }  // .../sjwjb
    // Whether the file exists under sjwjb ("dhsjz/dhmc.dpp").
    bool Has(std::string_view relative) const;
    std::filesystem::path PathOf(std::string_view relative) const;
    // The first of the files that does not exist; empty when all do.
    std::string FirstMissing(std::initializer_list<std::string_view> relatives) const;

    std::vector<nd::ResourceEntry> resources;      // dhmc.dpp
    std::vector<nd::ResourceEntry> supplementary;  // bcdecl.dpp
    nd::MachineShiftTable standardMachines;        // jxtb.dpp
    nd::MachineShiftTable supplementaryMachines;   // bcdejx.dpp
    nd::MixTable mixes;                            // hntpb.dpp
    nd::ProvincialResourceList provincialResources;  // gsbcglj.dpp

    const BookData& Book(nd::NormBookId id) const { return books_[static_cast<std::size_t>(id)]; }
    const std::array<BookData, nd::kNormBookCount>& Books() const { return books_; }

    // Base prices by code: dhmc.dpp, overridden by bcdecl.dpp.
    const PriceTable& BasePrices() const { return basePrices_; }
    // The base prices a provincial norm counts with: those above and its province's own resources.
    PriceTable ProvincePrices(std::string_view province) const;
    // The province block of the provincial catalogue that lists the norm; empty when none.
    std::string ProvinceOfNorm(int code) const;
    // The prices a norm of the book counts with.
    PriceTable PricesForNorm(nd::NormBookId book, int code) const;

private:
    SampleDatabase();

    // The build's data as the build wrote it: a run of the program leaves its own files (recent
    // list, settings) in the program folder, which are no part of the shipped database.
    qftest::ProgramFolderCopy copy_;
    std::filesystem::path root_;
    std::array<BookData, nd::kNormBookCount> books_;
    PriceTable basePrices_;
};

// floor(x * 10^n + 0.5) / 10^n, the sample's rounding rule.
double RoundHalfUp(double x, int n);

}  // namespace qfdata
