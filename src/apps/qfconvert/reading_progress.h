// apps/qfconvert/reading_progress.h — a long read of a source file shown as it goes: the wait cursor
// at once, the window's commands and source options greyed, "正在读入 第 N 行" in the hint label,
// and the window repainted between lines at least every kRepaintEvery; the hint and the commands
// back as they were at the end. The reading stays in the handler, line after line as before. No Qt.
//     ReadingProgress progress(app);
//     while (reader.ReadLine(line)) { progress.Line(++n); Take(line); }
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace ui {
class Control;
}

namespace qfconvert {

class ConvertApp;

class ReadingProgress {
public:
    // Well under the quarter second after which a window that does not repaint looks stuck.
    static constexpr std::chrono::milliseconds kRepaintEvery{100};

    explicit ReadingProgress(ConvertApp& app);
    ~ReadingProgress();
    ReadingProgress(const ReadingProgress&) = delete;
    ReadingProgress& operator=(const ReadingProgress&) = delete;

    // Line n (1-based) of the file is read: when kRepaintEvery has passed since the last repaint,
    // its text in the hint label and the window repainted; otherwise only the clock is looked at.
    void Line(int n);

private:
    ConvertApp& app_;
    std::string hint_;
    std::vector<ui::Control*> greyed_;
    std::chrono::steady_clock::time_point lastRepaint_;
};

}  // namespace qfconvert
