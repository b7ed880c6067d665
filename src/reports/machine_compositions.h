// reports/machine_compositions.h — one table build's lookup of the shift compositions of machines:
// the project's own MachineComposition, else the first line of the supplementary bcdejx.dpp, else
// of the standard jxtb.dpp, by the leading number of the line. No Qt.
//
// Each machine-shift table is read at most once a build, when a machine without a composition of
// its own first needs it (jxtb.dpp only for a machine bcdejx.dpp lacks), and kept for the rest of
// the build; a table that cannot be read is a Failure exactly there.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace base {
class ProgramFolder;
}

namespace reports {

class MachineCompositions {
public:
    explicit MachineCompositions(const base::ProgramFolder& programFolder);
    ~MachineCompositions();
    MachineCompositions(const MachineCompositions&) = delete;
    MachineCompositions& operator=(const MachineCompositions&) = delete;

    // The composition line of a machine looked up by key (its ResourceDefined value in tables 11,
    // 附13 and 附19, the machine code itself elsewhere), own being the project's MachineComposition
    // of the machine. The line is used only when its leading number equals the key: nullptr when
    // none does, when a project line starts with another number (no table is read then), and for
    // the key 0 of a machine the catalogue does not define.
    const std::string* Find(int key, const std::string& own);

    // With a handler, a table that cannot be read is no Failure: the handler is told its path once
    // and the table counts as holding no line (the other table is still searched).
    void SetUnreadableTableHandler(std::function<void(const std::filesystem::path&)> handler) {
        unreadable_ = std::move(handler);
    }

private:
    struct Tables;
    const base::ProgramFolder& programFolder_;
    std::unique_ptr<Tables> tables_;
    std::function<void(const std::filesystem::path&)> unreadable_;
};

}  // namespace reports
