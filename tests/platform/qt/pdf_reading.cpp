/*
 * Runs shell commands through a pipe and turns extracted PDF text into a form that tests can
 * compare. The glyph corrections come from the installed fonts, not from a fixed list, so a Qt
 * application must exist before they are first needed.
 */
#include "pdf_reading.h"

#include <array>
#include <cstdio>
#include <map>
#include <memory>

#include <QRawFont>
#include <QString>

#include "platform/qt/page_painter.h"
#include "ui/types.h"

namespace pdfreading {

std::optional<std::string> Shell(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
    // Released first, so that the deleter does not close the pipe a second time; closing by hand
    // gives the exit status.
    if (pclose(pipe.release()) != 0) return std::nullopt;
    return out;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string Readable(const std::string& extracted) {
    static const std::map<char16_t, char16_t> back = [] {
        std::map<char16_t, char16_t> result;
        for (const char* family : {"宋体", "黑体"}) {
            const QRawFont raw = QRawFont::fromFont(qtui::PageFont(ui::Font{family, 9}));
            std::map<quint32, char16_t> first;
            for (char32_t uc = 0x2E80; uc <= 0xFFEF; ++uc) {
                if (uc >= 0xD800 && uc <= 0xDFFF) continue;
                const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(static_cast<char16_t>(uc))));
                // Glyph 0 stands for a missing character; kept, it would pair unrelated
                // characters.
                if (glyphs.isEmpty() || glyphs[0] == 0) continue;
                auto [at, added] = first.emplace(glyphs[0], static_cast<char16_t>(uc));
                // Code points rise, so the radical comes first: ⼯ (U+2F2F) claims the glyph, then
                // 工 (U+5DE5) finds it taken and the pair ⼯ to 工 is stored.
                if (!added && at->second < 0x3040 && uc >= 0x3040) result.emplace(at->second, static_cast<char16_t>(uc));
            }
        }
        return result;
    }();
    QString text = QString::fromStdString(extracted);
    for (QChar& ch : text) {
        auto found = back.find(ch.unicode());
        if (found != back.end()) ch = QChar(found->second);
    }
    return text.toStdString();
}

std::string Squeezed(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace pdfreading
