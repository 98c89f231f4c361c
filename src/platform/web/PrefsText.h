#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Prefs.h"

namespace Engine::Web::PrefsText {

using Entries = std::map<std::string, Prefs::Value>;

// The whole store as one text of printable ASCII: one key a line, then its kind and its value after tabs, so a
// browser's storage keeps every byte of it as it was.
std::string Encode(const Entries& entries);
// Reads what Encode wrote. A damaged or foreign line, a number that does not read whole, or a number that is not
// finite is left out; the rest still loads. None when the text is not a store at all.
std::optional<Entries> Decode(std::string_view text);

}  // namespace Engine::Web::PrefsText
