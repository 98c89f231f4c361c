#include "economy/TextWithIcon.h"

namespace Quillon::Lustra {

namespace {
// Characters, not bytes: a UTF-8 continuation byte starts no character.
float CharacterCount(const std::string& s) {
    float count = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

void TextWithIcon::UpdateIconPosition() {
    const float x = (CharacterCount(text->text) * text->fontSize * 0.5f + 10) * 0.5f;
    icon->localPosition = {isLeft ? -x : x, 0, 0};
}

}  // namespace Quillon::Lustra
