// The help menu: the help pages, the home page and the feedback mail handed to the desktop, and
// the about box with its version, its date and time, and Enter or Esc closing it.
#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "core/frmAbout.h"
#include "core/help_links.h"
#include "startup_fixture.h"
#include "ui/menu.h"

namespace startup_test {
namespace {

// Nothing is added to the fixture. These tests mostly do without Start(), since Main() creates the
// app on first use.
class HelpMenu : public StartupFixture {};

TEST_F(HelpMenu, TheVersionIsWrittenWithoutLeadingZeros) {
    // The parts are joined as plain numbers: {2, 0, 7} gives V2.0.7, so a zero part is kept and
    // nothing is padded.
    EXPECT_EQ(core::VersionText({3, 5, 12}), "版本：V3.5.12");
    EXPECT_EQ(core::VersionText({2, 0, 7}), "版本：V2.0.7");
    EXPECT_EQ(core::VersionText({1, 5, 12}), "版本：V1.5.12");
}

TEST_F(HelpMenu, TheHelpPagesHomePageAndFeedbackMailGoToTheDesktop) {
    core::frmzhuct& w = Main();
    for (const char* item : {"bzzt", "rjzy", "yjhcw", "about"}) EXPECT_TRUE(w.Menu(item).Enabled()) << item;
    w.Menu("bzzt").UserClicked();
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    // The page is looked up in the program folder, here the test's copy of it.
    EXPECT_EQ(ui.OpenedDocuments()[0], program.Path() / "help" / "index.html");
    EXPECT_TRUE(fs::exists(ui.OpenedDocuments()[0]));  // the build ships the pages

    w.Menu("rjzy").UserClicked();
    w.Menu("yjhcw").UserClicked();
    ASSERT_EQ(ui.OpenedUrls().size(), 2u);
    EXPECT_EQ(ui.OpenedUrls()[0], core::kHomePageAddress);
    // The blanks before "?subject" and "&body" belong to the expected text, which is compared
    // character by character.
    EXPECT_EQ(ui.OpenedUrls()[1], "mailto:" + std::string(core::kFeedbackMailAddress) +
                                      " ?subject=对青枫公路造价问题或建议 &body=本软件存在以下问题：");

    // The addresses are settings.
    Stored("Help", "HomePage", "https://example.org/qf");
    // Stored while the app is already running, so the next click has to read the store again; an
    // address remembered from the first click would fail below.
    Stored("Help", "FeedbackMail", "qa@example.org");
    w.Menu("rjzy").UserClicked();
    w.Menu("yjhcw").UserClicked();
    EXPECT_EQ(ui.OpenedUrls()[2], "https://example.org/qf");
    EXPECT_EQ(ui.OpenedUrls()[3], "mailto:qa@example.org ?subject=对青枫公路造价问题或建议 &body=本软件存在以下问题：");
    ExpectNoMessages();
}

TEST_F(HelpMenu, TheAboutBoxShowsVersionAndTheTimeOfEachOpening) {
    core::frmzhuct& w = Main();
    std::vector<std::string> seen;
    // Runs at each opening, while the box is shown, and its click on the button at the end closes
    // the box again.
    ui.OnEveryModal("frmAbout", [&](ui::Form& form) {
        auto& box = static_cast<core::frmAbout&>(form);
        EXPECT_EQ(box.Caption(), "关于青枫公路造价");
        EXPECT_EQ(box.ScaleWidth(), 6840);
        EXPECT_EQ(box.ScaleHeight(), 4515);
        EXPECT_LE(box.Command1.Top() + box.Command1.Height(), box.ScaleHeight());
        EXPECT_EQ(box.Border(), ui::BorderStyle::FixedDialog);
        EXPECT_FALSE(box.ShowInTaskbar());
        EXPECT_EQ(box.Label2.Caption(), "版本：V1.5.0");
        EXPECT_EQ(box.Command1.Caption(), "关闭");
        EXPECT_EQ(box.Image1.GetPicture(), base::NativePath(program.Path() / "about.jpg"));
        seen.push_back(box.Label7.Caption());
        box.Command1.UserClicked();
    });
    // The clock is set before each opening, and the two times differ, so a text kept from the
    // first box would show up in the second.
    ui.SetNow({2024, 5, 18, 9, 30, 5});
    w.Menu("about").UserClicked();
    ui.SetNow({2024, 12, 1, 17, 4, 0});
    w.Menu("about").UserClicked();
    // Month, day and hour are not padded, minutes and seconds have two digits: 9:30:05 and
    // 17:04:00. Two entries also prove that the box opened twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"2024/5/18,9:30:05", "2024/12/1,17:04:00"}));
    EXPECT_TRUE(fs::exists(program.Path() / "about.jpg"));
}

TEST_F(HelpMenu, EnterOrEscClosesTheAboutBoxWhereverTheFocusIs) {
    // 13 is Enter and 27 is Esc. The key goes to the focused button, not to the form, and still
    // has to close the box.
    for (int key : {13, 27}) {
        SCOPED_TRACE(key);
        core::frmAbout box(App());
        box.Show();
        box.Command1.SetFocus();
        int character = key;
        box.Command1.UserKeyPress(character);
        EXPECT_FALSE(box.Loaded());
    }
    // The counter-check: an ordinary letter leaves the box open, so not just any key closes it.
    core::frmAbout box(App());
    box.Show();
    int other = 'a';
    box.Command1.UserKeyPress(other);
    EXPECT_TRUE(box.Loaded());
}

}  // namespace
}  // namespace startup_test
