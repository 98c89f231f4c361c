/*
 * Registers the recipes from which board objects are made by name: pillow cells, jewels, gift
 * boxes, the rising coin text and the particle bursts. A recipe is a function that takes a scene,
 * builds one complete object in it and returns its root, with component pointers already set to
 * the object's own parts. The bursts share one recipe maker, Effect, and differ only in the Burst
 * values given to it. BuildMainScene runs this before its other builders, so these names are known
 * to whatever they set up.
 */
#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/ParticleAutoDestruction.h"
#include "board/PieceKind.h"
#include "board/Pillow.h"
#include "economy/CoinsAniManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

namespace {

// At rest a jewel is 1.9 * 0.7 = 1.33 units across, narrower than the 1.62 by 1.5 pillow picture
// at scale 1.
constexpr Engine::Vec2 kJewelSize{1.9f, 1.9f};  // world units at scale 1; jewels rest at 0.7

Engine::GameObject& PillowCell(Engine::Scene& scene) {
    Engine::GameObject& slot = scene.Create("Pillow");
    auto& picture = slot.AddComponent<Engine::SpriteRenderer>();
    picture.size = {1.62f, 1.5f};
    auto& pillow = slot.AddComponent<Pillow>();
    pillow.pillowImg = &picture;
    pillow.normal = Picture("pillow_normal");
    pillow.canmerge = Picture("pillow_canmerge");
    // The cell starts with the normal picture; both pictures are loaded once here, so Pillow can
    // swap them without a lookup.
    picture.sprite = pillow.normal;
    return slot;
}

Engine::GameObject& JewelObj(Engine::Scene& scene) {
    Engine::GameObject& piece = scene.Create("Jewel");
    SetKind(piece, PieceKind::Jewel);
    auto& picture = piece.AddComponent<Engine::SpriteRenderer>();
    picture.size = kJewelSize;
    // The touch area equals the unscaled picture, so kJewelSize changes what is seen and what can
    // be grabbed together.
    piece.AddComponent<Engine::Collider2D>().size = kJewelSize;
    auto& jewel = piece.AddComponent<Jewel>();
    jewel.jewelImg = &picture;
    // The two cells are children of the piece and sort one step above kDragOrder, so they draw
    // over anything placed at that order. The jewel's own picture is a separate renderer on the
    // root.
    jewel.jewelCell01 = &WorldSprite("jewelCell01", &piece, "", kJewelSize, Jewel::kDragOrder + 1);
    jewel.jewelCell02 = &WorldSprite("jewelCell02", &piece, "", kJewelSize, Jewel::kDragOrder + 1);
    return piece;
}

Engine::GameObject& BoxObj(Engine::Scene& scene) {
    Engine::GameObject& piece = scene.Create("GiftBox");
    SetKind(piece, PieceKind::Box);
    piece.AddComponent<Engine::Collider2D>().size = {1.5f, 1.5f};
    auto& box = piece.AddComponent<GiftBox>();
    // The picture sits on a child while the collider stays on the root, so moving or scaling the
    // picture leaves the touch area as it is.
    box.spriteRenderer = WorldSprite("Picture", &piece, "", {1.5f, 1.5f}, 0).GetComponent<Engine::SpriteRenderer>();
    // Loads box_0 to box_4, with the tier as the index. The box array must hold at least five
    // entries, and a new tier needs its picture here and its burst in BuildTemplates.
    for (int tier = 0; tier < 5; ++tier) box.box[static_cast<size_t>(tier)] = Picture("box_" + std::to_string(tier));
    return piece;
}

Engine::GameObject& AddCoinAni(Engine::Scene& scene) {
    Engine::GameObject& root = scene.Create("AddCoinAni");
    SetKind(root, PieceKind::CoinText);
    // The text is sized and rises in its own units, a hundredth of a board unit each.
    Engine::GameObject& units = scene.Create("Units", &root);
    // With this scale the font size of 34 below comes out at 34 * 0.01 = 0.34 board units. Text
    // added outside this object would be a hundred times larger.
    units.localScale = {0.01f, 0.01f, 1};
    Engine::GameObject& anime = scene.Create("AnimeObj", &units);
    auto& text = anime.AddComponent<Engine::Text>();
    text.fontSize = 34;
    text.bold = true;
    text.color = {1.0f, 0.86f, 0.25f, 1};
    text.outline = {0.35f, 0.16f, 0.0f, 1};
    text.sortingOrder = 120;
    auto& manager = root.AddComponent<CoinsAniManager>();
    manager.CoinsText = &text;
    manager.AnimeObj = &anime;
    return root;
}

struct Burst {
    std::string name;
    std::string sprite;
    Engine::Color color;
    int count;
    float speed, size;
};

// Turns a set of burst values into a recipe. The lambda captures the Burst by copy because it runs
// later, when the temporary passed in BuildTemplates is long gone; a reference capture would
// dangle.
Engine::Resources::Template Effect(const Burst& b) {
    return [b](Engine::Scene& scene) -> Engine::GameObject& {
        Engine::GameObject& root = scene.Create(b.name);
        SetKind(root, PieceKind::Effect);
        auto& ps = root.AddComponent<Engine::ParticleSystem>();
        ps.sprite = Picture(b.sprite);
        ps.startColor = b.color;
        ps.burstCount = b.count;
        ps.speed = b.speed;
        ps.startSize = b.size;
        ps.duration = 0.5f;
        ps.lifetime = 0.7f;
        // A second system adds a flash under the burst: one particle that stays in place, six
        // times the burst's particle size. For CoinPS that is 0.35 * 6 = 2.1. It takes the burst's
        // colour but fixes alpha at 0.7, and ends sooner than the sparks, whose lifetime is 0.7.
        Engine::GameObject& glow = scene.Create("Glow", &root);
        auto& flash = glow.AddComponent<Engine::ParticleSystem>();
        flash.sprite = Picture("particle_glow");
        flash.startColor = {b.color.r, b.color.g, b.color.b, 0.7f};
        flash.burstCount = 1;
        flash.speed = 0;
        flash.startSize = b.size * 6;
        flash.duration = 0.3f;
        flash.lifetime = 0.35f;
        root.AddComponent<ParticleAutoDestruction>();
        return root;
    };
}

}  // namespace

void BuildTemplates() {
    auto& res = Rt().resources;
    res.RegisterTemplate("PillowCell", PillowCell);
    res.RegisterTemplate("JewelObj", JewelObj);
    res.RegisterTemplate("BoxObj", BoxObj);
    res.RegisterTemplate("AddCoinAni", AddCoinAni);
    res.RegisterTemplate("CoinPS", Effect({"CoinPS", "particle_coin", {1, 0.85f, 0.3f, 1}, 14, 3.5f, 0.35f}));
    // Gold stars thrown about a jewel a merge has made, wider than the merge's own sparks.
    res.RegisterTemplate("MergePS", Effect({"MergePS", "particle_star", {1, 0.87f, 0.36f, 1}, 12, 2.4f, 0.28f}));
    res.RegisterTemplate("TicketPS", Effect({"TicketPS", "particle_ruby", {1, 0.3f, 0.45f, 1}, 14, 3.5f, 0.35f}));
    // Indexed by tier, so the loop below must not run past the number of colours listed.
    const Engine::Color tiers[] = {{0.85f, 0.6f, 0.35f, 1},
                                   {0.8f, 0.85f, 0.95f, 1},
                                   {1, 0.85f, 0.3f, 1},
                                   {0.35f, 1, 0.6f, 1},
                                   {0.75f, 0.55f, 1, 1}};
    for (int tier = 0; tier < 5; ++tier) {
        // The same string serves as the template's name and the object's name, running from BoxPS0
        // and JewelPS0 to BoxPS4 and JewelPS4.
        const std::string box = "BoxPS" + std::to_string(tier), jewel = "JewelPS" + std::to_string(tier);
        // Higher boxes burst harder: tier 0 throws 16 stars at speed 3.0, tier 4 throws 16 + 4 * 4
        // = 32 at 3.0 + 0.4 * 4 = 4.6.
        res.RegisterTemplate(box, Effect({box, "particle_star", tiers[tier], 16 + 4 * tier,
                                          3.0f + 0.4f * static_cast<float>(tier), 0.3f}));
        // The jewel bursts look the same in every tier and differ only in name; the tier colours
        // go to the boxes alone.
        res.RegisterTemplate(jewel, Effect({jewel, "particle_spark", {1, 1, 1, 1}, 22, 4.0f, 0.3f}));
    }
}

}  // namespace Quillon::Lustra::SceneParts
