// tests/reports/qt/report_window_on_screen.h — what the report window's screen tests share: a running
// qfroad on the shared desktop with the report routines bound, a sample project opened as the file
// tree opens it and computed, the main window shown; the report window once "工程报表" showed it;
// its tabs and lists clicked as the user clicks them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "sheet/window_commands.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace reportsqt {

using qftest::Settle;

class ReportWindowScreen : public qftest::DesktopAppFixture {
protected:
    using DesktopAppFixture::DesktopAppFixture;

    reports::ReportTableRegistry registry;

    void SetUp() override {
        calc::BindCalculationCommands(app);
        sheet::BindWindowCommands(app);  // 工程报表 of the menu
        reports::RegisterReportWindowRoutines(registry);
        reports::BindReports(app, registry);
        core::Drglj(state, app.ProgramFolder(), qt);
        sheet.SetCols(core::SheetColumnCount);
    }

    // A file of the copied program folder's 示例文件夹.
    std::filesystem::path Sample(const char* name) const {
        return qftest::SampleProject(folder, name);
    }
    // Opens the project file of the kind, computes it (every price is there: the report window's
    // calculation asks nothing) and shows the main window, active.
    void OpenAndShow(std::int16_t kind, const std::filesystem::path& file) {
        state.identity.ProjectKind = kind;
        state.identity.ProjectFilePath = base::NativePath(file);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        calc::Gcxmjs(app);
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }

    // The report window while it is shown, else nullptr.
    static reports::frmdywj* ShownReportWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<qtui::FormWindow*>(widget);
            if (window != nullptr && window->isVisible() && window->Form() != nullptr &&
                window->Form()->Name() == "frmdywj")
                return static_cast<reports::frmdywj*>(window->Form());
        }
        return nullptr;
    }
};

// A click on the tab of the report window's tab header.
inline void ClickTab(QWidget* window, int tab) {
    auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
    Settle(300);
}

// The visible combo box of the window whose list holds entry.
inline QComboBox* ComboHolding(QWidget* window, const QString& entry) {
    for (QComboBox* box : window->findChildren<QComboBox*>())
        if (box->isVisible() && box->findText(entry) >= 0) return box;
    return nullptr;
}

// The user opens the drop-down by its arrow (the text part of an editable box takes typing) and
// clicks the entry; when the list keeps the click for itself, Enter on the entry, as the user would.
inline void ClickEntry(QComboBox* box, int index) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    Settle();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    const QModelIndex entry = list->model()->index(index, 0);
    list->scrollTo(entry);
    Settle(100);
    const QRect rect = list->visualRect(entry);
    ASSERT_TRUE(rect.isValid());
    QTest::mouseMove(list->viewport(), rect.center());
    Settle(50);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    Settle();
    if (list->isVisible()) {
        list->setCurrentIndex(entry);
        QTest::keyClick(list, Qt::Key_Return);
        Settle();
    }
    EXPECT_EQ(box->currentIndex(), index);
}

// The entry of the window's visible list that holds it, clicked.
inline void PickEntry(QWidget* window, const QString& entry) {
    QComboBox* box = ComboHolding(window, entry);
    ASSERT_NE(box, nullptr) << entry.toStdString();
    ASSERT_NO_FATAL_FAILURE(ClickEntry(box, box->findText(entry)));
    EXPECT_EQ(box->currentText(), entry);
}

}  // namespace reportsqt
