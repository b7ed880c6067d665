// apps/qfedit/data_set_save.h — writing the open data set back into its files of the norm
// database. Every row is checked and every line composed before anything is written; each file is
// then written beside its target and all of them replace their targets only when all are complete.
// Lines the grid could not show are carried back unchanged. No Qt.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qfedit {

class EditApp;

inline constexpr std::string_view kSaveQuestion = "修改数据后可能引起工程项目计算出错，\r\n保存吗？";
inline constexpr std::string_view kSaveDone = "修改后的数据文件已经保存完成。";
inline constexpr std::string_view kSaveFailed = "在保存修改后的数据时出错，请再试试。";
inline constexpr std::string_view kSaveIncomplete = "数据没有完整打开，不能保存。";

// A row that cannot be written as it stands; what() is the message the user sees.
class SaveRefused : public std::runtime_error {
public:
    explicit SaveRefused(const std::string& message) : std::runtime_error(message) {}
};

// The lines of one file end to end in one text, each ending where its entry of ends_ says: the
// 20,000 lines of a book's file are two blocks of memory rather than 20,000 strings.
class ComposedLines {
public:
    void Reserve(std::size_t lines, std::size_t bytes) {
        ends_.reserve(lines);
        text_.reserve(bytes);
    }
    void Add(std::string_view line) {
        text_ += line;
        End();
    }
    // A line made in pieces: appended to Tail(), then ended by End().
    std::string& Tail() { return text_; }
    void End() { ends_.push_back(text_.size()); }

    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }

private:
    std::string text_;
    std::vector<std::size_t> ends_;
};

struct ComposedFile {
    std::filesystem::path path;
    ComposedLines lines;
};

// The files of the open data set as the save writes them, from the grid's rows and the lines kept
// aside. SaveRefused for a cell that may not be written.
std::vector<ComposedFile> ComposeOpenDataSet(const EditApp& app);

// The save command: nothing while no set is open; the refusal of a set not opened whole; the
// question; then the files, the resource table's refresh and the notice. True when the files were
// written. With ask false the question is left out (the user has just chosen to save).
bool SaveOpenDataSet(EditApp& app, bool ask = true);

}  // namespace qfedit
