// sheet/norm_pick_list.h — the norm-number pick list List5 of the main window. While the user types
// into NormNo, the list opens under (or above) the cell and offers the catalogue lines of the row's
// book that fit the typed key; a click on a section lists its norms, a click on a norm enters it
// through the after-edit handler exactly as the typed number would be entered.
//
//   typed key (first 7 characters)   code       the list
//   路面                              0          every norm line containing 路面 (whole file)
//   1   1-                           1          the section headings of chapter 1
//   1002   1-2   1-2-                1002       the norms of section 1002
//   1002005                          1002005    unchanged; the entry 1002005 highlighted
//   1-2-5                            1002005    unchanged; nothing highlighted (a dash was typed)
//   1-2-3-4                          0          word search for "1-2-3-4"
//
// The catalogue is read line by line from its start at every refill; nothing is cached.
#pragma once

#include <optional>
#include <string_view>

namespace core {
class QfroadApp;
namespace normdb {
enum class NormBookId : int;
}
}  // namespace core

namespace sheet {

// The code the typed key stands for: the key's number, or the chapter-section-item code of its
// dashed parts ("-" or "－"), a whole section or chapter reduced to its own number; 0 for three or
// more dashes.
double PickListCode(std::string_view key);

// The book whose catalogue the list reads for a row of the tag (NormLibrary, trimmed) in a project
// of the kind; numberKey is the text whose first three characters, read as 902, name the
// supplementary book. None only for a project kind outside 1, 2, 3, 5, 6 without a tag.
std::optional<core::normdb::NormBookId> PickListBook(std::string_view tag, int projectKind, std::string_view numberKey);

// The handlers. The list's own state lives here: the number NormNo held when the list opened for
// it, and the guard that keeps a highlight by code from acting as the user's click.
class NormPickList {
public:
    explicit NormPickList(core::QfroadApp& app);
    NormPickList(const NormPickList&) = delete;
    NormPickList& operator=(const NormPickList&) = delete;

    // The sheet's edit change while the current column is NormNo: opens and places the list,
    // refills it or highlights the typed norm. Nothing while HideNormLookup is set.
    void VSFlexGrid1_ChangeEdit();
    // A click on an entry: a norm is entered into the row the list serves, a section heading lists
    // its norms and the cell's editor opens again with a blank.
    void List5_Click();

private:
    core::QfroadApp& app_;
    double normAtOpen_ = 0;
    bool highlighting_ = false;

    void Open();
    void Highlight(double code);
};

// Connects the sheet's edit change and List5's click to one NormPickList kept by the handlers.
void BindNormPickList(core::QfroadApp& app);

}  // namespace sheet
