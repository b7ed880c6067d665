// ui/rtf_writer.h — a page document as an RTF file, the export format of the page document: the
// paper, orientation and margins as the document's and section's page set-up; every text line as a
// paragraph whose left, centred and right runs stand at the margin, at a centre tab stop and at a
// right tab stop; every table as RTF table rows with the document's column widths, row heights,
// spans (merged cells), lines and shading, its head rows repeated on every page; the page footer,
// each "%d" in it the reader's page-number field. Fonts are named in code page 936 under the GB 2312
// character set; the texts themselves go out as Unicode escapes, so that no character of a text
// ("\", "{", "}" included) can act as a control word. No Qt.
#pragma once

#include <filesystem>
#include <string>

namespace ui {

class PageDocument;

// The RTF text of the document as it stands (an open document too).
std::string RtfText(const PageDocument& document);

// Writes the RTF text into the file, replacing what it held; a file that cannot be written is a
// base::Failure naming it.
void WriteRtfFile(const PageDocument& document, const std::filesystem::path& path);

}  // namespace ui
