#pragma once
#include "platform/Sharing.h"

namespace Engine::Web {

// The browser's share sheet (the Web Share API): pictures where it takes files, texts where it has one, and the
// clipboard for texts where it has none. The sheet opens after the call returns; a picture kept on the server
// beside the page is fetched first.
class WebShare final : public ShareSheet {
public:
    // Whether this browser can share anything at all; without, the game has no share service.
    static bool Available();
    PictureShare SharePicture(const std::string& pngFile) override;
    SharedText ShareText(const std::string& text) override;
    bool SharesPictures() const override;
};

}  // namespace Engine::Web
