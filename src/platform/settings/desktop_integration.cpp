#include "platform/settings/desktop_integration.h"

#include "platform/settings/desktop_files.h"
#include "platform/settings/xdg_folders.h"
#include "ui/desktop_icons.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace settings {
namespace {

// The characters of an Exec argument that the Desktop Entry rules reserve: an argument that holds
// one is quoted whole.
constexpr std::string_view kExecReserved = " \t\n\"'\\><~|&;$*?#()`";

// A glob weight above the default 50 of the desktop's own types: "*.dsf" is also a music format.
constexpr const char* kGlobWeight = "80";

// The project files begin with their header's first field "设置密码|", the fee files with their
// header section's "[AA99000]|", both read by their file-name pattern first (a project file named
// .ggy or .gqf is the same text). A service-charge file is the calculator's text: its result blocks
// begin with six full-width dashes "－", after the two blank lines a new document starts with (CR LF
// each) or at once in a file saved again. Its rule weighs 80: readers that take the strong rules
// before the file-name patterns and weigh no pattern (File::MimeInfo) would otherwise take the
// system's "*.dsf" of DSD audio, whose own rule ("DSD ") a text never matches.
constexpr const char* kProjectHeader = "\\311\\350\\326\\303\\303\\334\\302\\353|";
constexpr const char* kSixDashes = "\\243\\255\\243\\255\\243\\255\\243\\255\\243\\255\\243\\255";

const std::array<DocumentType, 4> kDocumentTypes{{
    {kGgyMimeType, "*.ggy", "Highway cost estimate project", "工程概预算文件", {kProjectHeader, "0", 50}},
    {kGqfMimeType, "*.gqf", "Bill of quantities project", "工程量清单文件", {kProjectHeader, "0", 50}},
    {kQfeMimeType, "*.qfe", "Measurement and payment fee sheet", "计量支付文件", {"[AA99000]|", "0", 50}},
    {kDsfMimeType, "*.dsf", "Service charge calculation", "服务费计算文件", {kSixDashes, "0:4", 80}},
}};

const std::array<DesktopProgram, 5>& Programs() {
    static const std::array<DesktopProgram, 5> programs{{
        {"qfroad", "青枫公路造价", "Highway Cost Estimating", "公路工程造价",
         "Budgets, estimates and bills of quantities of highway projects", "编制公路工程的概算、预算和工程量清单",
         {kGgyMimeType, kGqfMimeType}},
        {"qffee", "青枫公路费用", "Highway Fee Sheets", "公路计量支付",
         "Fee sheets with payment periods, from bills of quantities", "编制分期计量支付的费用表，导入工程量清单",
         {kQfeMimeType}},
        {"qfedit", "修改数据", "Norm Database Editor", "定额数据编辑",
         "Edit the norms, resources and mixes of the norm database", "修改定额库的定额、工料机和配合比数据", {}},
        {"qfservice", "代理、设计及监理费", "Service Charge Calculator", "服务费计算",
         "Survey, design, supervision and tender agency fees by the published standards",
         "按收费标准计算勘察、设计、监理和招标代理服务费", {kDsfMimeType}},
        {"qfconvert", "数据转换器", "Project Data Converter", "造价数据转换",
         "Turn other estimating programs' exports and old project files into project files",
         "把其他造价软件的导出数据和旧版项目文件转换为项目文件", {}},
    }};
    return programs;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Colour(std::uint32_t colour) {
    if (colour == ui::kNoPaint) return "none";
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

std::string Paint(const ui::IconShape& shape) {
    std::string text = " fill=\"" + Colour(shape.fill) + "\"";
    if (shape.stroke != ui::kNoPaint)
        text += " stroke=\"" + Colour(shape.stroke) + "\" stroke-width=\"" + Number(shape.strokeWidth) +
                "\" stroke-linejoin=\"round\"";
    return text;
}

std::string Points(const std::vector<ui::IconPoint>& points) {
    std::string text;
    for (const ui::IconPoint& p : points) {
        if (!text.empty()) text += ' ';
        text += Number(p.x) + ',' + Number(p.y);
    }
    return text;
}

// Writes the file only when changed; true when it is in place, and written tells whether it was
// (re)written now.
struct Written {
    bool inPlace = false;
    bool now = false;
};
Written Write(const fs::path& file, const std::string& text) {
    Written result;
    result.inPlace = WriteIfChanged(file, text, result.now);
    return result;
}

void Refresh(const Written& file, const fs::path& source, const fs::path& cache, const std::vector<fs::path>& toolFolders,
             const char* tool) {
    if (!file.inPlace || !(file.now || CacheStale(source, cache))) return;
    if (auto found = FindTool(toolFolders, tool)) RunTool(*found, cache.parent_path());
}

}  // namespace

std::span<const DocumentType> DocumentTypes() { return kDocumentTypes; }

const DesktopProgram& DesktopProgramNamed(std::string_view program) {
    for (const DesktopProgram& known : Programs())
        if (program == known.program) return known;
    throw std::out_of_range("no desktop entry for " + std::string(program));
}

std::string MimePackageText() {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const DocumentType& type : kDocumentTypes) {
        text += "  <mime-type type=\"";
        text += type.mimeType;
        text += "\">\n    <comment>";
        text += type.comment;
        text += "</comment>\n    <comment xml:lang=\"zh_CN\">";
        text += type.commentZh;
        text += "</comment>\n    <icon name=\"" + ui::MimeTypeIconName(type.mimeType) + "\"/>\n";
        text += "    <generic-icon name=\"x-office-document\"/>\n    <glob pattern=\"";
        text += type.glob;
        text += "\" weight=\"";
        text += kGlobWeight;
        text += "\"/>\n    <magic priority=\"" + std::to_string(type.magic.priority) +
                "\">\n      <match type=\"string\" offset=\"";
        text += type.magic.offset;
        text += "\" value=\"";
        text += type.magic.value;
        text += "\"/>\n    </magic>\n  </mime-type>\n";
    }
    text += "</mime-info>\n";
    return text;
}

std::string DesktopEntryText(const DesktopProgram& program, const fs::path& programFile) {
    std::string text = "[Desktop Entry]\nType=Application\nName=";
    text += program.name;
    text += "\nGenericName=";
    text += program.genericName;
    text += "\nGenericName[zh_CN]=";
    text += program.genericNameZh;
    text += "\nComment=";
    text += program.comment;
    text += "\nComment[zh_CN]=";
    text += program.commentZh;
    text += "\nIcon=" + ui::ProgramIconName(program.program);
    text += "\nExec=" + DesktopExecArgument(programFile.string());
    if (!program.mimeTypes.empty()) text += " %f";
    text += "\nTerminal=false\nCategories=Office;Finance;\n";
    if (!program.mimeTypes.empty()) {
        text += "MimeType=";
        for (const char* type : program.mimeTypes) {
            text += type;
            text += ';';
        }
        text += '\n';
    }
    text += "StartupWMClass=";
    text += program.program;
    text += '\n';
    return text;
}

std::string DesktopExecArgument(std::string_view argument) {
    // First the quoting rule of the Exec key, then "%" doubled (field codes), then the escapes
    // of every string value: a reader undoes them in the opposite order. Quoted only when a
    // reserved character asks for it: the plain xdg-open of a desktop without its own opener splits
    // the line at blanks and takes quotes as part of the program's name.
    const bool reserved = argument.empty() || argument.find_first_of(kExecReserved) != std::string_view::npos;
    std::string quoted = reserved ? "\"" : "";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';
    }
    if (reserved) quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string IconSvgText(std::string_view iconName) {
    const std::optional<ui::IconPicture> picture = ui::DesktopIcon(iconName);
    if (!picture) throw std::out_of_range("no icon named " + std::string(iconName));
    const std::string size = Number(ui::kIconSize);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                       size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + ' ' + size + "\">\n";
    for (const ui::IconShape& shape : picture->shapes) {
        switch (shape.kind) {
        case ui::IconShape::Kind::Rect:
            text += "  <rect x=\"" + Number(shape.points[0].x) + "\" y=\"" + Number(shape.points[0].y) + "\" width=\"" +
                    Number(shape.points[1].x) + "\" height=\"" + Number(shape.points[1].y) + '"';
            if (shape.cornerRadius > 0) text += " rx=\"" + Number(shape.cornerRadius) + '"';
            break;
        case ui::IconShape::Kind::Polygon: text += "  <polygon points=\"" + Points(shape.points) + '"'; break;
        case ui::IconShape::Kind::Polyline:
            text += "  <polyline points=\"" + Points(shape.points) + "\" stroke-linecap=\"round\"";
            break;
        }
        text += Paint(shape) + "/>\n";
    }
    text += "</svg>\n";
    return text;
}

fs::path MimePackageFile(const fs::path& dataFolder) { return dataFolder / "mime" / "packages" / "qingfeng-qfcost.xml"; }

fs::path DesktopEntryFile(const fs::path& dataFolder, std::string_view program) {
    return dataFolder / "applications" / ("qingfeng-" + std::string(program) + ".desktop");
}

fs::path IconFile(const fs::path& dataFolder, std::string_view iconName) {
    const bool program = iconName.starts_with("qingfeng-");
    return dataFolder / "icons" / "hicolor" / "scalable" / (program ? "apps" : "mimetypes") /
           (std::string(iconName) + ".svg");
}

void WriteDesktopIntegration(const fs::path& dataFolder, const std::vector<fs::path>& toolFolders, std::string_view program,
                             const fs::path& programFile) {
    try {
        const DesktopProgram& desktop = DesktopProgramNamed(program);
        std::error_code error;
        fs::path file = fs::absolute(programFile, error);
        if (error) file = programFile;

        // The icons first, so that a desktop told of the new entry and types finds their pictures.
        for (const DocumentType& type : kDocumentTypes) {
            const std::string icon = ui::MimeTypeIconName(type.mimeType);
            Write(IconFile(dataFolder, icon), IconSvgText(icon));
        }
        const std::string icon = ui::ProgramIconName(program);
        Write(IconFile(dataFolder, icon), IconSvgText(icon));

        const fs::path package = MimePackageFile(dataFolder);
        Refresh(Write(package, MimePackageText()), package, dataFolder / "mime" / "mime.cache", toolFolders,
                "update-mime-database");
        const fs::path entry = DesktopEntryFile(dataFolder, program);
        Refresh(Write(entry, DesktopEntryText(desktop, file.lexically_normal())), entry,
                dataFolder / "applications" / "mimeinfo.cache", toolFolders, "update-desktop-database");
    } catch (...) {
        // Never checked: whatever the desktop refuses, the program starts as usual.
    }
}

void WriteUserDesktopIntegration(std::string_view program, const fs::path& programFile) {
    try {
        WriteDesktopIntegration(UserDataFolder(), ExecutableSearchFolders(), program, programFile);
    } catch (...) {
        // No home folder: no desktop files.
    }
}

}  // namespace settings
