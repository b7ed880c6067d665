/*
 * Checks reading, writing and converting of code page 936 text against fixed bytes. The fixture's
 * helpers write and read raw bytes past the code under test, so an error made alike in encoding
 * and decoding cannot cancel itself out. Reader tests go from single line ends through chunk
 * boundaries to several readers in turn or at once, with LongFile as the file that spans many
 * reads. Writer tests look at the bytes left on disk and, for the atomic writer, at the folder's
 * entries before and after Commit.
 */
#include "base/text_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "base/paths.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Turns bytes outside printable ASCII into \xHH, so that a failed comparison of code page 936 text
// can be read on a UTF-8 terminal. Byte 0xB9 gives the digits kHex[11] and kHex[9], written as
// \xB9.
std::string Show(const std::string& bytes) {
    std::string out;
    // Must be unsigned: with a signed char, bytes from 0x80 up would be negative and c >> 4 would
    // index before kHex.
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// GoogleTest builds a new fixture object for each test, so temp_ is made anew and the tests that
// count folder entries see only what they wrote themselves.
class TextFileTest : public testing::Test {
protected:
    // Joins the name only; nothing is created. Loops over cases reuse the default name, which
    // works because each write replaces the former content.
    fs::path File(const std::string& name = "a.txt") const { return temp_ / name; }

    void WriteBytes(const fs::path& file, const std::string& bytes) const {
        // Binary mode keeps the CR and LF bytes as given, and the stream's destructor closes the
        // file on return, so a reader opened next finds all of it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string ReadBytes(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        // Stream buffer iterators skip no white space, unlike istream_iterator, so line ends come
        // back too. A file that cannot be opened gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The order of a directory listing is unspecified, so callers compare the names only where one
    // entry is expected, and otherwise just the count.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp_.Path())) names.push_back(base::NativePath(entry.path().filename()));
        return names;
    }

    qftest::TempFolder temp_;
};

TEST_F(TextFileTest, LinesRoundTripThroughCodePage936) {
    struct Case {
        const char* utf8;
        // Bytes followed by a hex digit are split into adjacent literals, as in "\xA9\xAE" "12.5":
        // a hex escape takes in every hex digit after it, so \xAE12 would be one escape.
        const char* cp936;
    };
    const Case cases[] = {
        {"，", "\xA3\xAC"},
        {"┊", "\xA9\xAE"},
        {"＝", "\xA3\xBD"},
        {"（）【】", "\xA3\xA8\xA3\xA9\xA1\xBE\xA1\xBF"},
        {"公路造价", "\xB9\xAB\xC2\xB7\xD4\xEC\xBC\xDB"},
        {"1┊名称┊m3┊12.5", "1\xA9\xAE\xC3\xFB\xB3\xC6\xA9\xAEm3\xA9\xAE" "12.5"},
        {"Rjyxcs=3", "Rjyxcs=3"},
        {"", ""},
        {"€", "\x80"},  // code page 936 does hold the euro sign, as a single byte
        {"ㄅ", "\xA8\xC5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        // The second line shows that the first one ends where it should. For the empty text the
        // file is CR LF, x, CR LF, and must read back as an empty line and "x".
        base::WriteTextLines(File(), {c.utf8, "x"});
        EXPECT_EQ(Show(ReadBytes(File())), Show(std::string(c.cp936) + "\r\nx\r\n"));
        EXPECT_EQ(base::ReadTextLines(File()), (Lines{c.utf8, "x"}));
        EXPECT_EQ(base::EncodeCp936(c.utf8), c.cp936);
        EXPECT_EQ(base::DecodeCp936(c.cp936), c.utf8);
    }
}

TEST_F(TextFileTest, EachUnencodableCharacterIsWrittenAsOneQuestionMark) {
    struct Case {
        const char* utf8;
        const char* written;
    };
    // The mark stands for a character, not for its bytes: the four UTF-8 bytes of an emoji give
    // one "?", and so do the two bytes E5 85, the beginning of the three-byte 公.
    const Case cases[] = {
        {"a😀b", "a?b"},
        {"😀😀", "??"},
        {"公•路", "\xB9\xAB?\xC2\xB7"},
        {"\xE5\x85", "?"},    // a character cut short
        {"a\xFF" "b", "a?b"},  // not UTF-8 at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.utf8));
        EXPECT_EQ(Show(base::EncodeCp936(c.utf8)), Show(c.written));
        base::WriteTextLines(File(), {c.utf8});
        EXPECT_EQ(Show(ReadBytes(File())), Show(std::string(c.written) + "\r\n"));
    }
}

// Takes the same kinds of input that EncodeCp936 writes with question marks, but here one such
// character refuses the whole text: "a😀" gives no value, not "a".
TEST_F(TextFileTest, TryEncodeRefusesWhatCodePage936CannotHold) {
    struct Case {
        const char* utf8;
        bool encodable;
        const char* cp936;
    };
    const Case cases[] = {
        {"", true, ""},
        {"abc 1.5", true, "abc 1.5"},
        {"公路，（）", true, "\xB9\xAB\xC2\xB7\xA3\xAC\xA3\xA8\xA3\xA9"},
        {"€", true, "\x80"},
        {"a😀", false, ""},
        {"•公路", false, ""},
        {"公路\xE5\x85", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.utf8));
        const std::optional<std::string> encoded = base::TryEncodeCp936(c.utf8);
        // An assertion, so that a wrong verdict ends the test before the text is looked at. An
        // empty optional differs from the encoded empty string, which the first case expects as a
        // value.
        ASSERT_EQ(encoded.has_value(), c.encodable);
        if (encoded) {
            EXPECT_EQ(Show(*encoded), Show(c.cp936));
        }
    }
}

TEST_F(TextFileTest, UndecodableBytesBecomeQuestionMarks) {
    struct Case {
        const char* cp936;
        const char* utf8;
    };
    // Decoding must pick up again right after the bad byte. In "\x81 b" the space cannot be a
    // second byte, so only 0x81 becomes "?" and the space stays; after 0xFF the pair B9 AB still
    // reads as 公.
    const Case cases[] = {
        {"\xFF", "?"},
        {"a\x81", "a?"},             // a lead byte without its second byte
        {"\x81 b", "? b"},           // a lead byte before a byte that cannot follow it
        {"\xFF\xB9\xAB", "?公"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.cp936));
        EXPECT_EQ(base::DecodeCp936(c.cp936), c.utf8);
        WriteBytes(File(), c.cp936);
        EXPECT_EQ(base::ReadTextLines(File()), Lines{c.utf8});
    }
}

TEST_F(TextFileTest, ReadingSplitsAtCrLfLoneCrAndLf) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines want;
    };
    // A line end closes a line and opens none, so "a\r\n" is one line and "\r\n" one empty line.
    // CR LF counts once, but only in that order: in "a\n\rb" the LF closes "a", the CR closes an
    // empty line, and "b" follows.
    const Case cases[] = {
        {"empty file", "", {}},
        {"no line end", "a", {"a"}},
        {"CR LF", "a\r\n", {"a"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"empty line in the middle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"only a line end", "\r\n", {""}},
        {"CR then CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"LF then CR", "a\n\rb", {"a", "", "b"}},
        {"two LFs", "\n\n", {"", ""}},
        {"code page 936", "\xB9\xAB\xC2\xB7\xA3\xAC" "1\r\xA9\xAE\r\n", {"公路，1", "┊"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(), c.bytes);
        EXPECT_EQ(base::ReadTextLines(File()), c.want);
    }
}

// The reader decodes in large chunks; a CR LF pair, a lone CR or a double-byte character cut by
// a chunk boundary must read as if it were not. Boundaries fall at powers of two, so every cut
// through the pattern at each of them is tried.
TEST_F(TextFileTest, ChunkBoundariesDoNotChangeTheLines) {
    const std::string pattern = "\xB9\xAB\r\n\xC2\xB7\r\xD4\xEC\n";  // 公 CR LF 路 CR 造 LF
    // The reads end at 4 KiB (the first, small one), then every 256 KiB after it.
    const std::size_t boundaries[] = {1u << 12, 1u << 16, 1u << 17, 1u << 18, (1u << 12) + (1u << 18),
                                      1u << 19, (1u << 12) + (1u << 19), 1u << 20};
    // The shift is the number of pattern bytes before the boundary. Shift 1 cuts 公 in half, 3
    // parts the CR from its LF, 7 falls just behind the lone CR, and 10, the full length, just
    // behind the pattern.
    for (std::size_t shift = 1; shift <= pattern.size(); ++shift) {
        SCOPED_TRACE(testing::Message() << "pattern starts " << shift << " bytes before each boundary");
        std::string bytes;
        Lines want;
        // The boundaries must ascend, since bytes only grows towards each of them and the unsigned
        // subtractions below would wrap around if it were already past one.
        for (std::size_t boundary : boundaries) {
            // Filler lines of a realistic kind, then one long line that reaches the exact offset.
            while (bytes.size() + 40 < boundary - shift) {
                bytes += "\xC3\xFB\xB3\xC6,12.5\r\n";
                want.push_back("名称,12.5");
            }
            // Filler lines are 11 bytes long and are added only while more than 40 bytes are left,
            // so 30 to 40 bytes remain here and the count cannot go below zero.
            const std::string fill(boundary - shift - bytes.size(), 'x');
            bytes += fill + pattern;
            // The fill has no line end of its own, so it shares a line with 公. The pattern closes
            // its last line with LF, and the next filler starts on a new one.
            want.insert(want.end(), {fill + "公", "路", "造"});
        }
        bytes += "end";
        want.push_back("end");
        WriteBytes(File(), bytes);
        const Lines got = base::ReadTextLines(File());
        // Ends the test on a wrong count, which also keeps got[i] and want[i] within both lists
        // below.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i] != want[i]) {
                ADD_FAILURE() << "line " << i << ": \"" << got[i].substr(0, 40) << "\" wanted \"" << want[i].substr(0, 40) << "\"";
                // One lost or extra line would shift all later ones, so only the first difference
                // is reported, cut short because fill lines and text can be long.
                break;
            }
        }
    }
}

TEST_F(TextFileTest, ALineLongerThanAnyChunk) {
    // 3 MiB, twelve times the 256 KiB of a read, so the line has to be put together from many
    // reads. The short lines around it show that its beginning and end are found exactly.
    const std::string longLine(3 << 20, 'y');
    WriteBytes(File(), "a\r\n" + longLine + "\r\n\xB9\xAB");
    EXPECT_EQ(base::ReadTextLines(File()), (Lines{"a", longLine, "公"}));
}

// A file of many chunks: numbered code page 936 lines, the last one without its line end.
struct LongFile {
    std::string bytes;
    Lines lines;
    LongFile() {
        // Stops past 700 KiB, which takes the first 4 KiB read, two full reads of 256 KiB and part
        // of a third. The running number makes every line different, so a line lost, repeated or
        // taken from elsewhere shows up.
        for (int i = 0; bytes.size() < (700u << 10); ++i) {
            bytes += std::to_string(i) + "|\xB9\xAB\xC2\xB7|12.5\r\n";
            lines.push_back(std::to_string(i) + "|公路|12.5");
        }
        bytes += "\xC4\xA9";  // 末
        lines.push_back("末");
    }
};

// The first count lines a new reader of file reads (all when count is -1).
Lines ReadFirst(const fs::path& file, int count = -1) {
    // The reader lives only for this call. With a count of 2 it is destroyed in the middle of the
    // file, which is the state the tests below want left behind; a count of 0 would open the file
    // and read nothing.
    base::TextReader reader(file);
    Lines lines;
    std::string line;
    while (count-- != 0 && reader.ReadLine(line)) lines.push_back(line);
    return lines;
}

TEST_F(TextFileTest, ReadersOneAfterAnotherReadOnlyTheirOwnFile) {
    const LongFile longFile;
    WriteBytes(File("long.txt"), longFile.bytes);
    WriteBytes(File("short.txt"), "a\r\n\xB9\xAB\xC2\xB7");
    WriteBytes(File("empty.txt"), "");
    WriteBytes(File("lf.txt"), "x\ny\n");
    const Lines firstTwo{longFile.lines[0], longFile.lines[1]};
    struct Step {
        const char* file;
        int count;
        Lines want;
    };
    // After a whole long file, after one left at its second line (bytes read but not decoded
    // left behind), after an empty one: each reader sees its own file only.
    const Step steps[] = {
        {"long.txt", -1, longFile.lines}, {"short.txt", -1, {"a", "公路"}}, {"long.txt", 2, firstTwo},
        {"short.txt", -1, {"a", "公路"}}, {"empty.txt", -1, {}},           {"lf.txt", -1, {"x", "y"}},
        {"long.txt", -1, longFile.lines}, {"long.txt", -1, longFile.lines},
    };
    // The order of the steps is the test: each reader starts after what the one before it left, so
    // sorting or merging steps would lose cases.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.file);
        const Lines got = ReadFirst(File(step.file), step.count);
        ASSERT_EQ(got.size(), step.want.size());
        EXPECT_EQ(got, step.want);
    }
}

TEST_F(TextFileTest, ReadersAliveAtOnceEachReadTheirOwnFile) {
    const LongFile longFile;
    WriteBytes(File("long.txt"), longFile.bytes);
    WriteBytes(File("short.txt"), "\xC3\xFB\xB3\xC6\r\nb\r");
    ASSERT_EQ(ReadFirst(File("long.txt")).size(), longFile.lines.size());  // leaves its buffers
    Lines outerLines;
    std::string line;
    {
        base::TextReader outer(File("long.txt"));
        ASSERT_TRUE(outer.ReadLine(line));
        outerLines.push_back(line);
        {
            // Opened while outer stands after its first line; from here on the two readers take
            // turns.
            base::TextReader inner(File("short.txt"));
            Lines innerLines;
            while (inner.ReadLine(line)) {
                innerLines.push_back(line);
                // Both readers fill the same string, so the inner line has to be stored before
                // this call overwrites it. The short file has two lines, which leaves outer three
                // lines into its own when the loop ends.
                ASSERT_TRUE(outer.ReadLine(line));
                outerLines.push_back(line);
            }
            EXPECT_EQ(innerLines, (Lines{"名称", "b"}));
            // A third reader while both still read.
            EXPECT_EQ(ReadFirst(File("short.txt")), (Lines{"名称", "b"}));
        }
        while (outer.ReadLine(line)) outerLines.push_back(line);
    }
    // Outer was read before, during and after the life of the other two readers, and must have
    // neither gap nor foreign line.
    EXPECT_EQ(outerLines, longFile.lines);
    EXPECT_EQ(ReadFirst(File("short.txt")), (Lines{"名称", "b"}));
    EXPECT_EQ(ReadFirst(File("long.txt")), longFile.lines);
}

TEST_F(TextFileTest, LinesReadAsViewsAreTheLinesReadAsCopies) {
    const LongFile longFile;
    struct Case {
        const char* name;
        std::string bytes;
        Lines want;
    };
    // Every line end, empty lines, a last line with and without its end, and lines across the
    // reads of a file of many chunks.
    const Case cases[] = {
        {"ends.txt", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty-lines.txt", "\r\n\n\rx\r\n", {"", "", "", "x"}},
        {"one.txt", "\xB9\xAB\xC2\xB7", {"公路"}},
        {"empty.txt", "", {}},
        {"long.txt", longFile.bytes, longFile.lines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(c.name), c.bytes);
        base::TextReader reader(File(c.name));
        Lines got;
        // A view owns no characters, so the loop copies each line into got before it asks for the
        // next one.
        std::string_view line = "stale";
        while (reader.ReadLineView(line)) got.emplace_back(line);
        ASSERT_EQ(got.size(), c.want.size());
        EXPECT_EQ(got, c.want);
        EXPECT_TRUE(reader.AtEnd());
    }
}

// AtEnd has to turn true as soon as the last line is handed out, even one without a line end, and
// not only after a read that fails. For an empty file it is true before any read.
TEST_F(TextFileTest, ReaderReportsTheEndAfterTheLastLine) {
    WriteBytes(File(), "a\r\nb");
    base::TextReader reader(File());
    std::string line = "stale";
    EXPECT_FALSE(reader.AtEnd());
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "a");
    EXPECT_FALSE(reader.AtEnd());
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "b");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.ReadLine(line));

    WriteBytes(File("empty.txt"), "");
    base::TextReader empty(File("empty.txt"));
    EXPECT_TRUE(empty.AtEnd());
    EXPECT_FALSE(empty.ReadLine(line));
}

TEST_F(TextFileTest, MissingFilesAreFailuresNamingThePath) {
    const fs::path missing = File("无此文件.txt");
    // Caught by hand instead of with EXPECT_THROW because the message is examined too; the line
    // after the call is reached only if nothing was thrown.
    try {
        base::ReadTextLines(missing);
        ADD_FAILURE() << "no Failure";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find(base::NativePath(missing)), std::string::npos) << failure.what();
    }
    // The braces matter: with parentheses the statement would declare a reader named missing
    // instead of constructing one from the path.
    EXPECT_THROW(base::TextReader{missing}, base::Failure);
    const fs::path inMissingFolder = temp_ / "无此文件夹" / "a.txt";
    try {
        base::TextWriter writer(inMissingFolder);
        ADD_FAILURE() << "no Failure";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find(base::NativePath(inMissingFolder)), std::string::npos) << failure.what();
    }
    // The atomic writer has to fail on construction already, before lines are produced for a file
    // that cannot be written.
    EXPECT_THROW(base::AtomicTextWriter{inMissingFolder}, base::Failure);
}

TEST_F(TextFileTest, AppendAddsLinesAfterTheExistingOnes) {
    base::WriteTextLines(File(), {"公路"});
    {
        base::TextWriter writer(File(), base::TextWriter::Mode::Append);
        writer.WriteLine("造价");
        writer.Close();
        // The refused line must leave no trace either: the bytes compared below hold the two
        // earlier lines and nothing else.
        EXPECT_THROW(writer.WriteLine("after close"), base::Failure);
    }
    EXPECT_EQ(Show(ReadBytes(File())), Show("\xB9\xAB\xC2\xB7\r\n\xD4\xEC\xBC\xDB\r\n"));
}

TEST_F(TextFileTest, AtomicWriterLeavesTheTargetUnchangedWithoutCommit) {
    WriteBytes(File(), "old\r\n");
    {
        base::AtomicTextWriter writer(File());
        writer.WriteLine("new");
        EXPECT_EQ(FolderEntries().size(), 2u);  // the temporary file sits beside the target
    }
    // Read after the block, when the writer's destructor has run; dropping the temporary file is
    // left to it when there was no Commit.
    EXPECT_EQ(ReadBytes(File()), "old\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a.txt"});

    // The usual way to miss the Commit: a failure while the lines are produced.
    try {
        base::AtomicTextWriter writer(File());
        writer.WriteLine("half");
        // The writer is local to the try block, so unwinding destroys it before the handler is
        // entered and the checks below see the folder cleaned up.
        throw base::Failure("stop");
    } catch (const base::Failure&) {
    }
    EXPECT_EQ(ReadBytes(File()), "old\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a.txt"});
}

TEST_F(TextFileTest, AtomicWriterReplacesTheTargetOnCommit) {
    WriteBytes(File("项目.txt"), "old\r\n");
    {
        base::AtomicTextWriter writer(File("项目.txt"));
        writer.WriteLine("公路");
        // An empty line still writes its line end, seen below as the second CR LF.
        writer.WriteLine("");
        writer.Commit();
        // A second Commit is accepted and changes nothing, while a line after it is refused.
        writer.Commit();
        EXPECT_THROW(writer.WriteLine("late"), base::Failure);
    }
    EXPECT_EQ(Show(ReadBytes(File("项目.txt"))), Show("\xB9\xAB\xC2\xB7\r\n\r\n"));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"项目.txt"});

    // Here no target exists yet, so the commit has to create the file rather than replace one.
    base::WriteTextLinesAtomically(File("new.txt"), {"a", "b"});
    EXPECT_EQ(ReadBytes(File("new.txt")), "a\r\nb\r\n");
}

TEST_F(TextFileTest, AtomicWriterThatCannotRenameFailsAndCleansUp) {
    const fs::path target = File("folder");
    // A file cannot be renamed over a directory, which makes Commit fail after the temporary file
    // was written without trouble.
    fs::create_directory(target);
    fs::create_directory(target / "inside");
    base::AtomicTextWriter writer(target);
    writer.WriteLine("x");
    EXPECT_THROW(writer.Commit(), base::Failure);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    // The writer is still alive here, so the failed Commit itself must have removed the temporary
    // file; waiting for the destructor would be too late for this check.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"folder"});
}

}  // namespace
