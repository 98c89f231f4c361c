/*
 * Turns a language's tab-separated text into pairs of key and text, in file order, and names the
 * file that holds it.
 */
#include "localization/LanguageTable.h"

#include <sstream>
#include <utility>

namespace Quillon::Localization {

namespace {

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

LocalizedLanguage::Pairs<std::string> ParseLanguageTable(const std::string& tsv) {
    LocalizedLanguage::Pairs<std::string> pairs;
    std::istringstream lines(tsv);
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t tab = line.find('\t');
        // The exchange stands first so the header flag drops even when the first line has no tab;
        // otherwise the next line would be lost too.
        if (std::exchange(header, false) || tab == std::string::npos) continue;
        // Splits at the first tab only; later tabs stay in the text.
        pairs.emplace_back(line.substr(0, tab), Unescape(line.substr(tab + 1)));
    }
    return pairs;
}

std::string TableFile(Language language) { return "lang/" + NameOf(language) + ".tsv"; }

}  // namespace Quillon::Localization
