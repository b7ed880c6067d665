#include "platform/qt/font_mapping.h"

#include <QFontDatabase>
#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

namespace qtui {

namespace {

constexpr const char* kCjkSerif = "Noto Serif CJK SC";
constexpr const char* kCjkSans = "Noto Sans CJK SC";
constexpr const char* kCjkMono = "Noto Sans Mono CJK SC";

struct FontRule {
    std::initializer_list<const char*> names;       // how windows and reports name the family
    std::initializer_list<const char*> candidates;  // what to draw with, best first
};

// The Windows faces come first so that a desktop which has them installed draws the real face;
// the Noto CJK faces of the dependencies close every list. No Kai or FangSong face ships with the
// dependencies, so those fall back to the serif face, the nearest in weight and stroke.
const std::array<FontRule, 12> kRules{{
    {{"宋体", "SimSun", "宋体_GB2312"}, {"SimSun", "宋体", kCjkSerif}},
    {{"新宋体", "NSimSun"}, {"NSimSun", "新宋体", "SimSun", kCjkSerif}},
    {{"仿宋", "FangSong", "仿宋_GB2312", "FangSong_GB2312"},
     {"FangSong", "仿宋", "FangSong_GB2312", "仿宋_GB2312", "AR PL UMing CN", kCjkSerif}},
    {{"楷体", "KaiTi", "楷体_GB2312", "KaiTi_GB2312"},
     {"KaiTi", "楷体", "KaiTi_GB2312", "楷体_GB2312", "AR PL UKai CN", "AR PL KaitiM GB", kCjkSerif}},
    {{"黑体", "SimHei"}, {"SimHei", "黑体", kCjkSans}},
    {{"微软雅黑", "Microsoft YaHei", "Microsoft YaHei UI"}, {"Microsoft YaHei", "微软雅黑", kCjkSans}},
    {{"隶书", "LiSu", "幼圆", "YouYuan"}, {"LiSu", "隶书", "YouYuan", "幼圆", kCjkSans}},
    {{"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "Verdana",
      "System", "Segoe UI"},
     {kCjkSans}},
    {{"Arial", "Arial Narrow", "Helvetica"}, {"Arial", "Liberation Sans", kCjkSans}},
    {{"Times New Roman", "MS Serif", "Times"}, {"Times New Roman", "Liberation Serif", kCjkSerif}},
    {{"Courier New", "Courier", "Fixedsys", "Terminal", "Lucida Console"},
     {"Courier New", "Liberation Mono", kCjkMono, "DejaVu Sans Mono"}},
    {{"Wingdings", "Symbol"}, {"Wingdings", "Symbol", kCjkSans}},
}};

std::string Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::vector<std::string> FontCandidates(std::string_view family) {
    const std::string name = Trimmed(family);
    for (const FontRule& rule : kRules) {
        for (const char* known : rule.names) {
            if (SameName(name, known)) return {rule.candidates.begin(), rule.candidates.end()};
        }
    }
    return {};
}

std::string ResolveFontFamily(std::string_view family,
                              const std::function<bool(const std::string&)>& installed) {
    const std::string name = Trimmed(family);
    const std::vector<std::string> candidates = FontCandidates(name);
    if (candidates.empty()) {
        return !name.empty() && installed(name) ? name : std::string(kCjkSans);
    }
    for (const std::string& candidate : candidates) {
        if (installed(candidate)) return candidate;
    }
    return candidates.back();
}

QString InstalledFontFamily(const std::string& family) {
    // Asking the font database takes about 0.2 ms a family here (QFontDatabase::hasFamily, against
    // 0.04 µs for this look-up), more than painting a grid cell, and a cell's font is resolved at
    // every paint; the answer does not change while the program runs, so it is kept for its life.
    static QHash<QString, QString> resolved;
    const QString key = QString::fromStdString(family);
    auto found = resolved.constFind(key);
    if (found != resolved.constEnd()) return *found;
    const QString face = QString::fromStdString(ResolveFontFamily(family, [](const std::string& candidate) {
        return QFontDatabase::hasFamily(QString::fromStdString(candidate));
    }));
    resolved.insert(key, face);
    return face;
}

}  // namespace qtui
