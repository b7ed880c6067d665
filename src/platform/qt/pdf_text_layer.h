// platform/qt/pdf_text_layer.h — the text layer of the PDF files Qt writes, read back as the
// characters drawn. Qt names each embedded glyph by the lowest code point the font maps to it, and
// the CJK faces map one glyph to several characters: the ideograph 工 and the Kangxi radical ⼯,
// the full-width ／ and the division slash ∕, the space and the tab. A viewer's search and copy then
// meet the radical where the page drew the ideograph. The characters drawn on the pages tell which
// of a glyph's characters the page meant, and the file's character maps are written again from them.
#pragma once

#include <string>
#include <string_view>
#include <map>
#include <set>

#include <QFont>
#include <QString>

namespace qtui {

// The characters each face drew on the pages of one PDF file.
class DrawnCharacters {
public:
    void Add(const QFont& font, const QString& text);

    // For each character that a glyph drawn is named by in place of the character drawn with it, the
    // character drawn; a character that was itself drawn, or shares its glyph with several characters
    // drawn, keeps its name (the glyph could mean either).
    std::map<char16_t, char16_t> Renamed() const;

private:
    struct Face {
        QFont font;
        std::set<char16_t> characters;
    };
    std::map<QString, Face> faces_;
};

// The update that writes the character maps (ToUnicode) of the PDF file's bytes again with each
// glyph named as `renamed` says, to be appended to those bytes; empty when the file has no such
// glyph (or no cross-reference table to update).
std::string GlyphRenamingUpdate(std::string_view pdf, const std::map<char16_t, char16_t>& renamed);

}  // namespace qtui
