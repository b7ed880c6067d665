#include "platform/settings/xdg_file_association.h"

#include "platform/settings/desktop_files.h"
#include "platform/settings/xdg_folders.h"

#include <system_error>

namespace fs = std::filesystem;

namespace settings {
namespace {

// The type's name as the desktop shows it (a file dialog's 类型): the association's class name,
// and in Chinese the kind of project the file holds, as the programs' file filters name it.
void AppendMimeType(std::string& text, const char* type, const char* glob, const char* chineseName) {
    text += "  <mime-type type=\"";
    text += type;
    text += "\">\n    <comment>qfcost document</comment>\n    <comment xml:lang=\"zh_CN\">";
    text += chineseName;
    text += "</comment>\n    <glob pattern=\"";
    text += glob;
    text += "\"/>\n  </mime-type>\n";
}

}  // namespace

XdgFileAssociation::XdgFileAssociation(fs::path dataFolder, std::vector<fs::path> toolFolders)
    : dataFolder_(std::move(dataFolder)), toolFolders_(std::move(toolFolders)) {}

fs::path XdgFileAssociation::MimePackageFile() const { return dataFolder_ / "mime" / "packages" / "qingfeng-qfcost.xml"; }

fs::path XdgFileAssociation::DesktopEntryFile() const { return dataFolder_ / "applications" / "qingfeng-qfroad.desktop"; }

void XdgFileAssociation::WriteFileAssociation(const fs::path& programFolder) {
    try {
        std::error_code error;
        fs::path folder = fs::absolute(programFolder, error);
        if (error) folder = programFolder;

        bool mimeWritten = false;
        bool desktopWritten = false;
        const bool mimeInPlace = WriteIfChanged(MimePackageFile(), MimePackageText(), mimeWritten);
        const bool desktopInPlace =
            WriteIfChanged(DesktopEntryFile(), DesktopEntryText(folder.lexically_normal() / "qfroad"), desktopWritten);

        const fs::path mimeFolder = dataFolder_ / "mime";
        if (mimeInPlace && (mimeWritten || CacheStale(MimePackageFile(), mimeFolder / "mime.cache")))
            if (auto tool = FindTool(toolFolders_, "update-mime-database")) RunTool(*tool, mimeFolder);
        const fs::path applicationsFolder = dataFolder_ / "applications";
        if (desktopInPlace && (desktopWritten || CacheStale(DesktopEntryFile(), applicationsFolder / "mimeinfo.cache")))
            if (auto tool = FindTool(toolFolders_, "update-desktop-database")) RunTool(*tool, applicationsFolder);
    } catch (...) {
        // Never checked: a refused write changes nothing and reports nothing.
    }
}

std::string MimePackageText() {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    AppendMimeType(text, kGgyMimeType, "*.ggy", "青枫估概预文件");
    AppendMimeType(text, kGqfMimeType, "*.gqf", "青枫清单文件");
    text += "</mime-info>\n";
    return text;
}

std::string DesktopEntryText(const fs::path& programFile) {
    std::string text = "[Desktop Entry]\nType=Application\nName=青枫公路造价\nExec=";
    text += DesktopExecArgument(programFile.string());
    text += " %f\nMimeType=";
    text += kGgyMimeType;
    text += ';';
    text += kGqfMimeType;
    text += ";\nTerminal=false\n";
    return text;
}

std::string DesktopExecArgument(std::string_view argument) {
    // First the quoting rule of the Exec key, then "%" doubled (field codes), then the escapes
    // of every string value: a reader undoes them in the opposite order.
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';
    }
    quoted += '"';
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

std::unique_ptr<ui::FileAssociation> MakeUserFileAssociation() {
    return std::make_unique<XdgFileAssociation>(UserDataFolder(), ExecutableSearchFolders());
}

}  // namespace settings
