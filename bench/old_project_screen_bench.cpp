// The converter's read of an old-version project file (旧版转新版, then the "…" of 项目文件) of 20,000
// and 60,000 rows through the desktop binding (Qt on the offscreen platform), as the user meets it:
// the window shown, the file chosen in the open dialog, its rows, prices and rates read into the
// three grids, and the read's message answered. Beside it its floor in the same run on the same
// file: reading and decoding its lines and cutting each into its fields, as the read must at least.
// The read's time per row should stay the same from 20,000 rows to 60,000.
// QT_QPA_PLATFORM is set to offscreen unless given.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/field_splitters.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "bench_folders.h"
#include "bench_support.h"
#include "screen_bench.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "ui/grid.h"
#include "ui/jet_database.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

namespace fs = std::filesystem;

using bench::Desktop;

// An old file reads no database.
class NoJet : public ui::JetEngine {
public:
    std::unique_ptr<ui::JetDatabase> Open(const fs::path&) override { throw base::Failure("a benchmark opens no database"); }
};

// A folder of its own with the old files of each size; removed at the end.
class OldFiles {
public:
    // An old budget of rows rows: a heading every 40 rows, the others norm rows, then the
    // properties, 300 prices and the twelve fee classes' rates.
    fs::path Of(int rows) {
        const fs::path file = Root() / ("old-" + std::to_string(rows) + ".gqd");
        if (fs::exists(file)) return file;
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(rows) + 320);
        for (int r = 1; r <= rows; ++r) {
            if (r % 40 == 1) {
                lines.push_back("一|||路基工程||km|10|||" + std::to_string(60 + r) + "|||||||||");
            } else {
                lines.push_back("|||人工挖运土方" + std::to_string(r % 50) + "|" + std::to_string(1001001 + r % 700) +
                                "|1000m3|" + std::to_string(100 + r % 900) + ".5|" + std::to_string(r % 12 + 1) +
                                "  人工土方||" + std::to_string(60 + r) + "| 0|预算|||||||1000");
            }
        }
        lines.push_back("属性文件|1");
        lines.push_back("测试项目|K0~K10|A1|10|1|4|3.41|编制甲|复核乙|2003-01-01|说明");
        lines.push_back("工料机单价");
        for (int code = 1; code <= 300; ++code) lines.push_back(std::to_string(code) + "|" + std::to_string(code % 90 + 1) + ".2");
        lines.push_back("费率文件");
        for (int i = 0; i < 12; ++i) lines.push_back("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
        base::WriteTextLines(file, lines);
        return file;
    }
    const fs::path& Root() const { return folder_.Root(); }

private:
    bench::TempFolder folder_{"qf-old-project-bench"};
};

struct ShownConverter {
    OldFiles files;
    qtui::QtUiServices& qt = Desktop().Ui();
    bench::NoPasswordCrypto crypto;
    NoJet jet;
    qfconvert::ConvertApp app{base::ProgramFolder(files.Root()), qt, crypto, jet};
    qfconvert::frmsjzhq& main = app.Main();
    fs::path answer;  // the file the next open dialog is answered with
    QTimer answering;

    ShownConverter() {
        qt.SetMainForm(&main);
        main.LoadForm();
        qt.Show(main);
        main.Option3.UserClicked();
        // The open dialog takes the file; every box is answered with its first button.
        QObject::connect(&answering, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                const QString name = QString::fromStdString(answer.string());
                dialog->selectFile(name);
                if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) box->setText(name);
                static_cast<QDialog*>(dialog)->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (!box->buttons().isEmpty()) box->buttons().first()->click();
            }
        });
        answering.start(1);
        bench::Settle();
    }
};

ShownConverter& Converter() {
    static ShownConverter converter;
    return converter;
}

// Rows a second, which stay the same from the smaller file to the larger when the read is linear.
void ReportRows(benchmark::State& bench, int rows) {
    bench.counters["rows"] = rows;
    bench.SetItemsProcessed(bench.iterations() * rows);
}

void BM_ReadOldProject(benchmark::State& bench) {
    ShownConverter& converter = Converter();
    const int rows = static_cast<int>(bench.range(0));
    converter.answer = converter.files.Of(rows);
    for (auto _ : bench) {
        converter.main.Command1.UserClicked();
        bench::Settle();
    }
    // The sheet holds the part row and every row of the file.
    if (converter.main.ConversionSheet().Rows() != rows + 1 || !converter.main.Command7.Enabled())
        bench.SkipWithError("the file was not read whole");
    ReportRows(bench, rows);
}
BENCHMARK(BM_ReadOldProject)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond);

// The floor: the same file's lines read, decoded and cut into their fields.
void BM_ReadOldProjectFloor(benchmark::State& bench) {
    ShownConverter& converter = Converter();
    const int rows = static_cast<int>(bench.range(0));
    const fs::path file = converter.files.Of(rows);
    qfconvert::FieldSplitters& s = converter.app.Splitters();
    std::string line;
    for (auto _ : bench) {
        std::size_t fields = 0;
        base::TextReader reader(file);
        while (reader.ReadLine(line)) {
            s.SplitText[1] = line;
            s.SplitOldProjectLine();
            fields += s.SplitFields[5].size();
        }
        benchmark::DoNotOptimize(fields);
    }
    ReportRows(bench, rows);
}
BENCHMARK(BM_ReadOldProjectFloor)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
