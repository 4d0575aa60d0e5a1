#include <string>

#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace vantage {

void MyGameManager::ShowMassage(std::string Msg) {
    M_PlayNow->SetActive(false);
    MissionDesText->SetText("");
    StartRoutine(PlayText(std::move(Msg)));
}

// START closes the briefing as the first aim does, but it is a button: its press never reaches the aim area,
// so it neither raises the scope nor fires.
void MyGameManager::CloseBriefing() {
    if (!M_AssignObj->ActiveInHierarchy()) {
        return;
    }
    SfxHandler::PlayClick(0);
    M_AssignObj->SetActive(false);
    HealthBar->SetActive(true);
}

namespace {
// The message as the label counts it: 16-bit text units, so a character outside the basic plane is two.
std::u16string ToUtf16(const std::string& utf8) {
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
        }
        if (length > 1) {
            if (i + length > utf8.size()) {
                length = utf8.size() - i;
            } else {
                code = lead & (0xFF >> (length + 1));
                for (std::size_t k = 1; k < length; ++k) {
                    const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
                    if ((next >> 6) != 0x2) {
                        code = 0xFFFD;
                        length = k;
                        break;
                    }
                    code = (code << 6) | (next & 0x3F);
                }
            }
        }
        if (code >= 0x10000 && code <= 0x10FFFF) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return units;
}

// Appends one text unit; a high surrogate waits in `pending` for its partner, as a half character
// cannot be written in UTF-8.
void AppendUnit(std::string& text, char16_t unit, char16_t& pending) {
    char32_t code = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        pending = unit;
        return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF && pending != 0) {
        code = 0x10000 + ((static_cast<char32_t>(pending) - 0xD800) << 10) + (unit - 0xDC00);
    }
    pending = 0;
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (code >> 18)));
        text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Every "//n" becomes a line feed.
std::string WithLineBreaks(const std::string& message) {
    std::string text;
    text.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        if (message.compare(i, 3, "//n") == 0) {
            text += '\n';
            i += 3;
        } else {
            text += message[i++];
        }
    }
    return text;
}
}  // namespace

Routine MyGameManager::PlayText(std::string Msg) {
    const std::u16string units = ToUtf16(WithLineBreaks(Msg));
    char16_t pending = 0;
    for (std::size_t index = 0; index < units.size(); ++index) {
        std::string text = MissionDesText->GetText();
        AppendUnit(text, units[index], pending);
        MissionDesText->SetText(std::move(text));
        co_await Seconds(0.06f);
    }
    co_await Seconds(1.0f);
    M_PlayNow->SetActive(true);
}

}  // namespace vantage
