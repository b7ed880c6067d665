// platform/qt/send_keys.h — the legacy keystroke notation of SendKeys ("^ " Ctrl+Space, "{ENTER}",
// "+{TAB}", "%f", "{DOWN 3}", "^(ac)") read into single keystrokes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qtui {

struct KeyStroke {
    int keyCode = 0;   // legacy virtual key number
    int shift = 0;     // ui::ShiftMask, CtrlMask, AltMask
    std::string text;  // the character the key types, "" for keys that type none
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// The keystrokes of a SendKeys text. "+", "^" and "%" hold Shift, Ctrl and Alt for the next key
// or the next group in brackets; "~" is Enter; braces name a key ("{F5}", "{PGDN}") or quote a
// character ("{+}", "{{}"), with an optional repeat count ("{LEFT 2}"). An unknown key name or an
// unbalanced brace is a base::Failure, as the legacy statement raises an error.
std::vector<KeyStroke> ParseSendKeys(std::string_view keys);

}  // namespace qtui
