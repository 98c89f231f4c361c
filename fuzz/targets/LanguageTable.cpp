// Language tables as translators send them, and every text they hold filled with arguments.
#include "localization/LanguageTable.h"

#include <string>

#include "fuzz/FuzzTargets.h"
#include "localization/CompositeFormat.h"
#include "localization/LocalizedLanguage.h"

namespace LustraFuzz {

int LanguageTable(const uint8_t* data, size_t size) {
    using namespace Quillon::Localization;
    // The length is passed because the fuzzer's bytes do not end in a null.
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The last argument looks like a placeholder itself, so filled texts can contain braces again.
    const std::vector<std::string> arguments = {"12", "Lustra", "{0}"};
    LocalizedLanguage language(ParseLanguageTable(text));
    for (const auto& [key, value] : language.LocalizedStrings()) {
        Check(language.GetString(key).has_value(), "every parsed key is found", text);
        const std::string filled = FormatComposite(value, arguments);
        if (value.find_first_of("{}") == std::string::npos)
            Check(filled == value, "a text without braces is kept as it is", text);
    }
    // The raw input also serves as a format, which reaches brace patterns even when no table entry
    // was parsed; only a crash or an exception can fail here.
    FormatComposite(text, arguments);
    return 0;
}

}  // namespace LustraFuzz
