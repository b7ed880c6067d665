// core/norm_db/norm_books.h — the norm database's folders and files: which book lives where, and the
// NormCode rules every reader of a catalogue shares. core/norm_db reads and writes the files of the
// norm database and returns plain records; it keeps no state and never talks to the user.
//
//   sjwjb/
//     dhsjz/     预算定额 (tag 预算): debhmc.dpp desjwj.dpp zsm.dpp defxsm.dpp ysdezh.dpp,
//                and the shared dhmc.dpp (resources), jxtb.dpp (machine shifts), hntpb.dpp (mixes)
//     gsdesj/    概算定额 (概算):    gsdemc.dpp gsdesj.dpp gszsm.dpp gsjsm.dpp gsdezh.dpp
//     fzdesj/    分项指标 (分指):    fzdemc.dpp fzdesj.dpp fzzsm.dpp fzjsm.dpp fzdezh.dpp
//     zzdesj/    综合指标 (综指):    zzdemc.dpp zzdesj.dpp zzzsm.dpp
//     bchde/     补充定额 (补充):    bcdemc.dpp bcdesj.dpp bcdesm.dpp,
//                and bcdecl.dpp (supplementary resources), bcdejx.dpp (supplementary machines)
//     gsbcdesj/  各省补充定额 (各省): gsbcdemc.dpp gsbcdesj.dpp gsbcdesm.dpp gsbcdezh.dpp,
//                and gsbcglj.dpp (provincial resources)
//     qydesj/    enterprise book (企业): qydemc.dpp only, optional
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class ProgramFolder;
}

namespace core::normdb {

enum class NormBookId : int {
    Budget,               // 预算定额
    Estimate,             // 概算定额
    ItemIndicators,       // 分项指标
    CompositeIndicators,  // 综合指标
    Supplementary,        // 补充定额
    Provincial,           // 各省补充定额
    Enterprise,           // the enterprise book, a catalogue without records
};
inline constexpr int kNormBookCount = 7;

// One norm book. A file name is empty where the book has no such file. A norm row names its book
// by the tag (sheet column 11); the tag, not the NormCode, chooses the files.
struct NormBook {
    NormBookId id;
    std::string_view name;              // 预算定额
    std::string_view tag;               // the LibraryTag: 预算
    std::string_view folder;            // dhsjz, under sjwjb
    std::string_view catalogue;         // debhmc.dpp (NormCatalogue)
    std::string_view records;           // desjwj.dpp (NormRecord lines, in catalogue order)
    std::string_view chapterNotes;      // zsm.dpp
    std::string_view sectionNotes;      // defxsm.dpp; bcdesm.dpp and gsbcdesm.dpp hold one note per norm
    std::string_view combinationTable;  // ysdezh.dpp
    bool provinceBlocks;                // the catalogue holds one block per province
};

inline constexpr std::array<NormBook, kNormBookCount> kNormBooks = {{
    {NormBookId::Budget, "预算定额", "预算", "dhsjz", "debhmc.dpp", "desjwj.dpp", "zsm.dpp", "defxsm.dpp",
     "ysdezh.dpp", false},
    {NormBookId::Estimate, "概算定额", "概算", "gsdesj", "gsdemc.dpp", "gsdesj.dpp", "gszsm.dpp", "gsjsm.dpp",
     "gsdezh.dpp", false},
    {NormBookId::ItemIndicators, "分项指标", "分指", "fzdesj", "fzdemc.dpp", "fzdesj.dpp", "fzzsm.dpp",
     "fzjsm.dpp", "fzdezh.dpp", false},
    {NormBookId::CompositeIndicators, "综合指标", "综指", "zzdesj", "zzdemc.dpp", "zzdesj.dpp", "zzzsm.dpp", "",
     "", false},
    {NormBookId::Supplementary, "补充定额", "补充", "bchde", "bcdemc.dpp", "bcdesj.dpp", "", "bcdesm.dpp", "",
     false},
    {NormBookId::Provincial, "各省补充定额", "各省", "gsbcdesj", "gsbcdemc.dpp", "gsbcdesj.dpp", "",
     "gsbcdesm.dpp", "gsbcdezh.dpp", true},
    {NormBookId::Enterprise, "企业定额", "企业", "qydesj", "qydemc.dpp", "", "", "", "", false},
}};

const NormBook& Book(NormBookId id);
// The book a tag names, compared exactly as the cell holds it ("预算 " names none); nullptr for none.
const NormBook* BookByTag(std::string_view tag);
// The book of a norm typed into the sheet without a tag: 补充定额 from code 9020000 on, otherwise the
// book of the project kind (预算 for kinds 1 and 3, 概算 for 2, 分指 for 5, 综指 for 6); none for any
// other kind.
std::optional<NormBookId> BookOfUntaggedNorm(double code, int projectKind);
// Every book is offered except the enterprise book, which is offered only when its catalogue exists.
bool IsOffered(const base::ProgramFolder& programFolder, const NormBook& book);

// The full path of one of a book's files; a Failure when the book has no such file.
std::filesystem::path CataloguePath(const base::ProgramFolder& programFolder, const NormBook& book);
std::filesystem::path RecordsPath(const base::ProgramFolder& programFolder, const NormBook& book);
std::filesystem::path ChapterNotesPath(const base::ProgramFolder& programFolder, const NormBook& book);
std::filesystem::path SectionNotesPath(const base::ProgramFolder& programFolder, const NormBook& book);
std::filesystem::path CombinationTablePath(const base::ProgramFolder& programFolder, const NormBook& book);

// The files shared by the books.
enum class SharedFile : int {
    ResourceCatalogue,       // dhsjz/dhmc.dpp     ResourceFile
    SupplementaryResources,  // bchde/bcdecl.dpp   ResourceFile with the flag field
    MachineShifts,           // dhsjz/jxtb.dpp     MachineShiftTable
    SupplementaryMachines,   // bchde/bcdejx.dpp   MachineShiftTable, searched before jxtb.dpp
    Mixes,                   // dhsjz/hntpb.dpp    MixTable
    ProvincialResources,     // gsbcdesj/gsbcglj.dpp ProvincialResourceList
};
std::filesystem::path SharedFilePath(const base::ProgramFolder& programFolder, SharedFile file);

// What a reader that tests a data file's existence shows when it is missing (warning icon, title
// "问题提示"): "文件：", the full path and "  不存在，请重新安装本软件。".
std::string MissingDataFileMessage(const std::filesystem::path& file);
inline constexpr std::string_view kMissingDataFileTitle = "问题提示";

// NormCode: seven digits CSSSNNN, chapter C, section SSS, item NNN.
inline bool IsChapterHeading(int code) { return code % 1000000 == 0; }
inline bool IsSectionHeading(int code) { return code % 1000 == 0 && code % 1000000 != 0; }
inline bool IsHeadingCode(int code) { return code % 1000 == 0; }
inline int ChapterOf(int code) { return code / 1000000; }
inline int SectionHeadingOf(int code) { return code / 1000 * 1000; }
// The section key of a catalogue line: its first four characters (chapter and section).
std::string SectionKey(std::string_view catalogueLine);

}  // namespace core::normdb
