// Tab 0 of the adjustment dialog: the auxiliary-norm slots filled from the combination table (查找)
// or the norm-number picker (定额号), emptied (清空组合), the third factor coupled to the first two,
// and the thickness step Subhdtz.
#include <filesystem>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "norms/frmdetz.h"
#include "norms/norm_number_slots.h"
#include "norms/norm_picker_books.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace normdb = core::normdb;
using base::LenientNumber;

// The smallest seven-digit number. A slot or table field that reads lower, as an empty one does,
// holds no auxiliary norm.
constexpr double kFirstNormNo = 1000000;

// The books with a combination table that the thickness step and 查找 read.
const normdb::NormBook* NationalBook(const std::string& tag) {
    // Every other tag gives nullptr, on which both callers return without touching a box. 查找 looks
    // up the book of 各省 itself, because this filter turns that tag away.
    if (tag != "预算" && tag != "概算" && tag != "分指") return nullptr;
    return normdb::BookByTag(tag);
}

// One range of main norm numbers of the book tag, with the layer thickness in centimetres that its
// norms are priced for.
struct ThicknessRule {
    const char* tag;
    double low, high, base;
};
// Bounds inclusive; a later rule replaces an earlier one on a shared bound.
constexpr ThicknessRule kBaseThickness[] = {
    {"预算", 2001000, 2006000, 20}, {"预算", 2028000, 2029000, 20}, {"预算", 2006000, 2014000, 15},
    {"预算", 2014000, 2019000, 8},  {"预算", 5004001, 5004001, 8},  {"预算", 2019000, 2021000, 10},
    {"概算", 2001000, 2005000, 20}, {"概算", 2026000, 2027000, 20}, {"概算", 2005000, 2013000, 15},
    {"概算", 1019003, 1019003, 8},  {"概算", 2013000, 2014000, 10}, {"概算", 2015000, 2020000, 10},
    {"分指", 2001000, 2003000, 15}, {"分指", 2003001, 2006006, 10},
};

}  // namespace

// The loop runs through the whole table and keeps the last match, so the order of the rows
// matters: 预算 2006000 fits the rows with 20 and 15 and gets 15, 2014000 fits those with 15 and 8
// and gets 8. Sorting the table by number could change these results.
double BaseThickness(const std::string& tag, double normNo) {
    double base = 0;
    for (const ThicknessRule& rule : kBaseThickness)
        if (tag == rule.tag && normNo >= rule.low && normNo <= rule.high) base = rule.base;
    return base;
}

std::string ThicknessName(const std::string& name, double thickness) {
    const int i = text::InStr(name, "cm");
    if (i == 0) return name;
    int width = 0;
    // The widest number wins, so that "15cm" loses both digits and not just the 5. With thickness
    // 18, "cm" stands at 3, width becomes 2, head 0, and the name reads "18cm".
    for (int w = 3; w >= 1 && width == 0; --w)
        if (i > w && LenientNumber(text::Mid(name, i - w, w)) > 0) width = w;
    if (width == 0) width = i > 1 ? 1 : 0;  // "cm" at the very start: the thickness goes in front
    // InStr counts from 1, so i - 1 characters stand before "cm". Those of the old number are
    // dropped, and Mid from i keeps the "cm" itself.
    const int head = i - 1 - width;
    return text::Left(name, head) + base::ShortNumber(thickness) + text::Mid(name, i);
}

// ---- 查找

void frmdetz::Command14_Click() {
    ui::trap(app_.Ui(), kFindCombinationFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // A number already standing in slot 1 ends the lookup, so a combination the user has
        // entered is not overwritten. 清空组合 makes way for a new one.
        if (LenientNumber(Text2.Text()) > kFirstNormNo) return;
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = sheet.Row();
        const std::string tag = text::Trim(sheet.Text(row, core::NormLibrary));
        const std::string normText = text::Trim(sheet.Text(row, core::NormNo));
        const double normNo = LenientNumber(normText);
        core::SplitBuffers& split = app_.State().split;
        const normdb::NormBook* book = tag == "各省" ? normdb::BookByTag(tag) : NationalBook(tag);
        if (book == nullptr) return;
        const bool provincial = tag == "各省";
        ForEachLine(normdb::CombinationTablePath(app_.ProgramFolder(), *book), [&](const std::string& line) {
            // SplitText[1] has to hold the line before SplitResourceLine runs, which leaves the
            // parts in SplitFields. Fields 2 to 4 are the auxiliary numbers of slots 1 to 3; a
            // field without a norm number leaves its box as it was.
            if (SevenDigitNumber(line) == normNo) {
                split.SplitText[1] = line;
                core::SplitResourceLine(split, app_.Ui());
                ui::TextBox* focusTo[3] = {&Text3, &Text5, &Text7};
                for (int slot = 1; slot <= 3; ++slot) {
                    const std::string field = split.SplitFields[static_cast<std::size_t>(slot + 1)];
                    if (LenientNumber(field) < kFirstNormNo) continue;
                    AuxNumberBox(slot).SetText(base::ShortNumber(LenientNumber(field)));
                    // The cursor goes to a factor still to be typed: for 各省 to that of the last
                    // slot filled, for the other books to that of slot 1 at most.
                    if (provincial || slot == 1) focusTo[slot - 1]->SetFocus();
                }
                return false;
            }
            // For 各省 only the third and fourth characters decide when to give up: for norm 1234567
            // the scan goes on until a line shows more than 34 there. The lines must therefore be
            // ordered by these two digits, but not within them.
            if (provincial) {
                const double mine = LenientNumber(text::Mid(normText, 3, 2));
                const double theirs = LenientNumber(text::Mid(text::Trim(line), 3, 2));
                return !(theirs > mine);
            }
            // The national tables must ascend by norm number: the first larger number ends the
            // scan, and a matching line after it would not be found.
            return !(SevenDigitNumber(line) > normNo);
        });
        LabelAuxNorms(normdb::CataloguePath(app_.ProgramFolder(), *book).string());
    });
}

// Labels the slots in one pass over the catalogue, with the numbers as they stand in the boxes. It
// overwrites the shared split buffers, so fields of the combination line must be used before the
// call.
void frmdetz::LabelAuxNorms(const std::string& catalogue) {
    core::SplitBuffers& split = app_.State().split;
    double slotNo[4] = {};
    for (int slot = 1; slot <= 3; ++slot) slotNo[slot] = LenientNumber(AuxNumberBox(slot).Text());
    auto inUse = [&](int slot) { return slotNo[slot] >= kFirstNormNo; };
    ForEachLine(std::filesystem::path(catalogue), [&](const std::string& line) {
        const double code = SevenDigitNumber(line);
        for (int slot = 1; slot <= 3; ++slot) {
            // An unused slot counts as 0; the inUse test keeps a line whose code also reads 0 from
            // labelling it.
            if (!inUse(slot) || code != slotNo[slot]) continue;
            split.SplitText[1] = line;
            core::SplitResourceLine(split, app_.Ui());
            AuxLabel(slot).SetCaption("[" + split.SplitFields[3] + split.SplitFields[4] + "]  " + split.SplitFields[2]);
            if (slot < 3 && !inUse(slot + 1)) return false;
            if (slot == 3) return true;
        }
        return true;
    });
}

// ---- 定额号

void frmdetz::Command3_Click() {
    // The target must be set before the picker runs, since it tells the picker to fill this
    // dialog's slots. If the command is not available, the button does nothing more.
    ui::trapSilently(app_.Ui(), [&] {
        app_.State().handOver.NormNumberTarget = kAdjustmentTarget;
        if (core::CommandTable::Available(core::Command::frmdehm)) app_.Commands().Run(core::Command::frmdehm);
    });
}

// ---- 清空组合

void frmdetz::Command9_Click() {
    ui::trap(app_.Ui(), kAuxClearFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        if (app_.Ui().MsgBox(kAuxClearQuestion, ui::MsgIcon::Question, ui::MsgButtons::YesNo, ui::kTitleInformation) !=
            ui::MsgAnswer::Yes)
            return;
        // Text7 comes last: should emptying Text3 or Text5 raise Text3_Change while Text6 still
        // holds a number, the product written to Text7 is emptied as well.
        for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) box->SetText("");
        for (ui::Label* label : {&Label12, &Label13, &Label14}) label->SetCaption("");
    });
}

// ---- Text3 and Text5

void frmdetz::Text3_Change() {
    // With a norm in slot 3, factors 4 and 1.5 give 6 in Text7, replacing a factor typed there by
    // hand. Without one, Text7 is left alone.
    ui::trapSilently(app_.Ui(), [&] {
        if (LenientNumber(Text6.Text()) > kFirstNormNo)
            Text7.SetText(base::ShortNumber(LenientNumber(Text3.Text()) * LenientNumber(Text5.Text())));
    });
}

// ---- Subhdtz

void frmdetz::Subhdtz() {
    // Works from the base thickness and not from the number in the name, so a second run with the
    // same thickness gives the same slot and name. Without a positive thickness nothing changes,
    // and auxiliary norms entered by hand stay.
    ui::trap(app_.Ui(), kThicknessFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const double thickness = LenientNumber(Text23.Text());
        if (thickness <= 0) return;
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = sheet.Row();
        const double normNo = LenientNumber(sheet.Text(row, core::NormNo));
        const std::string tag = text::Trim(sheet.Text(row, core::NormLibrary));
        const normdb::NormBook* book = NationalBook(tag);
        if (book == nullptr) return;
        const double base = BaseThickness(tag, normNo);
        // The difference becomes the factor of slot 1. For 预算 norm 2001005 the base is 20:
        // thickness 22 gives 2, thickness 18 gives -2. A norm without a base thickness gives 0.
        const double d = base == 0 ? 0 : thickness - base;
        core::SplitBuffers& split = app_.State().split;
        ForEachLine(normdb::CombinationTablePath(app_.ProgramFolder(), *book), [&](const std::string& line) {
            const double code = SevenDigitNumber(line);
            if (code == normNo) {
                split.SplitText[1] = line;
                core::SplitResourceLine(split, app_.Ui());
                if (LenientNumber(split.SplitFields[2]) >= kFirstNormNo)
                    Text2.SetText(base::ShortNumber(LenientNumber(split.SplitFields[2])));
                Text3.SetText(base::ShortNumber(d));
                Text20.SetText(ThicknessName(Text20.Text(), thickness));
                return false;
            }
            return !(code > normNo);
        });
        // A difference of 0 needs no auxiliary norm, so all three slots are emptied, including
        // those filled by hand. This has to follow the scan, which has just written slot 1.
        if (d == 0)
            for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) box->SetText("");
    });
}

}  // namespace norms
