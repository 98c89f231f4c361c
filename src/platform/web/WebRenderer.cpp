#include "platform/web/WebRenderer.h"

#include <cstdint>

#include "platform/Runtime.h"
#include "platform/web/WebBridge.h"

namespace Engine {
namespace {

// Handles of the page's pictures and texts start at 0; a prepared picture's id is one more, so 0 stays nothing.
PreparedPicture FromPage(int handle, int width, int height, bool opaque, int solidInset) {
    if (handle < 0) return {};
    return {static_cast<std::uintptr_t>(handle) + 1, width, height, opaque, solidInset};
}

int HandleOf(const PreparedPicture& p) { return static_cast<int>(p.id) - 1; }

}  // namespace

WebRenderer::PagePicture& WebRenderer::Open(const Sprite& sprite) {
    auto [at, fresh] = pictures.try_emplace(sprite.name);
    PagePicture& picture = at->second;
    if (fresh) picture.handle = lustra_picture_open(runtime.resources.PicturePath(sprite.name).c_str());
    // What the pixels are is learnt once the page has decoded them; until then nothing is taken as opaque.
    if (!picture.known && picture.handle >= 0) {
        int solidInset = -1;
        uint32_t argb = 0;
        const int facts = lustra_picture_facts(picture.handle, &solidInset, &argb);
        if (facts >= 0) {
            picture.known = true;
            picture.opaque = (facts & 1) != 0;
            picture.solidInset = solidInset;
            const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
            if ((facts & 2) != 0) picture.plain = Color{channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return picture;
}

void WebRenderer::Clear(Color colour) { lustra_clear(colour.r, colour.g, colour.b); }

PreparedPicture WebRenderer::Picture(const Sprite& sprite, float, float) {
    const PagePicture& picture = Open(sprite);
    return FromPage(picture.handle, sprite.width, sprite.height, picture.opaque, picture.solidInset);
}

bool WebRenderer::Opaque(const Sprite& sprite) { return Open(sprite).opaque; }

std::optional<Color> WebRenderer::Plain(const Sprite& sprite) { return Open(sprite).plain; }

PreparedPicture WebRenderer::Label(const std::string& utf8, const TextStyle& style) {
    const Color c = style.color, o = style.outline;
    int size[2] = {0, 0};
    const int handle =
        lustra_text_open(utf8.c_str(), runtime.textLanguage.c_str(), style.pixels, style.bold ? 1 : 0, c.r, c.g, c.b,
                         o.r, o.g, o.b, o.a, style.alignment, style.boxWidth, style.boxHeight, size);
    return FromPage(handle, size[0], size[1], false, -1);
}

void WebRenderer::Draw(const PictureDraw& p) {
    const PixelBox part = p.part.value_or(PixelBox{0, 0, p.picture.width, p.picture.height});
    const Vec2 about = p.about.value_or(Vec2{p.dst.w / 2, p.dst.h / 2});
    const Color c = p.tint;
    lustra_draw_picture(HandleOf(p.picture), static_cast<float>(part.x), static_cast<float>(part.y),
                        static_cast<float>(part.w), static_cast<float>(part.h), p.dst.x, p.dst.y, p.dst.w, p.dst.h, c.r,
                        c.g, c.b, c.a, p.degrees, p.dst.x + about.x, p.dst.y + about.y, p.flipX ? 1 : 0,
                        p.flipY ? 1 : 0);
}

void WebRenderer::Fill(const Rect& box, Color c, float degrees) {
    lustra_fill(box.x, box.y, box.w, box.h, c.r, c.g, c.b, c.a, degrees);
}

void WebRenderer::EndFrame() { lustra_end_frame(); }

}  // namespace Engine
