// project/boq_templates.h — the five bill-of-quantities templates of the item adder and the tree a
// template is shown as: chapters under the root, items under the last chapter, sub-items under the
// last item. Each template has its own rule telling a line's kind:
//
//   national       (gnbfb3, gnbfb)  第N00章 a chapter; a lead of 100 or more an item (101-1);
//                                   a lead of 0 or below a sub-item (-a, a letter); 1 to 99 nothing
//   international  (gjbfb)          lead 0 a chapter; 201 an item; 201.1 (a dot) a sub-item
//   Zhejiang       (zjsgclqd)       第200章 a chapter; a line begun by "-" or "－" a sub-item;
//                                   anything else (第二章 too) an item
//   Guangdong      (gdsgclqd)       第200章 a chapter; 203-1 an item; 203-1-1 (two dashes) a sub-item
//
// Every line has a key " n_" from " 2_" for the first line on; a chapter and an item node carry
// theirs, a sub-item none. A node's text is the line as read. No Qt.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ProgramFolder;
}
namespace ui {
class TreeView;
}

namespace project {

enum class BoqLineRule { National, International, Zhejiang, Guangdong };

struct BoqTemplate {
    std::string_view choiceText;  // the entry of the item adder's 工程类别 box
    std::string_view file;        // under the norm database folder sjwjb
    std::string_view rootText;
    BoqLineRule rule;
};

// The five templates in the order of the box.
std::span<const BoqTemplate> BoqTemplates();
// The template of a trimmed choice text, nullptr for any other text.
const BoqTemplate* BoqTemplateChosen(std::string_view choice);
std::filesystem::path BoqTemplatePath(const base::ProgramFolder& folder, const BoqTemplate& tmpl);

enum class BoqNodeKind { Chapter, Item, SubItem };

// One node a line makes: its kind, the key of its parent ("zs" for the root), its own key (empty
// for a sub-item) and its text.
struct BoqNode {
    BoqNodeKind kind;
    std::string parentKey;
    std::string key;
    std::string text;
    friend bool operator==(const BoqNode&, const BoqNode&) = default;
};

// The rule applied line by line, with what it carries from one line to the next: the line counter,
// the last chapter and item keys, and the dash, dot or dash-line value an empty line inherits.
class BoqLineReader {
public:
    explicit BoqLineReader(BoqLineRule rule) : rule_(rule) {}
    // The nodes of the next line, none, one or (Guangdong: a chapter line with two dashes) two. An
    // item before the first chapter, or a sub-item before the first item, hangs under the root. The
    // counter is 16-bit: the 32767th line is a Failure.
    std::vector<BoqNode> Next(const std::string& line);

private:
    BoqLineRule rule_;
    int counter_ = 1;
    std::string lastChapter_;
    std::string lastItem_;
    int marks_ = 0;        // dots or dashes counted on the last line that was not empty
    bool dashLine_ = false;
};

// The nodes of whole lines, in order (for readers that hold the lines).
std::vector<BoqNode> BoqTreeNodes(std::span<const std::string> lines, BoqLineRule rule);

// The "-" or "." characters before the first "," or "，" of a line, the last character not counted.
int MarksBeforeComma(std::string_view line, std::string_view mark);

// The pictures of the nodes (image keys or 1-based indices).
struct BoqTreePictures {
    std::string root, rootSelected;
    std::string chapter, chapterSelected;
    std::string item, itemSelected;
    std::string subItem, subItemSelected;
};

// Loads the template into tree: the file is opened first (a missing one leaves the tree as it was),
// then the tree is cleared, the root "zs" added, the nodes added line by line, and the second node
// selected. A failure ends the load where it happens, keeping the nodes added so far, and gives
// false; nothing is shown.
bool LoadBoqTree(const base::ProgramFolder& folder, const BoqTemplate& tmpl, ui::TreeView& tree,
                 const BoqTreePictures& pictures);

}  // namespace project
