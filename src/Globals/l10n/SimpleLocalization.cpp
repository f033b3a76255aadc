/*
 * Fills a label from the translation tables when its component starts, and can turn the joined
 * text into capitals one code point at a time.
 */
#include "Globals/l10n/SimpleLocalization.h"

#include <locale>

#include "Engine/Ui/Text.h"
#include "Engine/Ui/Utf8.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"

namespace {

// Capitals in every script that has them, Cyrillic as much as Latin.
std::string Capitals(const std::string& text) {
    // Looked up once and kept. Where the system has no such locale, the classic one stands in
    // instead of an exception.
    static const std::locale unicode = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    const auto& letters = std::use_facet<std::ctype<wchar_t>>(unicode);
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(letters.toupper(static_cast<wchar_t>(character)));
    }
    return EncodeUtf8(characters);
}

}  // namespace

void SimpleLocalization::OnStart() {
    if (GenericKey.empty() || !G::O) return;
    Text* label = Get<Text>();
    if (!label) return;
    label->text = prefix + G::O->L10n->GetText(GenericKey) + postfix;
    // Comes after the joining, so the prefix and postfix turn into capitals too.
    if (doCaps) label->text = Capitals(label->text);
}
