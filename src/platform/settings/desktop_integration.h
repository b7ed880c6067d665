// platform/settings/desktop_integration.h — what a freedesktop.org desktop learns of the five
// programs: one shared-mime-info package with the four document types, each program's desktop
// entry (menu, icon, window class, the types it opens) and the SVG icons of the hicolor theme, all
// in the user's XDG data folder. Every program writes its own entry and icon and the shared package
// and document icons at start, each file only when its text changed. No Qt.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

inline constexpr const char* kGgyMimeType = "application/x-qfcost-ggy";
inline constexpr const char* kGqfMimeType = "application/x-qfcost-gqf";
inline constexpr const char* kQfeMimeType = "application/x-qfcost-qfe";
inline constexpr const char* kDsfMimeType = "application/x-qfcost-dsf";

// What a file of the type always begins with, as the shared-mime-info package's magic match reads
// it: value in its escapes (octal for the code page 936 bytes), offset a position or a range of
// them, priority the rule's weight against the system's own rules and file-name patterns.
struct DocumentMagic {
    const char* value;
    const char* offset;
    int priority;
};

struct DocumentType {
    const char* mimeType;
    const char* glob;       // "*.ggy"
    const char* comment;    // English, the desktop's fallback
    const char* commentZh;  // zh_CN
    DocumentMagic magic;
};

struct DesktopProgram {
    const char* program;  // the file name, the window class and the icon's stem: "qfroad"
    const char* name;     // the main window's title
    const char* genericName;
    const char* genericNameZh;
    const char* comment;
    const char* commentZh;
    std::vector<const char*> mimeTypes;  // the documents it opens from its command line
};

// The four types, and the five programs; a name of none of them is a programming error
// (std::out_of_range).
std::span<const DocumentType> DocumentTypes();
const DesktopProgram& DesktopProgramNamed(std::string_view program);

std::string MimePackageText();
// The entry of a program at programFile; one that opens documents gets the chosen file as its one
// argument ("%f").
std::string DesktopEntryText(const DesktopProgram& program, const std::filesystem::path& programFile);
// One argument of an Exec line as it stays literal: quoted whole only when it holds a character the
// Desktop Entry rules reserve (a blank, a quote, "$", "`", "\\" and the shell's others), "%"
// doubled.
std::string DesktopExecArgument(std::string_view argument);
// The SVG file of an icon name of ui::DesktopIcon.
std::string IconSvgText(std::string_view iconName);

// Where the files lie under a data folder.
std::filesystem::path MimePackageFile(const std::filesystem::path& dataFolder);  // mime/packages/qingfeng-qfcost.xml
std::filesystem::path DesktopEntryFile(const std::filesystem::path& dataFolder, std::string_view program);
std::filesystem::path IconFile(const std::filesystem::path& dataFolder, std::string_view iconName);

// Writes the shared package, the document icons, and the program's entry and icon under
// dataFolder, each only when its text changed, then refreshes the mime and desktop caches (with
// update-mime-database and update-desktop-database from toolFolders, where found) of the folders
// whose cache is missing or older than their file. Never throws; a refused write changes nothing
// and reports nothing.
void WriteDesktopIntegration(const std::filesystem::path& dataFolder, const std::vector<std::filesystem::path>& toolFolders,
                             std::string_view program, const std::filesystem::path& programFile);

// The same in the user's own data folder, tools from $PATH; nothing when no home folder is known.
void WriteUserDesktopIntegration(std::string_view program, const std::filesystem::path& programFile);

}  // namespace settings
