#include "platform/web/WebRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/SceneDrawing.h"
#include "platform/web/WebBridge.h"

namespace Engine {
namespace {

int AlignmentOf(Text::Align a) { return a == Text::Align::Left ? -1 : a == Text::Align::Right ? 1 : 0; }

// The slice edges along one axis of a nine-sliced picture: in the picture, and on whole screen pixels so that
// neighbouring slices share each edge exactly.
struct SliceEdges {
    float texel[4];
    float pixel[4];
};

SliceEdges SliceEdgesOf(float start, float length, float border, int texels, float texelBorder) {
    const float first = std::round(start), last = std::round(start + length);
    const float edge = std::min(std::round(border), std::floor((last - first) / 2));
    const auto all = static_cast<float>(texels);
    return {{0, texelBorder, all - texelBorder, all}, {first, first + edge, last - edge, last}};
}

}  // namespace

int WebRenderer::Handle(const Sprite& sprite) {
    const auto found = handles.find(sprite.name);
    if (found != handles.end()) return found->second;
    const int handle = lustra_picture_open(runtime.resources.PicturePath(sprite.name).c_str());
    handles[sprite.name] = handle;
    return handle;
}

void WebRenderer::Picture(const Sprite& sprite, Color c, const Rect& part, const Placed& at) {
    const int handle = Handle(sprite);
    if (handle < 0 || c.a <= 0 || at.w <= 0 || at.h <= 0) return;
    lustra_draw_picture(handle, part.x, part.y, part.w, part.h, at.x, at.y, at.w, at.h, c.r, c.g, c.b, c.a, at.degrees,
                        at.about.x, at.about.y, at.flipX, at.flipY);
}

void WebRenderer::Draw() {
    DrawBackdrop();
    DrawWorld();
    sliderFills.clear();
    const UiFrame whole{runtime.layout.Whole(), {}};
    for (const GameObject* root : runtime.scene.roots())
        if (root->layer == Layer::UI && root->activeSelf())
            for (const GameObject* child : root->children()) DrawUi(*child, whole);
    lustra_end_frame();
}

void WebRenderer::DrawBackdrop() {
    const Camera* camera = runtime.mainCamera;
    const Color bg = camera ? camera->background : Color{0, 0, 0, 1};
    lustra_clear(bg.r, bg.g, bg.b);
    if (!camera || !camera->backdrop) return;
    // Covers the whole screen, keeping the picture's proportions and its centre.
    const auto sw = static_cast<float>(runtime.screenWidth()), sh = static_cast<float>(runtime.screenHeight());
    const Sprite& picture = *camera->backdrop;
    const auto pw = static_cast<float>(picture.width), ph = static_cast<float>(picture.height);
    const float scale = std::max(sw / pw, sh / ph);
    Picture(picture, {1, 1, 1, 1}, {0, 0, pw, ph},
            {(sw - pw * scale) / 2, (sh - ph * scale) / 2, pw * scale, ph * scale});
}

void WebRenderer::DrawWorld() {
    CollectWorld(runtime.scene, world);
    const float pixelsPerUnit = WorldPixelsPerUnit(runtime);
    for (const WorldItem& item : world) {
        if (const auto* s = dynamic_cast<const SpriteRenderer*>(item.what)) DrawSprite(*s, pixelsPerUnit);
        if (const auto* t = dynamic_cast<const Text*>(item.what)) DrawWorldText(*t, pixelsPerUnit);
        if (const auto* p = dynamic_cast<const ParticleSystem*>(item.what)) DrawParticles(*p, pixelsPerUnit);
    }
}

void WebRenderer::DrawSprite(const SpriteRenderer& sprite, float pixelsPerUnit) {
    const auto placed = PlaceSprite(runtime, sprite, pixelsPerUnit);
    if (!placed) return;
    const Sprite& picture = *sprite.sprite;
    const Rect& b = placed->box;
    Picture(picture, sprite.color, {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)},
            {b.x, b.y, b.w, b.h, sprite.gameObject().worldRotation(), b.Center(), placed->flipX, placed->flipY});
}

void WebRenderer::DrawWorldText(const Text& text, float pixelsPerUnit) {
    const GameObject& o = text.gameObject();
    const Vec2 at = runtime.WorldToScreen(o.position());
    DrawText(text, {at.x, at.y, 0, 0}, {1, 1, 1, 1}, text.fontSize * std::abs(o.lossyScale().y) * pixelsPerUnit, 0);
}

void WebRenderer::DrawParticles(const ParticleSystem& particles, float pixelsPerUnit) {
    if (!particles.sprite) return;
    const Sprite& picture = *particles.sprite;
    const Rect whole{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const Vec3 origin = particles.gameObject().position();
    for (const auto& p : particles.live()) {
        const float age = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // Each particle shrinks a little and fades out over its life.
        const float side = p.size * (1 - 0.35f * age) * pixelsPerUnit;
        if (side < 0.5f) continue;
        const Vec2 at = runtime.WorldToScreen(origin + p.offset);
        Color c = particles.startColor;
        c.a *= 1 - age * age;
        Picture(picture, c, whole, {at.x - side / 2, at.y - side / 2, side, side, p.rotation, at});
    }
}

void WebRenderer::DrawUi(const GameObject& o, const UiFrame& parent) {
    if (!o.activeSelf() || o.layer != Layer::UI) return;
    UiFrame f{UiLayout::Place(o, parent.place), parent.tint};
    ApplyButtonLook(o, f.place, f.tint);
    if (const auto* slider = o.GetComponent<Slider>(); slider && slider->fill)
        sliderFills[slider->fill] = slider->value;

    const Rect screen = runtime.layout.ToScreen(f.place.Shown());
    const float canvasToPixels = runtime.layout.scaleFactor() * std::abs(f.place.k.y);
    if (const auto* image = o.GetComponent<Image>(); image && image->enabled) {
        const auto fill = sliderFills.find(&o);
        const bool filled = image->type == Image::Type::Filled;
        const float amount = filled && fill != sliderFills.end() ? fill->second : image->fillAmount;
        if (image->type == Image::Type::Sliced && image->sprite)
            DrawSliced(*image, screen, f.tint, canvasToPixels, f.place.rotation);
        else
            DrawImage(*image, screen, f.tint, filled ? amount : 1, f.place.rotation);
    }
    if (const auto* text = o.GetComponent<Text>(); text && text->enabled && !text->text.empty())
        DrawText(*text, screen, f.tint, text->fontSize * canvasToPixels, f.place.rotation);
    for (const GameObject* child : o.children()) DrawUi(*child, f);
}

void WebRenderer::DrawImage(const Image& image, const Rect& screen, Color tint, float fill, float rotation) {
    const Color c = Times(image.color, tint);
    if (c.a <= 0 || screen.w <= 0 || screen.h <= 0) return;
    if (!image.sprite) {
        lustra_fill(screen.x, screen.y, screen.w, screen.h, c.r, c.g, c.b, c.a, rotation);
        return;
    }
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0) return;
    // A filled picture shows its left part, cut where the amount ends.
    const Sprite& picture = *image.sprite;
    const Rect part{0, 0, static_cast<float>(picture.width) * fill, static_cast<float>(picture.height)};
    Picture(picture, c, part, {screen.x, screen.y, screen.w * fill, screen.h, rotation, screen.Center()});
}

void WebRenderer::DrawSliced(const Image& image, const Rect& screen, Color tint, float canvasToPixels, float rotation) {
    const Color c = Times(image.color, tint);
    if (c.a <= 0 || screen.w <= 0 || screen.h <= 0) return;
    const Sprite& sprite = *image.sprite;
    // The border keeps its size in canvas units: a picture pixel is one canvas unit.
    const float border = std::min({image.sliceBorder * canvasToPixels, screen.w / 2, screen.h / 2});
    const float texelBorder =
        std::min(image.sliceBorder, static_cast<float>(std::min(sprite.width, sprite.height)) / 2);
    const SliceEdges across = SliceEdgesOf(screen.x, screen.w, border, sprite.width, texelBorder);
    const SliceEdges down = SliceEdgesOf(screen.y, screen.h, border, sprite.height, texelBorder);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect part{across.texel[col], down.texel[row], across.texel[col + 1] - across.texel[col],
                            down.texel[row + 1] - down.texel[row]};
            const Placed at{across.pixel[col],
                            down.pixel[row],
                            across.pixel[col + 1] - across.pixel[col],
                            down.pixel[row + 1] - down.pixel[row],
                            rotation,
                            screen.Center()};
            if (part.w > 0 && part.h > 0) Picture(sprite, c, part, at);
        }
}

// `box` of no width: a board text, placed at the box's corner by its alignment and centred on it.
void WebRenderer::DrawText(const Text& text, const Rect& box, Color tint, float pixels, float rotation) {
    const Color c = Times(text.color, tint);
    if (c.a <= 0 || pixels < 4) return;
    const int drawn = TextPictureSize(pixels);
    const float grow = static_cast<float>(drawn) / pixels;
    const int minimum =
        static_cast<int>(static_cast<float>(LegiblePixels(runtime.screenWidth(), runtime.screenHeight())) * grow);
    const FittedText& fit = Fitted(text, drawn, minimum, box.w * grow, box.h * grow);
    const Color o = text.outline;
    lustra_draw_text(fit.text.c_str(), runtime.textLanguage.c_str(), fit.pixels, text.bold ? 1 : 0, c.r, c.g, c.b, c.a,
                     o.r, o.g, o.b, o.a, AlignmentOf(text.align), 1 / grow, box.x, box.y, box.w, box.h, rotation);
}

const FittedText& WebRenderer::Fitted(const Text& text, int pixels, int minimum, float boxWidth, float boxHeight) {
    const int outline = text.outline.a > 0 ? 1 : 0;
    const std::string key = text.text + '\1' + runtime.textLanguage + '\1' + std::to_string(pixels) + '\1' +
                            std::to_string(minimum) + '\1' + (text.bold ? "b" : "") + (outline ? "o" : "") + '\1' +
                            std::to_string(static_cast<int>(boxWidth)) + 'x' +
                            std::to_string(static_cast<int>(boxHeight));
    if (const auto found = fits.find(key); found != fits.end()) return found->second;
    if (fits.size() > 4000) fits.clear();  // texts come and go with the numbers on screen
    const char* language = runtime.textLanguage.c_str();
    const int bold = text.bold ? 1 : 0;
    const TextMeasure measure{
        [&](std::string_view line, int px) {
            const std::string copy(line);
            return static_cast<float>(lustra_text_width(copy.c_str(), language, px, bold, outline));
        },
        [&](int px) { return static_cast<float>(lustra_text_line_height(language, px, bold, outline)); }};
    return fits[key] = FitText(text.text, pixels, minimum, boxWidth, boxHeight, measure);
}

}  // namespace Engine
