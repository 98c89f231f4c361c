/*
 * Joins the text keys during static initialization by expanding the key list; keys A and B give
 * "A,B".
 */
#include "localization/R3.h"

namespace Quillon::Localization {

namespace {
std::string JoinKeys() {
    std::string names;
#define KEY(name) names += names.empty() ? #name : "," #name;
    LUSTRA_R3_STRING_KEYS
#undef KEY
    return names;
}
}  // namespace

const std::string R3::strings::Names = JoinKeys();

}  // namespace Quillon::Localization
