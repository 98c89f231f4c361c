#include "platform/web/WebRenderer.h"

#include <emscripten/emscripten.h>

#include <cstdint>

#include "platform/Runtime.h"
#include "platform/web/WebBridge.h"

namespace Engine::Web {
namespace {

// Handles of the page's pictures and texts start at 0; a prepared picture's id is one more, so 0 stays nothing.
PreparedPicture FromPage(int handle, int width, int height, bool opaque, int solidInset) {
    if (handle < 0) return {};
    return {static_cast<std::uintptr_t>(handle) + 1, width, height, opaque, solidInset};
}

int HandleOf(const PreparedPicture& p) { return static_cast<int>(p.id) - 1; }

const WebRenderer* shown = nullptr;  // the page's one renderer, for the browser tests' questions below
WebRenderer* drawing = nullptr;

}  // namespace

WebRenderer::WebRenderer(Runtime& game) : runtime(game), walk(game, *this) { shown = drawing = this; }

WebRenderer::~WebRenderer() {
    if (drawing == this) shown = drawing = nullptr;
}

int WebRenderer::screenWidth() const { return runtime.screenWidth(); }
int WebRenderer::screenHeight() const { return runtime.screenHeight(); }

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

bool WebRenderer::Draw() {
    if (const int changes = lustra_canvas_changes(); changes != pageChanges) {
        pageChanges = changes;
        walk.Invalidate();
    }
    return walk.Draw();
}

// The page composes the lower drawings in a canvas of its own: one copy of it costs the browser less than drawing
// the backdrop and the slots again.
bool WebRenderer::BeginLayer() { return lustra_layer_begin() != 0; }

void WebRenderer::EndLayer() { lustra_layer_end(); }

bool WebRenderer::DrawLayer(const std::optional<PixelBox>& box) {
    const PixelBox b = box.value_or(PixelBox{});
    return lustra_layer_draw(b.x, b.y, b.w, b.h) != 0;
}

// The page's canvas keeps what was drawn on it; a resize, which clears it, draws the next frame whole.
void WebRenderer::Clip(const std::optional<PixelBox>& box) {
    const PixelBox b = box.value_or(PixelBox{});
    lustra_clip(b.x, b.y, b.w, b.h);
}

void WebRenderer::Clear(Color colour) { lustra_clear(colour.r, colour.g, colour.b); }

PreparedPicture WebRenderer::Picture(const Sprite& sprite, float /*width*/, float /*height*/) {
    const PagePicture& picture = Open(sprite);
    return FromPage(picture.handle, sprite.width, sprite.height, picture.opaque, picture.solidInset);
}

bool WebRenderer::Opaque(const Sprite& sprite) { return Open(sprite).opaque; }

std::optional<Color> WebRenderer::Plain(const Sprite& sprite) { return Open(sprite).plain; }

// The text is fitted here by the rule every renderer shares, with the page's measurements, and the page paints
// the lines it is given.
PreparedPicture WebRenderer::Label(const std::string& utf8, const TextStyle& style) {
    const Color c = style.color, o = style.outline;
    const FittedText& fit = Fitted(utf8, style);
    int size[2] = {0, 0};
    const int handle = lustra_text_open(fit.text.c_str(), runtime.textLanguage.c_str(), fit.pixels, style.bold ? 1 : 0,
                                        c.r, c.g, c.b, o.r, o.g, o.b, o.a, style.alignment, 0, 0, size);
    PreparedPicture picture = FromPage(handle, size[0], size[1], false, -1);
    picture.pixels = fit.pixels;
    return picture;
}

const FittedText& WebRenderer::Fitted(const std::string& utf8, const TextStyle& style) {
    const int outline = style.outline.a > 0 ? 1 : 0, bold = style.bold ? 1 : 0;
    const std::string key = utf8 + '\1' + runtime.textLanguage + '\1' + std::to_string(style.pixels) + ',' +
                            std::to_string(style.minimumPixels) + ',' + std::to_string(bold + 2 * outline) + ',' +
                            std::to_string(style.boxWidth) + 'x' + std::to_string(style.boxHeight);
    if (const auto found = fits.find(key); found != fits.end()) return found->second;
    if (fits.size() > 4000) fits.clear();  // texts come and go with the numbers on screen
    const char* language = runtime.textLanguage.c_str();
    const TextMeasure measure{
        [&](std::string_view line, int px) {
            const std::string copy(line);
            return static_cast<float>(lustra_text_width(copy.c_str(), language, px, bold, outline));
        },
        [&](std::string_view, int px) {
            return static_cast<float>(lustra_text_line_height(language, px, bold, outline));
        }};
    return fits[key] = FitText(utf8, style.pixels, style.minimumPixels, static_cast<float>(style.boxWidth),
                               static_cast<float>(style.boxHeight), measure);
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

}  // namespace Engine::Web

// For the browser tests: how many boxes the last drawn frame was drawn in (0 when it was drawn whole), and the
// frame drawn again whole over what the canvas shows, which must change no pixel.
extern "C" EMSCRIPTEN_KEEPALIVE int lustra_probe_drawn_boxes() {
    using Engine::Web::shown;
    if (!shown) return 0;
    const std::vector<Engine::PixelBox>& boxes = shown->drawnBoxes();
    const Engine::PixelBox whole{0, 0, shown->screenWidth(), shown->screenHeight()};
    return boxes.size() == 1 && boxes[0] == whole ? 0 : static_cast<int>(boxes.size());
}

extern "C" EMSCRIPTEN_KEEPALIVE void lustra_probe_draw_whole() {
    if (!Engine::Web::drawing) return;
    Engine::Web::drawing->Invalidate();
    Engine::Web::drawing->Draw();
}
