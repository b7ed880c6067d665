// tests/preview/qt/preview_on_screen.h — what the preview's screen tests share: the program bound as
// main() binds it, a fixture builder standing in for one table's routine where one is named, the
// sample budget or bill of quantities opened and computed, the main window shown; and the table of a
// drawn page.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "apps/qfroad/program_bindings.h"
#include "calc/project_calculation.h"
#include "reports/report_table_registry.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "ui/page_document.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>

namespace previewqt {

class PreviewScreen : public qftest::DesktopAppFixture {
protected:
    qfroad::ProgramTables tables;

    using Builder = reports::ReportTableRegistry::WindowRoutine;

    // The program bound, builder standing in for the routine; the sample budget.
    void Start(std::string_view routine, Builder builder) {
        ASSERT_NO_FATAL_FAILURE(StartOn(core::Budget, "示例预算.ggy", routine, std::move(builder)));
    }
    // The program bound, builder standing in for the routine when one is named; the sample bill of
    // quantities.
    void StartOnSampleBill(std::string_view routine = {}, Builder builder = {}) {
        ASSERT_NO_FATAL_FAILURE(StartOn(core::BillOfQuantities, "示例清单.gqf", routine, std::move(builder)));
    }

private:
    void StartOn(std::int16_t kind, const char* sample, std::string_view routine, Builder builder) {
        qfroad::BindProgram(app, tables);
        if (!routine.empty()) tables.reportTables.SetRoutine(routine, std::move(builder));
        ASSERT_NO_FATAL_FAILURE(OpenSample(kind, sample));
        calc::Gcxmjs(app);
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }
};

// The entry of the popup menu that comes up next, clicked as the user clicks it.
inline void ClickPopupEntry(const QString& caption) {
    QTimer::singleShot(50, [caption] {
        QMenu* menu = nullptr;
        ASSERT_TRUE(qftest::WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }))
            << "no menu shown";
        for (QAction* action : menu->actions()) {
            if (action->text() != caption) continue;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
        ADD_FAILURE() << "no entry " << caption.toStdString();
        menu->close();
    });
}

// Qt's print dialog when it comes up: the printer queue chosen (or print to file into `file`), one
// copy, 打印; listed (when given) tells whether the dialog offered the queue.
inline void AnswerPrintDialog(const QString& queue, const std::filesystem::path& file, bool* listed = nullptr) {
    QTimer::singleShot(50, [=] {
        QPrintDialog* dialog = nullptr;
        ASSERT_TRUE(qftest::WaitUntil([&] { return (dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) != nullptr; }))
            << "no print dialog shown";
        qftest::Settle(50);
        auto* printers = dialog->findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        if (listed != nullptr) *listed = printers->findText(queue) >= 0;
        for (int i = 0; i < printers->count(); ++i) {
            const QString name = printers->itemText(i);
            if (file.empty() ? name == queue : name.contains(QStringLiteral("PDF"))) printers->setCurrentIndex(i);
        }
        if (!file.empty())
            if (auto* name = dialog->findChild<QLineEdit*>("filename")) name->setText(QString::fromStdString(file.string()));
        dialog->accept();
    });
}

// The table a page document draws.
inline const ui::PageTable& TableOf(const ui::PageDocument& doc) {
    for (const ui::PageBlock& block : doc.Blocks())
        if (block.table) return *block.table;
    throw std::runtime_error("no table drawn");
}

}  // namespace previewqt
