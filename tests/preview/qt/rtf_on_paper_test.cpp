// The preview's "导出到RTF" as the users print the file from their word processor: table 01 of the
// sample budget and 附01 of the sample bill, each previewed from the report window by its 预览
// button and exported by 设置 > 导出到RTF through the save dialog, then converted headless to PDF by
// LibreOffice; its pages carry the words of the preview's own PDF of the sheet, in their order, on
// as many pages of the same paper, the same way round.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/qfroad_app.h"
#include "platform/qt/form_window.h"
#include "platform/qt/page_painter.h"
#include "preview/frmdyyl.h"
#include "reports/frmdywj.h"
#include "support/office_conversion.h"
#include "support/qt/desktop_session.h"
#include "support/spooler/printed_pdf.h"
#include "support/temp_folder.h"

#include "preview_on_screen.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace rtf_on_paper_test {

namespace fs = std::filesystem;
using qftest::Settle;
using qftest::WaitUntil;
using previewqt::ClickPopupEntry;

class RtfOnPaper : public previewqt::PreviewScreen {
protected:
    // The table of the report window's chooser that begins with the prefix, previewed; the sheet on
    // show written to the preview's PDF and to the RTF file by the user's route.
    void ExportFirstSheet(const char* prefix) {
        bool exported = false;
        QTimer::singleShot(500, [&] {
            auto* w = ShownForm<reports::frmdywj>("frmdywj");
            ASSERT_NE(w, nullptr);
            int entry = -1;
            for (int i = 0; i < w->Combo11.ListCount() && entry < 0; ++i)
                if (w->Combo11.List(i).rfind(prefix, 0) == 0) entry = i;
            ASSERT_GE(entry, 0) << prefix;
            w->Combo11.UserSelected(entry);
            Settle(300);
            QTimer::singleShot(800, [&] {
                auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
                ASSERT_NE(p, nullptr);
                qtui::WritePagesToPdf(p->Document(), out / "preview.pdf");
                qftest::AnswerFileDialog(out / "sheet.rtf");
                ClickPopupEntry(QStringLiteral("导出到RTF"));
                Click(p->Command3);  // 设置
                exported = WaitUntil([&] { return fs::exists(out / "sheet.rtf"); }, 20000);
                Settle(200);
                ClickPopupEntry(QStringLiteral("关闭预览"));
                Click(p->Command3);
            });
            Click(w->Command3);  // 预览
            Settle(200);
            w->UnloadForm();
        });
        ChooseMenuItem(QStringLiteral("工程报表"));
        ASSERT_TRUE(exported) << "no RTF file written";
    }

    // The words of the RTF file as LibreOffice prints it, beside the preview's.
    void ExpectSameWords() {
        const std::vector<fs::path> pdfs = qftest::ConvertWithOffice({out / "sheet.rtf"}, out / "office");
        ASSERT_EQ(pdfs.size(), 1u);
        const qftest::PrintedPdf office = qftest::ReadPrintedPdf(pdfs[0]);
        const qftest::PrintedPdf preview = qftest::ReadPrintedPdf(out / "preview.pdf");
        ASSERT_FALSE(preview.words.empty());
        EXPECT_EQ(Joined(office.words), Joined(preview.words));
        ASSERT_EQ(office.pages.size(), preview.pages.size());
        for (std::size_t page = 0; page < office.pages.size(); ++page)
            EXPECT_EQ(qftest::PaperOf(office.pages[page]), qftest::PaperOf(preview.pages[page])) << "page " << page + 1;
    }
    // The words run together: the word processor sets a gap of its own between Chinese text and
    // Latin letters or figures ("M5 浆砌片石", "第 100 章"), which pdftotext reads as a blank.
    static std::string Joined(const std::vector<std::string>& words) {
        std::string all;
        for (const std::string& word : words) all += word;
        return all;
    }

    qftest::TempFolder out;
};

TEST_F(RtfOnPaper, Table01OfTheSampleBudget) {
    ASSERT_NO_FATAL_FAILURE(Start({}, {}));
    ASSERT_NO_FATAL_FAILURE(ExportFirstSheet("01表"));
    ExpectSameWords();
}

TEST_F(RtfOnPaper, Annex01OfTheSampleBill) {
    ASSERT_NO_FATAL_FAILURE(StartOnSampleBill());
    ASSERT_NO_FATAL_FAILURE(ExportFirstSheet("附01"));
    ExpectSameWords();
}

}  // namespace rtf_on_paper_test
