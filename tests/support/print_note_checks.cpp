/*
 * Drives one print route through two rounds of a refused and a taken print, then fires the note's
 * clock by hand. The bar's own style and text are read before the first press, as the state every
 * refusal and the end of the note must bring back.
 */
#include "support/print_note_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_ui.h"
#include "ui/status_note.h"
#include "ui/toolbar.h"

namespace qftest {

void ExpectRefusedToldAndTakenNoted(ScriptedUi& ui, const std::function<void()>& press, const PrintRouteLooks& looks,
                                    ui::StatusBar& bar, ui::StatusNote& note) {
    const ui::StatusBarStyle ownStyle = bar.Style();
    const std::string ownText = bar.PanelCount() > 0 ? bar.Panel(1).Text() : std::string();
    const std::string taken = "已送打印机：" + std::string(looks.queue);
    // The second round starts while the first round's note still shows, so its refusal must also
    // clear that note.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "refused, then taken" : "refused after a taken print, then taken");
        ui.ClearMessages();
        ui.FailNextPrint();
        ui.ExpectExactMessage(std::string(looks.message));
        press();
        // Fatal, since the next lines read through LastMessage.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.LastMessage()->title, looks.title);
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        EXPECT_EQ(bar.Style(), ownStyle) << "a refused print is noted nowhere";
        EXPECT_FALSE(note.Showing());
        press();
        // Still the refusal's one message: the taken print added none.
        EXPECT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(bar.Style(), ui::StatusBarStyle::Simple);
        EXPECT_EQ(bar.SimpleText(), taken);
        EXPECT_TRUE(note.Clock().Enabled());
        EXPECT_EQ(note.Clock().Interval(), 5000);
    }
    note.Clock().UserElapsed();  // the seconds pass
    EXPECT_EQ(bar.Style(), ownStyle);
    EXPECT_EQ(bar.SimpleText(), "");
    if (bar.PanelCount() > 0) {
        EXPECT_EQ(bar.Panel(1).Text(), ownText);
    }
    EXPECT_FALSE(note.Clock().Enabled());
}

}  // namespace qftest
