/*
 * Converts between UTF-8 bytes and whole code points, and removes the last character in place.
 * Decoding never fails: a byte that starts no complete sequence becomes one U+FFFD, and reading
 * goes on at the next byte.
 */
#include "Engine/Ui/Utf8.h"

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length; 0 marks a byte that cannot start a
        // character.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        // Checked before the loop, so that a sequence cut off by the end of the text is not read
        // past it.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 2;
            // Each further byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 gives E9.
            code = code << 6 | (next & 0x3F);
        }
        result.push_back(valid ? code : U'\uFFFD');
        i += valid ? length : 1;
    }
    return result;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string result;
    for (const char32_t code : text) {
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xC0 | code >> 6);
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xE0 | code >> 12);
            result += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | code >> 18);
            result += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            result += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

// Drops bytes from the end up to and including a lead byte: for E2 82 AC it takes AC, 82 and then
// E2. Empty text stays empty.
void PopUtf8(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last >> 6) != 2) return;  // not a continuation byte: the character began here
    }
}
