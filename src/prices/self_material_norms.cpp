/*
 * Reads the norm catalogue and the norm data file line by line, taking the number a line starts
 * with as its code. Headings fill the tree, a section's code selects the lines for the list, and a
 * norm's code finds its record. ReadNormForTable leaves that record cut up in the shared split
 * buffers, where NormResourcePairs and NormLacksBudgetPrice read it, so no other line may be split
 * in between.
 */
#include "prices/self_material_norms.h"

#include <cmath>

#include "base/failure.h"
#include "base/number.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/split_buffers.h"
#include "prices/self_material_pairs.h"
#include "ui/ui_services.h"
#include "ui/controls.h"
#include "ui/tree_view.h"

namespace prices {

namespace {

// The last field of a norm record that holds a resource code.
constexpr int kLastRecordField = 199;

constexpr char kTooManyPairs[] = "自采材料的工料机种类超过94种，不能再选用本定额。";

// Divisible as the catalogue's headings are tested: the quotient equal to its integer part.
bool Divisible(double v, double d) { return v / d == std::floor(v / d); }

}  // namespace

void FillNormCatalogueTree(ui::TreeView& tree, const std::filesystem::path& catalogue, bool withPictures) {
    ui::TreeNode& root = tree.AddRoot("ysd", "预算定额", withPictures ? "1" : "");
    if (withPictures) root.SetSelectedImage("2");
    ui::TreeNode* chapter = nullptr;
    int n = 1;
    for (const std::string& line : base::ReadTextLines(catalogue)) {
        const double v = base::LenientNumber(line);
        const std::string key = base::SpacedNumber(n) + "_";
        // The chapter test comes first because a multiple of 1000000 is also a multiple of 1000.
        // Lines that are neither are norms and stay out of the tree.
        if (Divisible(v, 1000000)) {
            chapter = &tree.AddChild(root, key, line, withPictures ? "3" : "");
            if (withPictures) chapter->SetSelectedImage("4");
            ++n;
        } else if (Divisible(v, 1000)) {
            // A section before any chapter has no chapter to stand under.
            if (chapter == nullptr) throw base::Failure("section heading before the first chapter: " + line);
            ui::TreeNode& section = tree.AddChild(*chapter, key, line, withPictures ? "5" : "");
            if (withPictures) section.SetSelectedImage("6");
            ++n;
        }
    }
    for (ui::TreeNode* node : tree.Nodes()) {
        if (base::LenientNumber(node->Text()) == 8000000) {
            node->EnsureVisible();
            tree.SetSelectedItem(node);
            break;
        }
    }
}

void ListSectionNorms(ui::ListBox& list, const std::filesystem::path& catalogue, double code) {
    // Returning before Clear keeps the norms already listed when a chapter is chosen.
    if (Divisible(code, 1000000)) return;
    list.Clear();
    if (!std::filesystem::exists(catalogue)) throw base::Failure("the norm catalogue is missing");
    for (const std::string& line : base::ReadTextLines(catalogue)) {
        const double w = base::LenientNumber(line);
        // Section 8001000 lists 8001001 to 8001999. The last test matters only for a code that is
        // no multiple of 1000: from 8001500 the range would take in the heading 8002000.
        if (w - code > 0 && w - code < 1000 && !Divisible(w, 1000)) list.AddItem(line);
    }
}

std::optional<std::string> FindNormRecord(const std::filesystem::path& data, double normCode) {
    if (!std::filesystem::exists(data)) throw base::Failure("the norm data file is missing");
    for (const std::string& line : base::ReadTextLines(data)) {
        if (base::LenientNumber(line) == normCode) return line;
    }
    return std::nullopt;
}

bool NormLacksBudgetPrice(const core::SplitBuffers& split, const core::ProjectPrices& prices) {
    for (int k = 2; k <= kLastRecordField; k += 2) {
        const double code = base::LenientNumber(split.SplitField(k));
        // Reaching an end mark means that each resource before it had a price.
        if (code == 999 || code == -1) return false;
        if (prices.BudgetPrice(base::ToInt16(code)) == 0) return true;
    }
    return false;
}

std::vector<std::pair<int, double>> NormResourcePairs(const core::SplitBuffers& split, const core::ResourceCatalogue& catalogue) {
    std::vector<std::pair<int, double>> pairs;
    // The last pair has its code in field 198 and its quantity in field 199.
    for (int k = 2; k + 1 <= kLastRecordField; k += 2) {
        const double code = base::LenientNumber(split.SplitField(k));
        if (code < 0 || code == 999) break;
        const int c = base::ToInt16(code);
        // A code without a name ends the list instead of being passed over, so the pairs after it
        // are not taken either.
        if (catalogue.ResourceName(c).empty()) break;
        pairs.emplace_back(c, base::LenientNumber(split.SplitField(k + 1)));
    }
    return pairs;
}

NormForTable ReadNormForTable(core::ModPubVar& state, ui::UiServices& ui, ui::Grid& table,
                              const std::filesystem::path& data, double normCode) {
    NormForTable norm;
    std::error_code error;
    // With the error code, exists reports a file it cannot examine as absent instead of throwing;
    // the caller sees dataFound false and FindNormRecord is not reached.
    norm.dataFound = std::filesystem::exists(data, error);
    if (norm.dataFound) norm.record = FindNormRecord(data, normCode);
    if (!norm.record) return norm;
    // The splitter takes its line from SplitText[1]. The fields stay in state.split after the
    // return, for the caller to read the resources from.
    state.split.SplitText[1] = *norm.record;
    core::SplitFields200(state.split);
    if (SelfMaterialPairsOverflow(table, state.catalogue, NormResourcePairs(state.split, state.catalogue))) {
        ui.Problem(kTooManyPairs);
        // The record stays set on a refusal, so a caller must test refused as well as record
        // before it writes to the table.
        norm.refused = true;
    }
    return norm;
}

}  // namespace prices
