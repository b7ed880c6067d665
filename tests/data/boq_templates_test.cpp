// The five bill-of-quantities templates of the item adder: each loads into its tree without a
// failure, every line makes a node, chapters stand under the root, items under a chapter and
// sub-items under an item; each holds chapters 100 and 200 with three items or more, and the two
// insurance lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "project/boq_templates.h"
#include "project/heading_rows.h"
#include "support/temp_folder.h"
#include "ui/form.h"
#include "ui/tree_view.h"

namespace qfdata {
namespace {

TEST(SampleBoqTemplates, EveryTemplateLoadsAsATreeOfChaptersItemsAndSubItems) {
    const base::ProgramFolder program(qftest::BuiltProgramFolder());
    for (const project::BoqTemplate& tmpl : project::BoqTemplates()) {
        SCOPED_TRACE(tmpl.choiceText);
        const std::vector<std::string> lines = base::ReadTextLines(project::BoqTemplatePath(program, tmpl));
        ui::Form form("frmxmtj");
        ui::TreeView tree(form, "TreeView2");
        ASSERT_TRUE(project::LoadBoqTree(program, tmpl, tree, {}));
        EXPECT_EQ(tree.Count(), static_cast<int>(lines.size()) + 1) << "a line without its node";
        EXPECT_EQ(tree.NodeAt(1).Text(), tmpl.rootText);
        int chapters = 0;
        bool insuranceA = false, insuranceB = false;
        for (const project::BoqNode& node : project::BoqTreeNodes(lines, tmpl.rule)) {
            SCOPED_TRACE(node.text);
            const ui::TreeNode* parent = nullptr;
            for (ui::TreeNode* n : tree.Nodes())
                if (n->Text() == node.text) parent = n->Parent();
            ASSERT_NE(parent, nullptr);
            switch (node.kind) {
                case project::BoqNodeKind::Chapter:
                    ++chapters;
                    EXPECT_EQ(parent->Key(), "zs");
                    break;
                case project::BoqNodeKind::Item: EXPECT_EQ(parent->Text().rfind("第", 0), 0u); break;
                case project::BoqNodeKind::SubItem: EXPECT_NE(parent->Text().rfind("第", 0), 0u); break;
            }
            insuranceA |= node.text.find(project::kAllRiskInsurance) != std::string::npos;
            insuranceB |= node.text.find(project::kThirdPartyInsurance) != std::string::npos;
        }
        EXPECT_GE(chapters, 2);
        for (const ui::TreeNode* chapter = tree.NodeAt(1).Child(); chapter != nullptr; chapter = chapter->Next()) {
            SCOPED_TRACE(chapter->Text());
            EXPECT_GE(chapter->Children(), 3);
        }
        EXPECT_TRUE(insuranceA && insuranceB);
    }
}

}  // namespace
}  // namespace qfdata
