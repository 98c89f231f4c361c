/*
 * Looks the key up afresh at each conversion or format, so a kept ISIString follows language
 * changes.
 */
#include "localization/ISIString.h"

#include "localization/ISILocalization.h"

namespace Quillon::Localization {

ISIString::operator std::string() const { return ISILocalization::GetValueOf(m_key).value_or(""); }

std::string ISIString::Format(const std::vector<std::string>& arguments) const {
    return ISILocalization::GetFormatedValueOf(m_key, arguments).value_or("");
}

}  // namespace Quillon::Localization
