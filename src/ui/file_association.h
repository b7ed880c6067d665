// ui/file_association.h — makes the desktop open project files (".ggy", ".gqf", the type
// "qfcost document") with the main program. No Qt; platform/settings writes the desktop's files.
#pragma once

#include <filesystem>

namespace ui {

class FileAssociation {
public:
    virtual ~FileAssociation() = default;

    // Associates both project file types with the program "qfroad" of programFolder, which is
    // started with the chosen file as its one argument. Written at every start and never
    // checked: a write the system refuses changes nothing, reports nothing and throws nothing.
    virtual void WriteFileAssociation(const std::filesystem::path& programFolder) = 0;
};

}  // namespace ui
