// The note popup, the symbol palette and the cell format dialog on the desktop binding (offscreen):
// where the windows stand, what their widgets show, and that a user's clicks and the focus given
// back to the sheet reach the handlers. With QF_SCREENSHOT_DIR set, each test leaves a picture of
// what it showed there (note_popup.png, symbol_palette.png, cell_format.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/frmFlexNote.h"
#include "sheet/frmdygsz.h"
#include "sheet/row_insert_delete.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/menu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// The test program's one desktop, shared with the other screen tests of the sheet.
qtui::QtApplication& Desktop() { return qftest::Desktop(); }

// Checks the condition before the clock, so one that already holds returns true at once. Between
// checks it runs the event loop for up to 10 ms, without which focus changes and posted events
// would never arrive. The condition may be called many times, so it should only read state.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The picture of the main window with the other windows painted over it where they stand.
void SaveScreenshot(const char* file, QWidget* main, std::initializer_list<QWidget*> above) {
    const char* folder = std::getenv("QF_SCREENSHOT_DIR");
    // Without the variable nothing is drawn or written, so tests call this unconditionally.
    if (folder == nullptr) return;
    // Grabbing a widget leaves out other top-level windows, which is why they are painted on
    // separately.
    QPixmap picture = main->grab();
    QPainter painter(&picture);
    for (QWidget* window : above) {
        if (window == nullptr) continue;
        // Screen positions become positions in the picture by subtracting the main window's
        // corner: a window at (460, 100) over a main window at (60, 80) is drawn at (400, 20).
        painter.drawPixmap(window->frameGeometry().topLeft() - main->frameGeometry().topLeft(), window->grab());
    }
    // The painter has to let go of the pixmap before it is saved.
    painter.end();
    picture.save(QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
}

// A new budget project shown in a real main window, with one norm row for the tests to work on.
class LooksOnScreen : public qftest::DesktopAppFixture {
protected:
    // Sheet row of that norm row, known once SetUp has inserted it.
    int norm = 0;

    void SetUp() override {
        sheet::BindSheetEditing(app);
        sheet.SetCols(core::SheetColumnCount);
        app.State().identity.NewProjectKind = core::Budget;
        core::Xjzjxm(app);
        // Chrh inserts below the current row, so selecting row 1 puts the new row at 2, the value
        // norm takes.
        sheet.Select(1, 0);
        ASSERT_TRUE(sheet::Chrh(app));
        norm = 2;
        sheet.SetText(norm, core::RowName, "  挖掘机挖装普通土");
        sheet.SetText(norm, core::NormNo, "1011001");
        sheet.SetText(norm, core::RowUnit, "1000m3");
        // The formula test multiplies this 2.5; a change here changes its expected result.
        sheet.SetText(norm, core::Quantity, "2.5");
        // An ASSERT inside a helper only leaves the helper; this wrapper ends SetUp as well.
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }
    qtui::FormWindow* Window(const ui::Form& form) const { return qt.FindWindow(form); }
};

TEST_F(LooksOnScreen, NotePopupOpensBesideItsCellAndSavesWhenTheSheetTakesTheFocusBack) {
    // Sets by hand what a cell with a note carries: the text as cell data and the picture in its
    // top right corner.
    sheet.SetCellDataText({norm, core::RowName}, "挖方按天然密实方计");
    sheet.SetCellPicture({norm, core::RowName}, main.imgNote.GetPicture());
    sheet.SetCellPictureAlignment({norm, core::RowName}, ui::PictureAlign::RightTop);
    sheet::frmFlexNote popup(app);
    popup.txtNote.SetText(sheet.CellData(norm, core::RowName));
    popup.ShowNote(sheet, norm, core::RowName);
    qtui::FormWindow* window = Window(popup);
    ASSERT_NE(window, nullptr);
    // Typing and the later loss of focus mean something only once the popup is the active window,
    // and activation arrives through the event loop.
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window; }))
        << "active " << QApplication::activeWindow() << ", window " << window;

    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The form keeps its position in twips and the window in pixels, so the form's values are
    // converted before comparing. With no frame, the frame's corner is also the window's own.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(ui::PixelsFromTwips(popup.Left()), ui::PixelsFromTwips(popup.Top())));
    auto* edit = window->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("挖方按天然密实方计"));
    // The edit shows all of its text: the real font measured the popup.
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()));
    SaveScreenshot("note_popup.png", Window(main), {window});

    edit->setFocus();
    // Two characters that saving replaces. They stay as typed in the edit and in txtNote while the
    // popup is open; the cell later holds 、 for each, so ",|" ends as "、、".
    QTest::keyClicks(edit, ",|");
    EXPECT_EQ(popup.txtNote.Text(), "挖方按天然密实方计,|");
    // The project already counts as changed after the typing, before the popup has closed and
    // saved.
    EXPECT_EQ(app.State().identity.ProjectModified, 1);

    // As the sheet's mouse move closes the popup when the pointer goes on to another cell.
    sheet.SetFocus();
    // The popup object lives on this test's stack, so it can still be asked after its window has
    // been unloaded.
    EXPECT_TRUE(WaitUntil([&] { return !popup.Loaded(); }));
    EXPECT_EQ(sheet.CellData(norm, core::RowName), "挖方按天然密实方计、、");
    EXPECT_EQ(QApplication::activeWindow(), Window(main));
}

TEST_F(LooksOnScreen, SymbolPaletteStaysOnTopAndAppendsToTheSheetsCurrentCell) {
    // The palette is given no target: it writes to the sheet's current cell, which must therefore
    // be chosen first.
    sheet.Select(norm, core::RowUnit);
    app.Commands().Run(core::Command::cdcrtsfh_Click);
    ui::Form* palette = nullptr;
    // The command hands back no form, so the palette is looked up by its name among the top-level
    // windows. Widgets that are not form windows, and form windows without a form, are passed
    // over.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<qtui::FormWindow*>(widget);
        if (window != nullptr && window->Form() != nullptr && window->Form()->Name() == "frmcrtsfh") palette = window->Form();
    }
    ASSERT_NE(palette, nullptr);
    qtui::FormWindow* window = Window(*palette);
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window; }))
        << "active " << QApplication::activeWindow() << ", window " << window;
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // The window type is a value spread over several bits and not a single flag. Qt::Tool shares
    // bits with Qt::Dialog, so a plain & test would also accept a dialog; masking and comparing
    // does not.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("特殊符号"));
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), 37);
    // 6900 twips at 15 to the pixel is x = 460, the value waited for below.
    palette->Move(6900, 1500);
    // The result is ignored on purpose: the wait only lets the move settle for the picture, and a
    // window placed elsewhere does not fail the test.
    WaitUntil([&] { return window->frameGeometry().x() == 460; }, 500);
    SaveScreenshot("symbol_palette.png", Window(main), {window});
    if (const char* folder = std::getenv("QF_SCREENSHOT_DIR")) {
        window->grab().save(QString::fromStdString((std::filesystem::path(folder) / "symbol_palette_window.png").string()));
    }

    QPushButton* squareMetre = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("㎡")) squareMetre = button;
    ASSERT_NE(squareMetre, nullptr);
    QTest::mouseClick(squareMetre, Qt::LeftButton);
    // Delivers the space sent after the symbol before the cell is read.
    QCoreApplication::processEvents();
    // Appended once: the space that follows reached the sheet, not the palette's button.
    EXPECT_EQ(sheet.Text(norm, core::RowUnit), "1000m3㎡");
    EXPECT_EQ(QApplication::activeWindow(), Window(main));
    // The menu item stays checked while the palette is open and loses its check when the form
    // unloads. Unloading also keeps the palette from staying open into the next test.
    EXPECT_TRUE(main.Menu("cdcrtsfh").Checked());

    palette->UnloadForm();
    EXPECT_FALSE(main.Menu("cdcrtsfh").Checked());
}

// The space the palette sends after its symbol reaches the sheet as a typed space: the cell's
// editor opens on the text with the symbol, the caret after it; Enter keeps that text.
TEST_F(LooksOnScreen, ThePalettesSpaceOpensTheCellEditorOnTheTextWithTheSymbol) {
    // Adds a row without a norm number below the norm row; the cases edit that one and leave the
    // norm row alone.
    sheet.Select(norm, 0);
    ASSERT_TRUE(sheet::Chrh(app));
    const int plain = norm + 1;
    app.Commands().Run(core::Command::cdcrtsfh_Click);
    qtui::FormWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* candidate = dynamic_cast<qtui::FormWindow*>(widget);
        if (candidate != nullptr && candidate->Form() != nullptr && candidate->Form()->Name() == "frmcrtsfh") window = candidate;
    }
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window; }))
        << "active " << QApplication::activeWindow() << ", window " << window;
    // Finds a palette button by its caption; null when there is none, which the caller asserts on.
    const auto button = [&](const QString& caption) -> QPushButton* {
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        return nullptr;
    };
    // The cell's column, its text before the click, the symbol clicked, and the text expected both
    // in the open editor and in the cell after Enter.
    struct Case {
        int col;
        const char* text;
        QString symbol;
        const char* want;
    };
    // A name, a unit and a quantity. The quantity shows that "12.5cm" is kept as text, although it
    // is no longer a plain number.
    const Case cases[] = {
        {core::RowName, "路基", QStringLiteral("㎡"), "路基㎡"},
        {core::RowUnit, "m", QStringLiteral("㎡"), "m㎡"},
        {core::Quantity, "12.5", QStringLiteral("cm"), "12.5cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        sheet.SetText(plain, c.col, c.text);
        sheet.Select(plain, c.col);
        // The palette's space can open an editor only in a grid that allows editing.
        sheet.SetEditable(ui::GridEditable::KeyboardMouse);
        QPushButton* symbol = button(c.symbol);
        ASSERT_NE(symbol, nullptr);
        QTest::mouseClick(symbol, Qt::LeftButton);
        // The editor opens through events that follow the click, so the test waits for it before
        // taking the focused widget as the editor.
        ASSERT_TRUE(WaitUntil([&] { return sheet.Editing(); }));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QString::fromStdString(c.want));
        // With the caret at the end and nothing selected, further typing extends the text instead
        // of replacing it.
        EXPECT_EQ(editor->cursorPosition(), editor->text().size());
        EXPECT_FALSE(editor->hasSelectedText());
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(sheet.Editing());
        EXPECT_EQ(sheet.Text(plain, c.col), c.want);
    }
    window->Form()->UnloadForm();
}

TEST_F(LooksOnScreen, CellFormatDialogAppliesItsSettingsToTheCell) {
    sheet.Select(norm, core::Quantity);
    bool shot = false;
    // Scheduled before the command because Run returns only after the dialog has closed; the timer
    // fires inside the dialog's own event loop. The locals captured by reference are still alive
    // then.
    QTimer::singleShot(300, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<qtui::FormWindow*>(widget);
            if (window == nullptr || window->Form() == nullptr || window->Form()->Name() != "frmdygsz") continue;
            // The cast is valid because the name was checked just above.
            auto& dialog = static_cast<sheet::frmdygsz&>(*window->Form());
            // These three settings are what the end of the test looks for on the cell: bold,
            // right-centred alignment and the background colour.
            dialog.Check1.UserClicked();
            dialog.Option3.UserClicked();
            dialog.Picture1.SetBackColor(ui::Rgb(255, 255, 160));
            QCoreApplication::processEvents();
            SaveScreenshot("cell_format.png", window, {});
            shot = true;
            // Clicking 确定 applies the settings and closes the dialog, which lets Run return.
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("确定")) QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    app.Commands().Run(core::Command::cddygsx_Click);
    // Had the script never met the dialog, the checks below would say nothing about it.
    ASSERT_TRUE(shot);
    EXPECT_TRUE(sheet.CellFontBold(norm, core::Quantity));
    EXPECT_EQ(sheet.CellAlignment(norm, core::Quantity), ui::AlignRightCenter);
    EXPECT_EQ(sheet.CellBackColor(norm, core::Quantity), ui::Rgb(255, 255, 160));
}

// The formula box and a block drag as the estimator does them with the keyboard and the mouse on the
// real widgets. With QF_SCREENSHOT_DIR set: formula_box.png (Text5 open, the picked cell marked)
// and block_drag.png (the block at its new place).
class SheetOnScreen : public LooksOnScreen {
protected:
    // The pane with the scrolling cells, which receives the simulated mouse events.
    QTableView* body = nullptr;
    // The pane with the row handles. It stays null until the drag test has run its command and
    // looked for it.
    QTableView* handles = nullptr;

    void SetUp() override {
        LooksOnScreen::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function; without this check
        // the search below would go on with no window shown.
        if (HasFatalFailure()) return;
        // The sheet's own pane: the visible body whose rows are the sheet's.
        for (QTableView* view : Window(main)->findChildren<QTableView*>()) {
            // The main window holds other grids too; visibility and a row count equal to the
            // sheet's narrow the search before the name decides.
            if (!view->isVisible() || view->model()->rowCount() != sheet.Rows()) continue;
            if (view->objectName() == QLatin1String("body")) body = view;
        }
        ASSERT_NE(body, nullptr);
    }
    // The point is in the coordinates of the pane's viewport, so events using it must be sent to
    // that viewport and not to the pane.
    QPoint Centre(QTableView* pane, int row, int col) { return pane->visualRect(pane->model()->index(row, col)).center(); }
    void Click(int row, int col, Qt::KeyboardModifiers keys = {}) {
        // A row scrolled out of view has no usable position, so the cell is brought into view and
        // the events processed before its centre is computed.
        sheet.ShowCell(row, col);
        QCoreApplication::processEvents();
        QTest::mouseClick(body->viewport(), Qt::LeftButton, keys, Centre(body, row, col));
        QCoreApplication::processEvents();
    }
    // The row ids from first to last, both included, joined by commas, so a whole row order can be
    // compared as one string.
    std::string Ids(int first, int last) const {
        std::string ids;
        for (int row = first; row <= last; ++row) ids += (row > first ? "," : "") + sheet.Text(row, core::RowId);
        return ids;
    }
};

TEST_F(SheetOnScreen, FormulaBoxTakesAClickedReferenceAndEnterCommitsIt) {
    sheet.Select(norm, core::RowName);
    ASSERT_TRUE(sheet::Chrh(app));
    const int target = norm + 1;
    sheet.SetText(target, core::RowName, "填土方");
    sheet.SetText(target, core::RowUnit, "m3");
    // A reference names its row by RowId and not by its place in the sheet: for the norm row with
    // id 51 this is "[51,6]".
    const std::string source = "[" + sheet.Text(norm, core::RowId) + ",6]";

    Click(target, core::Quantity);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal);
    // Both conditions are needed: the box may be visible before it has the focus, and the next
    // lines type into the focused widget.
    ASSERT_TRUE(WaitUntil([&] { return main.Text5.Visible() && main.Text5.HasFocus(); }));
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(sheet.Editing()) << "the key opens the box, not the in-cell editor";

    QTest::keyClicks(box, "2*");
    // While the box is open, a click on a cell adds that cell's reference after "2*" and does not
    // end the formula.
    Click(norm, core::Quantity);
    EXPECT_EQ(main.Text5.Text(), "2*" + source);
    EXPECT_EQ(box->text(), QString::fromStdString("2*" + source));
    EXPECT_EQ(QApplication::focusWidget(), box) << "the click gives the focus back to the box";
    // The clicked cell carries this colour while the formula is open; the last check of the test
    // makes sure it is gone after Enter.
    EXPECT_EQ(sheet.CellBackColor(norm, core::Quantity), ui::Rgb(224, 243, 248));
    SaveScreenshot("formula_box.png", Window(main), {});

    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    // 2 × 2.5 with a plain unit.
    EXPECT_EQ(sheet.Text(target, core::Quantity), "5");
    // The formula is stored as typed, with the reference and not its value, followed by ": 2位".
    EXPECT_EQ(sheet.Text(target, core::QuantityFormula), "2*" + source + ": 2位");
    EXPECT_FALSE(main.Text5.Visible());
    // The current row is the one that received the formula, although the last click was on the
    // norm row.
    EXPECT_EQ(sheet.Row(), target);
    EXPECT_NE(sheet.CellBackColor(norm, core::Quantity), ui::Rgb(224, 243, 248));
}

// "=" typed into the open in-cell editor: the editor goes, the box takes the typing over.
TEST_F(SheetOnScreen, EqualsTypedInTheCellEditorOpensTheBox) {
    // F2 opens the in-cell editor only when the grid allows editing.
    sheet.SetEditable(ui::GridEditable::KeyboardMouse);
    Click(norm, core::Quantity);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(WaitUntil([&] { return sheet.Editing(); }));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // With the old 2.5 selected, "=" is typed over the whole text, as a user replacing a number
    // would do.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Equal);
    ASSERT_TRUE(WaitUntil([&] { return main.Text5.Visible() && main.Text5.HasFocus(); }));
    EXPECT_FALSE(sheet.Editing());
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "4*2");
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.Text(norm, core::Quantity), "8");
    // The "=" only opens the box and is not part of the formula: 4*2 is stored and gives 8.
    EXPECT_EQ(sheet.Text(norm, core::QuantityFormula), "4*2: 2位");
    EXPECT_FALSE(main.Text5.Visible());
}

TEST_F(SheetOnScreen, BlockOfSelectedRowsIsDraggedByItsHandle) {
    // Five user rows 51 .. 55 below the 第一部分 row (the norm row is 51).
    for (int row = norm; row < norm + 4; ++row) {
        // Each insertion goes below the row added before it, so the ids 52 to 55 follow in rows 3
        // to 6.
        sheet.Select(row, core::RowName);
        ASSERT_TRUE(sheet::Chrh(app));
        sheet.SetText(row + 1, core::RowName, "细目" + std::to_string(row + 1));
    }
    // The order the drag starts from; the expected order below is meaningful only against it.
    ASSERT_EQ(Ids(1, 7), "1,51,52,53,54,55,2");
    // The command puts the handles on the sheet, so their pane is searched for only after the
    // events have run.
    app.Commands().Run(core::Command::cdtddoh_Click);
    QCoreApplication::processEvents();
    for (QTableView* view : Window(main)->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("fixedCols") && view->model() == body->model())
            handles = view;
    ASSERT_NE(handles, nullptr);

    Click(2, core::RowName);
    // Ctrl adds row 4 and leaves row 3 out, so the block is made of rows that do not touch.
    Click(4, core::RowName, Qt::ControlModifier);
    ASSERT_EQ(sheet.SelectedRows(), (std::vector<int>{2, 4}));
    // Row 4 dragged by its handle onto row 6: the block lands there in its former order.
    QTest::mousePress(handles->viewport(), Qt::LeftButton, {}, Centre(handles, 4, 0));
    // The pointer passes over row 5 on its way, because a drag is followed through its moves and
    // not only by press and release.
    QTest::mouseMove(handles->viewport(), Centre(handles, 5, 0));
    QTest::mouseMove(handles->viewport(), Centre(handles, 6, 0));
    QTest::mouseRelease(handles->viewport(), Qt::LeftButton, {}, Centre(handles, 6, 0));
    QCoreApplication::processEvents();
    // Rows 2 and 4 hold 51 and 53. Taken out they leave 52, 54, 55, and dropped on the row of 55
    // they go in before it: 52, 54, 51, 53, 55.
    EXPECT_EQ(Ids(1, 7), "1,52,54,51,53,55,2");
    EXPECT_EQ(app.State().identity.ProjectModified, 1);
    SaveScreenshot("block_drag.png", Window(main), {});
}

// Three runs of the program's main window on the desktop binding, each started from the place and
// size the run before it stored at its exit: the stored geometry stays what it was.
TEST(MainWindowOnScreen, ThreeStartsAndExitsKeepTheStoredGeometry) {
    qftest::ProgramFolderCopy folder;
    // The settings outlive the three runs while the application is built anew in each, so what one
    // run stores is what the next one reads.
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qtui::QtUiServices& qt = Desktop().Ui();
    // The keys and the values in stored are paired by index; reordering one list means reordering
    // the other.
    const char* const keys[] = {"MainTop", "MainHeight", "MainLeft", "MainWidth"};
    const char* const stored[] = {"1200", "7200", "900", "10800"};
    for (int i = 0; i < 4; ++i) settings.SaveSetting("qfroad", "Settings", keys[i], stored[i]);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        qftest::NoPasswordCrypto noCrypto;
        qftest::NoWorkbookSaver noWorkbooks;
        core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, qt, noCrypto, noWorkbooks};
        sheet::BindSheetEditing(app);
        core::frmzhuct& main = app.Main();
        // Connected before the window is shown, since showing it is what sets the startup going.
        main.ConnectStartup();
        // Both actions are replaced by empty ones, so that closing the main window neither unloads
        // other windows nor ends the test program.
        main.UnloadOtherWindows = [] {};
        app.EndProgram = [] {};
        qt.Show(main);
        ASSERT_TRUE(WaitUntil([&] { return main.StartupComplete == 1 && qt.FindWindow(main) != nullptr; }))
            << "StartupComplete " << main.StartupComplete << ", main window " << qt.FindWindow(main);
        // Gives late move and resize events time to arrive before the geometry is read.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The order is left, top, width, height, unlike that of the settings keys.
        EXPECT_EQ(main.Geometry(), (ui::Rect{900, 1200, 10800, 7200}));
        // Closing as a user does makes the program write its geometry back to the settings.
        main.UserClose();
        QCoreApplication::processEvents();
        // Compared as text, so even a one-twip drift in a single run fails. A missing key reads as
        // "<absent>" and fails with a clear message.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(settings.Value("qfroad", "Settings", keys[i]).value_or("<absent>"), stored[i]) << keys[i];
    }
}

}  // namespace
