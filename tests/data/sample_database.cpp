/*
 * Loads the sample norm database once and answers lookups on it. The constructor reads the
 * resource, machine and mix files, then each book's catalogue and records, and last fills the base
 * price map from the resources, which must be loaded by then. Each read is guarded by an existence
 * test, so an absent file leaves its container empty. Price queries start from that map: for a
 * provincial norm the code is traced to its province block, and that province's own resources are
 * laid over a copy of the base prices.
 */
#include "sample_database.h"

#include "base/number.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace qfdata {

// The database is built on the first call and lives until the program ends, so references into it
// stay valid across tests.
const SampleDatabase& SampleDatabase::Get() {
    static const SampleDatabase database;
    return database;
}

// root_ is computed from copy_, which works because the class declares copy_ first and members are
// initialised in declaration order. Swapping the two declarations would read copy_ before it
// exists.
SampleDatabase::SampleDatabase() : root_(copy_.Path() / "sjwjb") {
    if (Has("dhsjz/dhmc.dpp"))
        resources = nd::ReadResourceFile(PathOf("dhsjz/dhmc.dpp"), nd::ResourceFileKind::Catalogue);
    if (Has("bchde/bcdecl.dpp"))
        supplementary = nd::ReadResourceFile(PathOf("bchde/bcdecl.dpp"), nd::ResourceFileKind::Supplementary);
    if (Has("dhsjz/jxtb.dpp")) standardMachines = nd::ReadMachineShiftTable(PathOf("dhsjz/jxtb.dpp"));
    if (Has("bchde/bcdejx.dpp")) supplementaryMachines = nd::ReadMachineShiftTable(PathOf("bchde/bcdejx.dpp"));
    if (Has("dhsjz/hntpb.dpp")) mixes = nd::ReadMixTable(PathOf("dhsjz/hntpb.dpp"));
    if (Has("gsbcdesj/gsbcglj.dpp"))
        provincialResources = nd::ReadProvincialResourceList(PathOf("gsbcdesj/gsbcglj.dpp"));

    for (const nd::NormBook& book : nd::kNormBooks) {
        // The book's id is the array index, so ids must stay below kNormBookCount. The book
        // pointer is set even when none of its files exist.
        BookData& data = books_[static_cast<std::size_t>(book.id)];
        data.book = &book;
        const std::string folder(book.folder);
        const std::string catalogue = folder + "/" + std::string(book.catalogue);
        if (Has(catalogue)) {
            data.hasCatalogue = true;
            data.catalogue = nd::ReadNormCatalogue(PathOf(catalogue), book.provinceBlocks);
        }
        const std::string records = folder + "/" + std::string(book.records);
        // An empty records name marks a book that has no records file.
        if (!book.records.empty() && Has(records)) {
            data.hasRecords = true;
            data.records = nd::ReadNormRecords(PathOf(records));
        }
    }

    // Supplementary entries are written second and so win: a code priced 10 in the first list and
    // 12 in the second ends at 12.
    for (const nd::ResourceEntry& entry : resources) basePrices_[entry.code] = entry.basePrice;
    for (const nd::ResourceEntry& entry : supplementary) basePrices_[entry.code] = entry.basePrice;
}

bool SampleDatabase::Has(std::string_view relative) const { return fs::is_regular_file(PathOf(relative)); }

fs::path SampleDatabase::PathOf(std::string_view relative) const {
    // Going through u8string makes the path read as UTF-8 whatever the platform's narrow encoding,
    // which the Chinese folder names need.
    return root_ / fs::path(std::u8string(relative.begin(), relative.end()));
}

std::string SampleDatabase::FirstMissing(std::initializer_list<std::string_view> relatives) const {
    for (std::string_view relative : relatives)
        if (!Has(relative)) return std::string(relative);
    return {};
}

PriceTable SampleDatabase::ProvincePrices(std::string_view province) const {
    // Works on a copy, so one province's prices never leak into the shared table. If the province
    // is not found, the base prices come back unchanged.
    PriceTable prices = basePrices_;
    if (const nd::ProvinceResources* own = provincialResources.Find(province))
        for (const nd::ProvincialResource& resource : own->resources) prices[resource.code] = resource.basePrice;
    return prices;
}

// Each block covers the catalogue lines from first up to but not including end. If a code stood in
// two blocks, the earlier block would be returned.
std::string SampleDatabase::ProvinceOfNorm(int code) const {
    const nd::NormCatalogue& catalogue = Book(nd::NormBookId::Provincial).catalogue;
    for (const nd::ProvinceBlock& block : catalogue.Provinces())
        for (std::size_t i = block.first; i < block.end; ++i)
            if (catalogue.lines[i].code == code) return block.name;
    return {};
}

PriceTable SampleDatabase::PricesForNorm(nd::NormBookId book, int code) const {
    if (book == nd::NormBookId::Provincial) return ProvincePrices(ProvinceOfNorm(code));
    return basePrices_;
}

// Halves go up, not away from zero: with n = 0, 2.5 gives 3 and -2.5 gives -2.
double RoundHalfUp(double x, int n) { return base::RoundHalfUp(x, n, 0.5); }

}  // namespace qfdata
