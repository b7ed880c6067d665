/*
 * Turns the lines of a bill template into chapter, item and sub-item nodes and puts them into a
 * tree view. BoqLineReader::Next takes one line at a time: it advances the counter, measures the
 * line, picks a kind by the template's rule and links the node to the last chapter or item it
 * remembers. LoadBoqTree streams a file through it and BoqTreeNodes takes lines already in memory,
 * so both number and nest alike. A reader serves one pass, and its lines must come in file order.
 */
#include "project/boq_templates.h"

#include <cmath>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "project/standard_item_lists.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace project {

namespace {

namespace text = base::text;

constexpr BoqTemplate kTemplates[] = {
    {"国内标范本2003版", "dhsjz/gnbfb3.dpp", "工程量清单（国内标2003）", BoqLineRule::National},
    {"国内标范本1999版", "dhsjz/gnbfb.dpp", "工程量清单（国内标1999）", BoqLineRule::National},
    {"国际标范本", "dhsjz/gjbfb.dpp", "工程量清单（国际标）", BoqLineRule::International},
    {"浙江省工程量清单", "dhsjz/zjsgclqd.dpp", "浙江省工程量清单", BoqLineRule::Zhejiang},
    {"广东省工程量清单", "dhsjz/gdsgclqd.dpp", "广东省工程量清单", BoqLineRule::Guangdong},
};

// The line counter is a 16-bit number.
constexpr int kLastCounter = 32767;

// The line's leading number, to the nearest whole number with halves to the even one.
double LeadOf(const std::string& line) { return std::nearbyint(base::LenientNumber(line)); }

bool BeginsWithChapterMark(const std::string& line) { return text::Left(line, 1) == "第"; }

// "第100章  总则" gives 100; a line not begun by "第" gives 0.
double ChapterNumberOf(const std::string& line) {
    // Mid counts characters from 1, so the three characters after "第" are read: "第200章" gives 200,
    // while "第二章" has no digits there and gives 0.
    return BeginsWithChapterMark(line) ? base::LenientNumber(text::Mid(line, 2, 3)) : 0;
}

}  // namespace

std::span<const BoqTemplate> BoqTemplates() { return kTemplates; }

const BoqTemplate* BoqTemplateChosen(std::string_view choice) {
    for (const BoqTemplate& t : kTemplates)
        if (t.choiceText == choice) return &t;
    return nullptr;
}

std::filesystem::path BoqTemplatePath(const base::ProgramFolder& folder, const BoqTemplate& tmpl) {
    return folder.NormDatabase() / base::PathFromUtf8(std::string(tmpl.file));
}

int MarksBeforeComma(std::string_view line, std::string_view mark) {
    const int n = text::Len(line);
    int count = 0;
    // Stopping short of n leaves out the last character: "203-1-1" gives 2 dashes, but "203-1-"
    // gives 1. Breaking at the comma keeps dashes or dots in the text behind it from changing the
    // line's kind.
    for (int i = 1; i < n; ++i) {
        const std::string c = text::Mid(line, i, 1);
        if (c == "," || c == "，") break;
        if (c == mark) ++count;
    }
    return count;
}

std::vector<BoqNode> BoqLineReader::Next(const std::string& line) {
    if (counter_ >= kLastCounter) throw base::Failure("a bill template of more than 32766 lines");
    // Every line is counted, even one that makes no node, so the keys in the tree can have gaps.
    ++counter_;
    const std::string key = " " + std::to_string(counter_) + "_";
    const double lead = LeadOf(line);
    const double chapterNumber = ChapterNumberOf(line);
    const bool empty = line.empty();
    // An empty line leaves both values alone. Under the Guangdong rule one that follows "203-1-1"
    // still finds 2 marks and becomes a sub-item too.
    if (!empty) {
        if (rule_ == BoqLineRule::International) marks_ = MarksBeforeComma(line, ".");
        if (rule_ == BoqLineRule::Guangdong) marks_ = MarksBeforeComma(line, "-");
        dashLine_ = text::Left(line, 1) == "-" || text::Left(line, 1) == "－";
    }

    bool chapter = false;
    bool item = false;
    bool subItem = false;
    switch (rule_) {
        case BoqLineRule::National:
            chapter = BeginsWithChapterMark(line) && lead == 0;
            item = lead >= 100;
            // The Trim test is needed because a blank line also has a lead of 0 and would
            // otherwise add a sub-item without text.
            subItem = !text::Trim(line).empty() && !BeginsWithChapterMark(line) && lead <= 0;
            break;
        case BoqLineRule::International:
            chapter = lead == 0;
            item = !chapter && marks_ == 0;
            subItem = !chapter && marks_ >= 1;
            break;
        case BoqLineRule::Zhejiang:
            chapter = lead == 0 && chapterNumber > 0;
            item = chapterNumber == 0 && !dashLine_;
            subItem = dashLine_;
            break;
        case BoqLineRule::Guangdong:
            chapter = chapterNumber > 0;
            item = chapterNumber == 0 && marks_ < 2;
            subItem = marks_ >= 2;
            break;
    }

    std::vector<BoqNode> nodes;
    const std::string root(kSectionTreeRootKey);
    if (chapter) {
        nodes.push_back({BoqNodeKind::Chapter, root, key, line});
        lastChapter_ = key;
    }
    if (item) {
        nodes.push_back({BoqNodeKind::Item, lastChapter_.empty() ? root : lastChapter_, key, line});
        lastItem_ = key;
    }
    // A new chapter does not clear lastItem_, so a sub-item that comes before the chapter's first
    // item joins the last item of an earlier chapter.
    if (subItem) nodes.push_back({BoqNodeKind::SubItem, lastItem_.empty() ? root : lastItem_, "", line});
    return nodes;
}

std::vector<BoqNode> BoqTreeNodes(std::span<const std::string> lines, BoqLineRule rule) {
    BoqLineReader reader(rule);
    std::vector<BoqNode> nodes;
    for (const std::string& line : lines)
        for (BoqNode& node : reader.Next(line)) nodes.push_back(std::move(node));
    return nodes;
}

bool LoadBoqTree(const base::ProgramFolder& folder, const BoqTemplate& tmpl, ui::TreeView& tree,
                 const BoqTreePictures& pictures) {
    return ui::trapSilently([&] {
        base::TextReader file(BoqTemplatePath(folder, tmpl));
        tree.Clear();
        tree.AddNode(nullptr, ui::NodeRelation::Last, std::string(kSectionTreeRootKey), std::string(tmpl.rootText),
                     pictures.root, pictures.rootSelected);
        BoqLineReader reader(tmpl.rule);
        std::string line;
        while (file.ReadLine(line)) {
            for (BoqNode& node : reader.Next(line)) {
                const std::string* image = &pictures.subItem;
                const std::string* selected = &pictures.subItemSelected;
                if (node.kind == BoqNodeKind::Chapter) image = &pictures.chapter, selected = &pictures.chapterSelected;
                if (node.kind == BoqNodeKind::Item) image = &pictures.item, selected = &pictures.itemSelected;
                // Moving the strings out is harmless to later lines: the reader keeps its own
                // copies of the chapter and item keys it hands out as parents.
                tree.AddNode(node.parentKey, ui::NodeRelation::Child, std::move(node.key), std::move(node.text), *image,
                             *selected);
            }
        }
        // The root was added first, so node 2 is the first one made from a line of the template.
        tree.SetSelectedItem(&tree.NodeAt(2));
    });
}

}  // namespace project
