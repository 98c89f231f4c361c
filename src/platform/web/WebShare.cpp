/*
 * Turns the page's share answers into the game's own results, asking the page afresh at each call
 * what it can share.
 */
#include "platform/web/WebShare.h"

#include "platform/web/WebBridge.h"

namespace Engine::Web {

bool WebShare::Available() { return lustra_share_kinds() != 0; }

bool WebShare::SharesPictures() const { return (lustra_share_kinds() & kShareFiles) != 0; }

ShareSheet::PictureShare WebShare::SharePicture(const std::string& pngFile) {
    // The browser's sheet shows where it goes.
    if (lustra_share_picture(pngFile.c_str()) != 0) return {PictureShare::Outcome::Sent, ""};
    return {PictureShare::Outcome::Failed, ""};
}

SharedText WebShare::ShareText(const std::string& text) {
    // The answer is compared as one whole kind, not tested bit by bit; anything else, 0 included,
    // counts as failed.
    switch (lustra_share_text(text.c_str())) {
        case kShareSheet:
            return SharedText::Sheet;
        case kShareClipboard:
            return SharedText::Clipboard;
        default:
            return SharedText::Failed;
    }
}

}  // namespace Engine::Web
