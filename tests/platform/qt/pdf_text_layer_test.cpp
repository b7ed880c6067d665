// The text layer's update read from a file in pieces is the one made from the file's bytes held whole.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/qt/font_mapping.h"
#include "platform/qt/pdf_text_layer.h"
#include "qt_test_app.h"
#include "support/app_fixture.h"

namespace {

// A PDF as Qt writes it, before its text layer: pages of ideographs and of the radicals and
// full-width forms that share their glyphs, in two faces, with the characters drawn.
struct MadePdf {
    std::string bytes;
    std::map<char16_t, char16_t> renamed;
};

MadePdf PagesOfText(int pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    qtui::DrawnCharacters drawn;
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        QPainter painter(&pdf);
        const QFont faces[] = {QFont(qtui::InstalledFontFamily("宋体"), 12), QFont(qtui::InstalledFontFamily("黑体"), 12)};
        const QString lines[] = {QStringLiteral("人工 挖土方 钢筋混凝土 载重汽车"), QStringLiteral("Ｃ２０／３０ 长门见 石料 目录"),
                                 QStringLiteral("一丨丶丿乙亅二亠人儿入八冂冖")};
        for (int page = 0; page < pages; ++page) {
            if (page > 0) pdf.newPage();
            for (int line = 0; line < 40; ++line) {
                const QFont& face = faces[(page + line) % 2];
                const QString text = lines[line % 3] + QStringLiteral(" 第%1页").arg(page + 1);
                painter.setFont(face);
                painter.drawText(200, 200 + line * 150, text);
                drawn.Add(face, text);
            }
        }
    }
    return {buffer.data().toStdString(), drawn.Renamed()};
}

TEST(PdfTextLayer, TheUpdateReadInPiecesIsTheOneOfTheWholeFile) {
    qftest::QtTestApp();
    const MadePdf made = PagesOfText(30);
    ASSERT_FALSE(made.renamed.empty()) << "the pages draw ideographs whose glyphs Qt names after radicals";
    qftest::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "pages.pdf";
    std::ofstream(file, std::ios::binary) << made.bytes;

    const std::string whole = qtui::GlyphRenamingUpdate(made.bytes, made.renamed);
    ASSERT_NE(whole.find("beginbfchar"), std::string::npos) << "the character maps are written again";
    // Pieces as small as a byte, of odd lengths that cut the references and objects anywhere, and
    // the default one larger than the file.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{333}, std::size_t{4096}, std::size_t{1} << 20}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece) + " bytes");
        std::ifstream in(file, std::ios::binary);
        std::size_t largest = 0;
        const qtui::PdfRead read = [&](std::size_t offset, std::size_t length) {
            largest = std::max(largest, length);
            std::string bytes(length, '\0');
            in.clear();
            in.seekg(static_cast<std::streamoff>(offset));
            in.read(bytes.data(), static_cast<std::streamsize>(length));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
            return bytes;
        };
        EXPECT_EQ(qtui::GlyphRenamingUpdate(made.bytes.size(), read, made.renamed, piece), whole);
        if (piece < made.bytes.size() / 4) {
            EXPECT_LT(largest, made.bytes.size() / 4) << "never the file whole";
        }
    }
}

}  // namespace
