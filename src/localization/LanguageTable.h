#pragma once
#include <string>

#include "localization/LocalizedLanguage.h"

namespace Quillon::Localization {

// Reads a language table as translators keep it: a `key<TAB>text` header, then one `KEY<TAB>TEXT` line per
// key, with the two characters \n standing for a line break. Lines without a tab are skipped.
LocalizedLanguage::Pairs<std::string> ParseLanguageTable(const std::string& tsv);
// The asset that holds a language's table: "lang/<Language>.tsv".
std::string TableFile(Language language);

}  // namespace Quillon::Localization
