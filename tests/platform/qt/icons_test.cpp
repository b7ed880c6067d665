// The built-in pictures: every picture name the main window's code uses is drawn (not blank, not
// one flat colour), the toolbar buttons' pictures differ from each other and from the plain page an
// unknown name gets, and bigger toolbars get pictures drawn at their size.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "platform/qt/built_in_icons.h"
#include "platform/qt/desktop_icon.h"
#include "platform/qt/qt_convert.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"
#include "ui/desktop_icons.h"

namespace {

namespace fs = std::filesystem;

// The built-in names (":print") written in the sources of a folder of src/, file by file.
std::map<std::string, std::string> PictureNamesIn(const fs::path& folder, const std::string& onlyFile = {}) {
    const std::regex literal(R"re("(:[a-z][a-z0-9-]*)")re");
    std::map<std::string, std::string> names;  // name -> a file that uses it
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        if (!onlyFile.empty() && path.filename() != onlyFile) continue;
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
            names.emplace((*it)[1].str(), path.filename().string());
        }
    }
    return names;
}

fs::path CoreSources() { return qftest::SourceFolder() / "src" / "core"; }

int DistinctColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

int OpaquePixels(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    }
    return opaque;
}

QImage Image(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(BuiltInIcons, EveryPictureNameOfTheMainWindowIsDrawn) {
    qftest::QtTestApp();
    ASSERT_TRUE(fs::is_directory(CoreSources())) << "QF_SOURCE_DIR: " << qftest::SourceFolder();
    const std::map<std::string, std::string> names = PictureNamesIn(CoreSources());
    // The toolbars alone name 30 pictures: a scan that found few read the wrong folder.
    ASSERT_GE(names.size(), 30u);
    for (const auto& [name, file] : names) {
        SCOPED_TRACE(name + " (" + file + ")");
        const QPixmap pixmap = qtui::LoadPicture(name);
        ASSERT_FALSE(pixmap.isNull());
        const QImage image = Image(pixmap);
        EXPECT_GE(DistinctColours(image), 2) << "one flat colour";
        EXPECT_GE(OpaquePixels(image) * 10, image.width() * image.height()) << "hardly anything drawn";
    }
}

TEST(BuiltInIcons, ToolbarPicturesAreTheirOwn) {
    qftest::QtTestApp();
    const std::map<std::string, std::string> names = PictureNamesIn(CoreSources(), "main_toolbars.cpp");
    ASSERT_GE(names.size(), 30u);
    const QImage plain = Image(qtui::BuiltInIcon(":no-such-picture"));
    std::map<std::string, QImage> seen;
    for (const auto& [name, file] : names) {
        SCOPED_TRACE(name);
        const QImage image = Image(qtui::BuiltInIcon(name));
        EXPECT_EQ(image.size(), QSize(16, 16));
        EXPECT_NE(image, plain) << "drawn as the plain page of an unknown name";
        for (const auto& [other, drawn] : seen) EXPECT_NE(image, drawn) << "looks like " << other;
        seen.emplace(name, image);
        // A toolbar of bigger icons gets the picture drawn at its size.
        for (int size : {24, 32}) {
            SCOPED_TRACE(size);
            const QPixmap big = qtui::BuiltInIcon(name, size);
            EXPECT_EQ(big.size(), QSize(size, size));
            EXPECT_NE(Image(big), Image(qtui::BuiltInIcon(name).scaled(size, size))) << "drawn, not enlarged";
        }
        const QList<QSize> sizes = qtui::LoadIcon(name).availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(24, 24)) && sizes.contains(QSize(32, 32)))
            << sizes.size() << " sizes";
    }
}

TEST(BuiltInIcons, UnknownNamesGetAPlainPageAndFilesLoad) {
    qftest::QtTestApp();
    const QImage plain = Image(qtui::LoadPicture(":project-budget"));
    EXPECT_FALSE(plain.isNull()) << "a new name never leaves a button blank";
    EXPECT_GE(DistinctColours(plain), 2);
    EXPECT_EQ(plain, Image(qtui::BuiltInIcon(":some-other-name")));
    EXPECT_NE(plain, Image(qtui::LoadPicture(":document")));

    qftest::TempFolder folder;
    const fs::path file = folder / "图标.png";
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
    EXPECT_EQ(qtui::LoadPicture(file.string()).size(), QSize(20, 10));
    EXPECT_TRUE(qtui::LoadPicture((folder / "没有.png").string()).isNull()) << "a missing file is no picture";
    EXPECT_TRUE(qtui::LoadIcon("").isNull());
}

}  // namespace

namespace {

// The programs' window icons, painted from the same shapes as their SVG icons: the program's own
// colour inside the rounded square, its corners left clear, a white mark in the middle; the
// document icons a page with their program's badge; no two alike.
TEST(DesktopIcons, EachProgramsWindowIconIsItsColourAndMark) {
    qftest::QtTestApp();
    struct Case {
        const char* program;
        QRgb colour;
    };
    std::set<std::string> seen;
    for (const Case& c : {Case{"qfroad", 0x0000C0}, Case{"qffee", 0x008000}, Case{"qfedit", 0x804000},
                          Case{"qfservice", 0x008080}, Case{"qfconvert", 0x304878}}) {
        SCOPED_TRACE(c.program);
        const std::optional<ui::IconPicture> picture = ui::DesktopIcon(ui::ProgramIconName(c.program));
        ASSERT_TRUE(picture.has_value());
        const QImage image = Image(qtui::PaintDesktopIcon(*picture).pixmap(48, 48));
        ASSERT_EQ(image.size(), QSize(48, 48));
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0) << "the corner outside the square";
        EXPECT_EQ(image.pixel(5, 24) & 0xFFFFFF, c.colour) << "the square's left edge";
        int white = 0;
        for (int y = 8; y < 40; ++y)
            for (int x = 8; x < 40; ++x) white += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_GT(white, 150) << "the mark";
        EXPECT_TRUE(seen.insert(std::string(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())).second);
    }
    // The document icons: a white page with the badge of its program's colour.
    for (const Case& c : {Case{"application/x-qfcost-ggy", 0x0000C0}, Case{"application/x-qfcost-gqf", 0x0000C0},
                          Case{"application/x-qfcost-qfe", 0x008000}, Case{"application/x-qfcost-dsf", 0x008080}}) {
        SCOPED_TRACE(c.program);
        const std::optional<ui::IconPicture> picture = ui::DesktopIcon(ui::MimeTypeIconName(c.program));
        ASSERT_TRUE(picture.has_value());
        const QImage image = Image(qtui::PaintDesktopIcon(*picture).pixmap(48, 48));
        EXPECT_EQ(qAlpha(image.pixel(1, 24)), 0) << "left of the page";
        EXPECT_EQ(image.pixel(12, 8) & 0xFFFFFF, 0xFFFFFFu) << "the page";
        EXPECT_EQ(image.pixel(15, 30) & 0xFFFFFF, c.colour) << "the badge's left edge";
        EXPECT_TRUE(seen.insert(std::string(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())).second);
    }
}

}  // namespace
