// K23: the norm picker finds something everywhere in the sample books: every chapter of the four
// books with chapters lists sections, the norms of its first section and a chapter note; every
// section lists norms and, in the three books that keep section notes, its work content.
#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "core/qfroad_app.h"
#include "norms/frmgcxm.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace qfdata {
namespace {

TEST(SamplePickerLists, K23_EveryChapterAndSectionListsNormsAndNotes) {
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    core::QfroadApp app{base::ProgramFolder(qftest::BuiltProgramFolder()), settings, association, ui,
                        noCrypto, noWorkbooks};
    norms::frmgcxm picker(app);
    picker.LoadForm();
    struct Book {
        const char* name;
        bool sectionNotes;
    };
    for (const Book& book : {Book{"预算定额", true}, Book{"概算定额", true}, Book{"分项指标", true},
                             Book{"综合指标", false}}) {
        SCOPED_TRACE(book.name);
        picker.Combo1.UserSelected(picker.Combo1.FindItem(book.name));
        ASSERT_GT(picker.Combo2.ListCount(), 0);
        for (int chapter = 0; chapter < picker.Combo2.ListCount(); ++chapter) {
            SCOPED_TRACE(picker.Combo2.List(chapter));
            if (picker.Combo2.ListIndex() != chapter) picker.Combo2.UserSelected(chapter);
            EXPECT_GT(picker.List1.ListCount(), 0) << "no sections";
            EXPECT_GT(picker.List2.ListCount(), 0) << "no norms in the first section";
            EXPECT_NE(picker.Text1.Text(), "") << "no chapter note";
            for (int section = 0; section < picker.List1.ListCount(); ++section) {
                SCOPED_TRACE(picker.List1.List(section));
                picker.List1.UserClickItem(section);
                EXPECT_GT(picker.List2.ListCount(), 0) << "no norms";
                EXPECT_EQ(picker.Text1.Text().empty(), !book.sectionNotes);
            }
        }
    }
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace qfdata
