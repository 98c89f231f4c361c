#include "platform/SceneWalk.h"

#include <algorithm>
#include <cmath>

#include "platform/ColorByte.h"
#include "platform/Runtime.h"
#include "platform/TextFit.h"

namespace Engine {
namespace {

int AlignmentOf(Text::Align a) { return a == Text::Align::Left ? -1 : a == Text::Align::Right ? 1 : 0; }

TextStyle StyleOf(const Text& text, Color color, int pixels) {
    TextStyle style;
    style.pixels = pixels;
    style.bold = text.bold;
    style.color = color;
    style.outline = text.outline;
    style.alignment = AlignmentOf(text.align);
    return style;
}

// The four edges of a nine-sliced picture along one axis, in texels of the picture and in screen pixels.
struct SliceEdges {
    int texel[4];
    int pixel[4];
};

SliceEdges SliceEdgesOf(float start, float length, float border, int texels, int texelBorder) {
    const int first = static_cast<int>(std::lround(start)), last = static_cast<int>(std::lround(start + length));
    const int edge = std::min(static_cast<int>(std::lround(border)), (last - first) / 2);
    return {{0, texelBorder, texels - texelBorder, texels}, {first, first + edge, last - edge, last}};
}

// How far in from its edges a picture must be cut to be opaque, with a texel to spare for the neighbours that
// scaling blends in; -1 when no part of it is known to be opaque.
int SolidMargin(const PreparedPicture& t) { return t.solidInset > 0 ? t.solidInset + 1 : t.solidInset; }

// The screen pixels along one axis of a sliced drawing that its opaque texels paint, a pixel in from each end;
// empty when the opaque part starts past the border.
std::pair<int, int> SolidSpan(const SliceEdges& e, int margin) {
    if (margin == 0) return {e.pixel[0] + 1, e.pixel[3] - 1};
    const int border = e.texel[1], edge = e.pixel[1] - e.pixel[0];
    if (margin < 0 || margin > border) return {0, 0};
    const int inset = (margin * edge + border - 1) / border + 1;
    return {e.pixel[0] + inset, e.pixel[3] - inset};
}

}  // namespace

// Backends put a drawing on whole pixels, cut towards zero.
void SceneWalk::Copy(const PreparedPicture& t, Color c, const std::optional<PixelBox>& part, const Rect& dst,
                     const Turn& turn) {
    const PixelBox from = part.value_or(PixelBox{0, 0, t.width, t.height});
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    PictureDraw p;
    p.picture = t;
    p.part = part;
    p.dst = dst;
    p.tint = c;
    p.degrees = turn.degrees;
    p.about = turn.about;
    p.flipX = turn.flipX;
    p.flipY = turn.flipY;
    p.unscaled = turn.degrees == 0 && !turn.flipX && !turn.flipY && from.w == w && from.h == h;
    // Pixels near the edge of a solid part are still blended with the transparent ones beside it by scaling, so
    // the part must keep a texel clear of them, and the screen box a pixel in from its edges.
    const int margin = SolidMargin(t);
    if (margin >= 0 && ColorByte(c.a) == 255 && turn.degrees == 0 && from.x >= margin && from.y >= margin &&
        from.x + from.w <= t.width - margin && from.y + from.h <= t.height - margin)
        p.solid = {static_cast<int>(dst.x) + 1, static_cast<int>(dst.y) + 1, w - 2, h - 2};
    canvas.Steady(p);
    list.Add(p);
}

// Turned counter-clockwise by `degrees` about the screen point `centre`.
SceneWalk::Turn SceneWalk::TurnAbout(float degrees, Vec2 centre, const Rect& dst) {
    return {degrees, Vec2{centre.x - dst.x, centre.y - dst.y}, false, false};
}

bool SceneWalk::Draw() {
    shownPixels.clear();
    // Under a window that hides the whole screen (the loading screen) nothing else needs drawing, or loading.
    const GameObject* cover = FrontCover();
    if (!cover) {
        DrawBackdrop();
        DrawWorld();
    }
    sliderFills.clear();
    std::vector<const GameObject*> layers;
    bool reached = cover == nullptr;
    for (const GameObject* root : runtime.scene.roots())
        if (root->layer == Layer::UI && root->activeSelf())
            for (const GameObject* child : root->children()) {
                reached = reached || child == cover;
                if (reached) layers.push_back(child);
            }
    const std::vector<float> dims = PlanShades(layers);
    for (size_t i = 0; i < layers.size(); ++i) DrawUi(*layers[i], {runtime.layout.Whole(), {}, dims[i]});
    const bool drawn = list.Flush(canvas, {0, 0, runtime.screenWidth(), runtime.screenHeight()}, invalid);
    invalid = false;
    canvas.EndFrame();
    return drawn;
}

// The cover of a black shade over the whole screen, as each open window lays one; 0 for anything else.
float SceneWalk::ShadeCover(const GameObject& layer) {
    const auto* image = layer.GetComponent<Image>();
    const bool whole = layer.activeSelf() && layer.size.x <= 0 && layer.size.y <= 0 && layer.localPosition == Vec3{} &&
                       layer.localScale == Vec3{1, 1, 1} && layer.localRotation == 0 && !layer.GetComponent<Button>();
    if (!whole || !image || !image->enabled || !image->sprite || image->type != Image::Type::Simple) return 0;
    const std::optional<Color> plain = canvas.Plain(*image->sprite);
    if (!plain || plain->a < 1) return 0;
    const Color c = Times(image->color, *plain);
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a < 1 ? c.a : 0;
}

// Each blended layer over the whole screen costs as much as the rest of the frame, so stacked windows draw one
// shade, where the lowest lies, at their combined cover; what lies between the shades is darkened by the shades
// above it instead: black over black composes exactly so. Returns how much each layer is darkened.
std::vector<float> SceneWalk::PlanShades(const std::vector<const GameObject*>& layers) {
    shades.clear();
    std::vector<float> dims(layers.size(), 1);
    float through = 1;  // the light that passes the shades above
    size_t lowest = layers.size();
    for (size_t i = layers.size(); i-- > 0;) {
        dims[i] = through;
        if (const float cover = ShadeCover(*layers[i]); cover > 0) {
            through *= 1 - cover;
            shades[layers[i]] = 0;
            lowest = i;
        }
    }
    if (lowest == layers.size()) return dims;
    shades[layers[lowest]] = 1 - through;
    // Drawing the shade darkens whatever lies under it.
    std::fill(dims.begin(), dims.begin() + static_cast<std::ptrdiff_t>(lowest), 1.0f);
    return dims;
}

// The front-most shown child of the canvas that stretches over all of it with an opaque picture.
const GameObject* SceneWalk::FrontCover() {
    const GameObject* cover = nullptr;
    for (const GameObject* root : runtime.scene.roots()) {
        if (root->layer != Layer::UI || !root->activeSelf()) continue;
        for (const GameObject* child : root->children()) {
            const auto* image = child->GetComponent<Image>();
            const bool covers = child->activeSelf() && child->size.x <= 0 && child->size.y <= 0 &&
                                child->localPosition == Vec3{} && child->localScale == Vec3{1, 1, 1} && image &&
                                image->enabled && image->sprite && image->type == Image::Type::Simple &&
                                image->color.a >= 1;
            if (covers && canvas.Opaque(*image->sprite)) cover = child;
        }
    }
    return cover;
}

void SceneWalk::DrawBackdrop() {
    const Camera* camera = runtime.mainCamera;
    const Color bg = camera ? camera->background : Color{0, 0, 0, 1};
    list.Clear({bg.r, bg.g, bg.b, 1});
    if (!camera || !camera->backdrop) return;
    // Cover the whole screen, keeping the picture's proportions and its centre.
    const auto sw = static_cast<float>(runtime.screenWidth()), sh = static_cast<float>(runtime.screenHeight());
    const Sprite& picture = *camera->backdrop;
    const float scale = std::max(sw / static_cast<float>(picture.width), sh / static_cast<float>(picture.height));
    const float w = static_cast<float>(picture.width) * scale, h = static_cast<float>(picture.height) * scale;
    const PreparedPicture t = canvas.Picture(picture, w, h);
    if (!t.id) return;
    Copy(t, {1, 1, 1, 1}, std::nullopt, {(sw - w) / 2, (sh - h) / 2, w, h}, {});
}

void SceneWalk::DrawWorld() {
    CollectWorld(runtime.scene, world);
    const float pixelsPerUnit = WorldPixelsPerUnit(runtime);
    for (const WorldItem& item : world) {
        if (const auto* s = dynamic_cast<const SpriteRenderer*>(item.what)) DrawSprite(*s, pixelsPerUnit);
        if (const auto* t = dynamic_cast<const Text*>(item.what)) DrawWorldText(*t, pixelsPerUnit);
        if (const auto* p = dynamic_cast<const ParticleSystem*>(item.what)) DrawParticles(*p, pixelsPerUnit);
    }
}

void SceneWalk::DrawSprite(const SpriteRenderer& sprite, float pixelsPerUnit) {
    const auto placed = PlaceSprite(runtime, sprite, pixelsPerUnit);
    if (!placed) return;
    const PreparedPicture t = canvas.Picture(*sprite.sprite, placed->box.w, placed->box.h);
    if (!t.id) return;
    Copy(t, sprite.color, std::nullopt, placed->box,
         {sprite.gameObject().worldRotation(), std::nullopt, placed->flipX, placed->flipY});
}

void SceneWalk::DrawWorldText(const Text& text, float pixelsPerUnit) {
    const GameObject& o = text.gameObject();
    const float pixels = text.fontSize * std::abs(o.lossyScale().y) * pixelsPerUnit;
    if (pixels < 4) return;
    const int drawn = TextPictureSize(pixels);
    const PreparedPicture t =
        canvas.Label(text.text, StyleOf(text, {text.color.r, text.color.g, text.color.b, 1}, drawn));
    if (!t.id) return;
    const Vec2 at = runtime.WorldToScreen(o.position());
    const float shrink = pixels / static_cast<float>(drawn);
    const float w = static_cast<float>(t.width) * shrink, h = static_cast<float>(t.height) * shrink;
    const float left = text.align == Text::Align::Left    ? at.x
                       : text.align == Text::Align::Right ? at.x - w
                                                          : at.x - w / 2;
    Copy(t, {1, 1, 1, text.color.a}, std::nullopt, {left, at.y - h / 2, w, h}, {});
}

void SceneWalk::DrawParticles(const ParticleSystem& particles, float pixelsPerUnit) {
    if (!particles.sprite) return;
    const Vec3 origin = particles.gameObject().position();
    for (const auto& p : particles.live()) {
        const float age = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // Each particle shrinks a little and fades out over its life.
        const float side = p.size * (1 - 0.35f * age) * pixelsPerUnit;
        if (side < 0.5f) continue;
        const PreparedPicture t = canvas.Picture(*particles.sprite, side, side);
        if (!t.id) return;
        const Vec2 at = runtime.WorldToScreen(origin + p.offset);
        Color c = particles.startColor;
        c.a *= 1 - age * age;
        Copy(t, c, std::nullopt, {at.x - side / 2, at.y - side / 2, side, side},
             {p.rotation, std::nullopt, false, false});
    }
}

void SceneWalk::DrawUi(const GameObject& o, const UiFrame& parent) {
    if (!o.activeSelf() || o.layer != Layer::UI) return;
    UiFrame f{UiLayout::Place(o, parent.place), parent.tint, parent.dim};
    ApplyButtonLook(o, f.place, f.tint);
    if (const auto* slider = o.GetComponent<Slider>(); slider && slider->fill)
        sliderFills[slider->fill] = slider->value;

    const Rect screen = runtime.layout.ToScreen(f.place.Shown());
    const float canvasToPixels = runtime.layout.scaleFactor() * std::abs(f.place.k.y);
    const Color paint = Times(f.tint, {f.dim, f.dim, f.dim, 1});
    if (const auto shade = shades.find(&o); shade != shades.end()) {
        if (shade->second > 0) list.Fill(screen, {0, 0, 0, shade->second}, 0);
    } else if (const auto* image = o.GetComponent<Image>(); image && image->enabled) {
        const auto fill = sliderFills.find(&o);
        const bool filled = image->type == Image::Type::Filled;
        const float amount = filled && fill != sliderFills.end() ? fill->second : image->fillAmount;
        if (image->type == Image::Type::Sliced && image->sprite)
            DrawSliced(*image, screen, paint, canvasToPixels, f.place.rotation);
        else
            DrawImage(*image, screen, paint, filled ? amount : 1, f.place.rotation);
    }
    if (const auto* text = o.GetComponent<Text>(); text && text->enabled && !text->text.empty())
        DrawText(*text, screen, f.tint, f.dim, canvasToPixels, f.place.rotation);
    for (const GameObject* child : o.children()) DrawUi(*child, f);
}

void SceneWalk::DrawImage(const Image& image, const Rect& screen, Color tint, float fill, float rotation) {
    const Color c = Times(image.color, tint);
    if (c.a <= 0 || screen.w <= 0 || screen.h <= 0) return;
    if (!image.sprite) {
        list.Fill(screen, c, rotation);
        return;
    }
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0) return;
    // A picture of one colour is a box of that colour, and filling is much cheaper than stretching a picture.
    if (const std::optional<Color> plain = canvas.Plain(*image.sprite); plain && fill >= 1 && rotation == 0) {
        list.Fill(screen, Times(*plain, c), 0);
        return;
    }
    const PreparedPicture t = canvas.Picture(*image.sprite, screen.w, screen.h);
    if (!t.id) return;
    // A filled picture shows its left part, cut where the amount ends.
    const PixelBox part{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(t.width) * fill))), t.height};
    const Rect dst{screen.x, screen.y, screen.w * fill, screen.h};
    Copy(t, c, part, dst, TurnAbout(rotation, screen.Center(), dst));
}

void SceneWalk::DrawSliced(const Image& image, const Rect& screen, Color tint, float canvasToPixels, float rotation) {
    const Color c = Times(image.color, tint);
    if (c.a <= 0 || screen.w <= 0 || screen.h <= 0) return;
    const Sprite& sprite = *image.sprite;
    // The border keeps its size in canvas units: a picture pixel is one canvas unit.
    const float border = std::min({image.sliceBorder * canvasToPixels, screen.w / 2, screen.h / 2});
    const float shrink = image.sliceBorder > 0 ? border / image.sliceBorder : 1;
    const PreparedPicture t =
        canvas.Picture(sprite, static_cast<float>(sprite.width) * shrink, static_cast<float>(sprite.height) * shrink);
    if (!t.id) return;
    // Slice edges on whole pixels, in the picture and on screen, so neighbouring slices share each edge exactly:
    // edges cut at fractions leave uncovered pixel lines between slices that show as dark seams.
    const int texelBorder = std::min(static_cast<int>(std::lround(image.sliceBorder * static_cast<float>(t.width) /
                                                                  static_cast<float>(sprite.width))),
                                     std::min(t.width, t.height) / 2);
    const SliceEdges across = SliceEdgesOf(screen.x, screen.w, border, t.width, texelBorder);
    const SliceEdges down = SliceEdgesOf(screen.y, screen.h, border, t.height, texelBorder);
    if (ColorByte(c.a) == 255 && rotation == 0) {
        const auto [left, right] = SolidSpan(across, SolidMargin(t));
        const auto [top, bottom] = SolidSpan(down, SolidMargin(t));
        if (right > left && bottom > top) list.Cover({left, top, right - left, bottom - top});
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const PixelBox part{across.texel[col], down.texel[row], across.texel[col + 1] - across.texel[col],
                                down.texel[row + 1] - down.texel[row]};
            const Rect dst{static_cast<float>(across.pixel[col]), static_cast<float>(down.pixel[row]),
                           static_cast<float>(across.pixel[col + 1] - across.pixel[col]),
                           static_cast<float>(down.pixel[row + 1] - down.pixel[row])};
            if (part.w > 0 && part.h > 0 && dst.w > 0 && dst.h > 0)
                Copy(t, c, part, dst, TurnAbout(rotation, screen.Center(), dst));
        }
}

void SceneWalk::DrawText(const Text& text, const Rect& screen, Color tint, float dim, float canvasToPixels,
                         float rotation) {
    const Color c = Times(text.color, tint);
    const float pixels = text.fontSize * canvasToPixels;
    if (c.a <= 0 || pixels < 4) return;
    const int drawn = TextPictureSize(pixels);
    const float grow = static_cast<float>(drawn) / pixels;
    TextStyle style = StyleOf(text, {c.r, c.g, c.b, 1}, drawn);
    style.boxWidth = static_cast<int>(screen.w * grow);
    style.boxHeight = static_cast<int>(screen.h * grow);
    style.minimumPixels =
        static_cast<int>(static_cast<float>(LegiblePixels(runtime.screenWidth(), runtime.screenHeight())) * grow);
    const PreparedPicture t = canvas.Label(text.text, style);
    if (!t.id) return;
    shownPixels[&text] = static_cast<float>(t.pixels) / grow;
    const float w = static_cast<float>(t.width) / grow, h = static_cast<float>(t.height) / grow;
    const float left = text.align == Text::Align::Left    ? screen.x
                       : text.align == Text::Align::Right ? screen.x + screen.w - w
                                                          : screen.x + (screen.w - w) / 2;
    const Rect dst{left, screen.y + (screen.h - h) / 2, w, h};
    // A shade's darkening tints the drawn text, so the text keeps its picture while a shade fades.
    Copy(t, {dim, dim, dim, c.a}, std::nullopt, dst, TurnAbout(rotation, screen.Center(), dst));
}

}  // namespace Engine
