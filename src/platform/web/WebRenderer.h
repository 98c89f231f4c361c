#pragma once
#include <map>
#include <string>

#include "platform/Canvas.h"
#include "platform/SceneWalk.h"
#include "platform/TextFit.h"

namespace Engine {
class Runtime;
}

namespace Engine::Web {

// Draws one frame of the scene on the page's canvas: the scene walk decides what goes where, as on the desktop;
// this canvas hands it to the page, which holds the pictures and draws the texts.
class WebRenderer final : public Canvas {
public:
    explicit WebRenderer(Runtime& game);
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;
    // Draws the frame; false, with the canvas left as it is, when it would be the last one drawn. A picture the
    // page has decoded since, or a canvas the page has resized (which clears it), draws the frame anyway.
    bool Draw();
    // The next frame is drawn whole whatever it holds.
    void Invalidate() { walk.Invalidate(); }
    // The boxes of the canvas the last drawn frame drew.
    const std::vector<PixelBox>& drawnBoxes() const { return walk.drawnBoxes(); }
    int screenWidth() const;
    int screenHeight() const;

    void Clear(Color colour) override;
    PreparedPicture Picture(const Sprite& sprite, float width, float height) override;
    bool Opaque(const Sprite& sprite) override;
    std::optional<Color> Plain(const Sprite& sprite) override;
    PreparedPicture Label(const std::string& utf8, const TextStyle& style) override;
    void Draw(const PictureDraw& p) override;
    void Fill(const Rect& box, Color colour, float degrees) override;
    bool BeginLayer() override;
    void EndLayer() override;
    bool DrawLayer(const std::optional<PixelBox>& box) override;
    bool KeepsPixels() const override { return true; }
    void Clip(const std::optional<PixelBox>& box) override;
    void EndFrame() override;

private:
    // A picture the page was asked to decode, and what its pixels are once it has them.
    struct PagePicture {
        int handle = -1;  // -1: the file is missing
        bool known = false;
        bool opaque = false;
        int solidInset = -1;
        std::optional<Color> plain;
    };
    PagePicture& Open(const Sprite& sprite);
    // A text fitted to its style's box by the fitting rule every renderer shares, with the page's measurements.
    const FittedText& Fitted(const std::string& utf8, const TextStyle& style);

    Runtime& runtime;
    SceneWalk walk;
    std::map<std::string, PagePicture> pictures;  // by name
    std::map<std::string, FittedText> fits;       // by text, language, size, look and box
    int pageChanges = -1;                         // the page's count of changes under the same drawings, last frame
};

}  // namespace Engine::Web
