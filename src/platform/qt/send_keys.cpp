#include "platform/qt/send_keys.h"

#include <cctype>
#include <charconv>

#include "base/failure.h"
#include "base/utf8.h"
#include "ui/types.h"

namespace qtui {

namespace {

struct NamedKey {
    const char* name;
    int code;
    const char* text;
};

constexpr NamedKey kNamedKeys[] = {
    {"ENTER", ui::key::Return, "\r"}, {"TAB", ui::key::Tab, "\t"}, {"ESC", ui::key::Escape, "\x1b"},
    {"ESCAPE", ui::key::Escape, "\x1b"}, {"BACKSPACE", ui::key::Back, "\b"}, {"BS", ui::key::Back, "\b"},
    {"BKSP", ui::key::Back, "\b"}, {"DELETE", ui::key::Delete, ""}, {"DEL", ui::key::Delete, ""},
    {"INSERT", ui::key::Insert, ""}, {"INS", ui::key::Insert, ""}, {"UP", ui::key::Up, ""},
    {"DOWN", ui::key::Down, ""}, {"LEFT", ui::key::Left, ""}, {"RIGHT", ui::key::Right, ""},
    {"HOME", ui::key::Home, ""}, {"END", ui::key::End, ""}, {"PGUP", ui::key::PageUp, ""},
    {"PGDN", ui::key::PageDown, ""}, {"HELP", ui::key::Help, ""}, {"BREAK", ui::key::Pause, ""},
    {"CAPSLOCK", ui::key::Capital, ""}, {"NUMLOCK", ui::key::NumLock, ""},
    {"SCROLLLOCK", ui::key::ScrollLock, ""}, {"PRTSC", ui::key::Snapshot, ""},
    {"CLEAR", ui::key::Clear, ""}, {"ADD", ui::key::Add, "+"}, {"SUBTRACT", ui::key::Subtract, "-"},
    {"MULTIPLY", ui::key::Multiply, "*"}, {"DIVIDE", ui::key::Divide, "/"},
};

std::string Upper(std::string_view s) {
    std::string result(s);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// The key a character is typed with, and whether Shift is needed for it on the common keyboard.
KeyStroke CharacterStroke(std::string_view character) {
    KeyStroke stroke;
    stroke.text = std::string(character);
    if (character.size() != 1) return stroke;  // a Chinese or other character: typed, no key
    const char c = character[0];
    if (c >= 'a' && c <= 'z') stroke.keyCode = 'A' + (c - 'a');
    else if (c >= 'A' && c <= 'Z') { stroke.keyCode = c; stroke.shift = ui::ShiftMask; }
    else if (c >= '0' && c <= '9') stroke.keyCode = c;
    else if (c == ' ') stroke.keyCode = ui::key::Space;
    else {
        static constexpr struct { char c; int code; bool shifted; } kPunctuation[] = {
            {';', 186, false}, {':', 186, true}, {'=', 187, false}, {'+', 187, true}, {',', 188, false},
            {'<', 188, true}, {'-', 189, false}, {'_', 189, true}, {'.', 190, false}, {'>', 190, true},
            {'/', 191, false}, {'?', 191, true}, {'`', 192, false}, {'~', 192, true}, {'[', 219, false},
            {'{', 219, true}, {'\\', 220, false}, {'|', 220, true}, {']', 221, false}, {'}', 221, true},
            {'\'', 222, false}, {'"', 222, true}, {'!', '1', true}, {'@', '2', true}, {'#', '3', true},
            {'$', '4', true}, {'%', '5', true}, {'^', '6', true}, {'&', '7', true}, {'*', '8', true},
            {'(', '9', true}, {')', '0', true},
        };
        for (const auto& p : kPunctuation) {
            if (p.c == c) {
                stroke.keyCode = p.code;
                if (p.shifted) stroke.shift = ui::ShiftMask;
            }
        }
    }
    return stroke;
}

}  // namespace

std::vector<KeyStroke> ParseSendKeys(std::string_view keys) {
    std::vector<KeyStroke> strokes;
    int held = 0;          // modifiers waiting for the next key or group
    int groupShift = 0;    // modifiers held for a whole bracketed group
    bool inGroup = false;
    const auto addStroke = [&](KeyStroke stroke) {
        stroke.shift |= held | groupShift;
        // A held Ctrl or Alt turns the key into a command: it types nothing.
        if (stroke.shift & (ui::CtrlMask | ui::AltMask)) stroke.text.clear();
        strokes.push_back(std::move(stroke));
        held = 0;
    };
    std::size_t i = 0;
    while (i < keys.size()) {
        const char c = keys[i];
        if (c == '+' || c == '^' || c == '%') {
            held |= c == '+' ? ui::ShiftMask : c == '^' ? ui::CtrlMask : ui::AltMask;
            ++i;
        } else if (c == '(') {
            if (inGroup) throw base::Failure("SendKeys: nested brackets in \"" + std::string(keys) + "\"");
            inGroup = true;
            groupShift = held;
            held = 0;
            ++i;
        } else if (c == ')') {
            if (!inGroup) throw base::Failure("SendKeys: unbalanced bracket in \"" + std::string(keys) + "\"");
            inGroup = false;
            groupShift = 0;
            ++i;
        } else if (c == '~') {
            addStroke(KeyStroke{ui::key::Return, 0, "\r"});
            ++i;
        } else if (c == '{') {
            // "{}}" and "{{}" quote a brace; otherwise the name runs to the next "}".
            std::size_t close = keys.find('}', i + 2);
            if (i + 2 < keys.size() && keys[i + 2] == '}' ) close = i + 2;
            if (close == std::string_view::npos) throw base::Failure("SendKeys: unbalanced brace in \"" + std::string(keys) + "\"");
            std::string_view inside = keys.substr(i + 1, close - i - 1);
            int repeat = 1;
            const std::size_t blank = inside.find(' ');
            if (blank != std::string_view::npos && blank > 0) {
                const std::string_view count = inside.substr(blank + 1);
                auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), repeat);
                if (error != std::errc() || end != count.data() + count.size() || repeat < 0) {
                    throw base::Failure("SendKeys: bad repeat count in \"" + std::string(keys) + "\"");
                }
                inside = inside.substr(0, blank);
            }
            KeyStroke stroke;
            const std::string name = Upper(inside);
            bool known = false;
            if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
                int number = 0;
                auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
                if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 16) {
                    stroke.keyCode = ui::key::F1 + number - 1;
                    known = true;
                }
            }
            for (const NamedKey& named : kNamedKeys) {
                if (!known && name == named.name) {
                    stroke.keyCode = named.code;
                    stroke.text = named.text;
                    known = true;
                }
            }
            if (!known && !inside.empty() && base::utf8::CharLengthAt(inside, 0) == inside.size()) {
                stroke = CharacterStroke(inside);
                known = true;
            }
            if (!known) throw base::Failure("SendKeys: unknown key {" + std::string(inside) + "}");
            const int heldNow = held;
            for (int n = 0; n < repeat; ++n) {
                held = heldNow;
                addStroke(stroke);
            }
            held = 0;
            i = close + 1;
        } else {
            const std::size_t length = base::utf8::CharLengthAt(keys, i);
            addStroke(CharacterStroke(keys.substr(i, length)));
            i += length;
        }
    }
    if (inGroup) throw base::Failure("SendKeys: unbalanced bracket in \"" + std::string(keys) + "\"");
    return strokes;
}

}  // namespace qtui
