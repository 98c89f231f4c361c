// The main screen, the shop and the settings at every screen shape a phone, a tablet or a desktop window has,
// drawn by the SDL backend offscreen and held to rules read off the pixels: what the board draws stays inside
// the screen and the board's band, no two floating amounts overlap, every text stays inside its panel and no
// character of a text lacks a face to draw it; on the smallest phone (360 x 640) no text is drawn with capitals
// under 9 pixels, and the missions' rows hold in every language.
// Each frame is also written to screen-matrix/ in the build folder, to be judged side by side.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardFraming.h"
#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "board/SellConfirm.h"
#include "economy/BounsManager.h"
#include "economy/CoinsAniManager.h"
#include "economy/JewelCollection.h"
#include "economy/LevelUpBonus.h"
#include "economy/Lustra.h"
#include "economy/OfflineEarning.h"
#include "localization/Language.h"
#include "platform/sdl/OffscreenView.h"
#include "progression/MissionData.h"
#include "progression/MissionItem.h"
#include "progression/MissionManager.h"
#include "progression/MissionRewardAnime.h"
#include "progression/TreasureManager.h"
#include "services/DailyRewardManager.h"
#include "services/RateUsManger.h"
#include "services/TransManager.h"
#include "test_economy_harness.h"

namespace {

using Engine::Sdl::Pixels;

struct Shape {
    const char* name;
    int width, height;
    Engine::SafeArea insets{};  // a camera cut-out, rounded corners, a home bar
};

// Phones at 9:16, 9:19.5, 9:20 and 9:21, a tall phone with a cut-out and rounded corners, a tablet at 3:4, a
// landscape window at 16:9 and a wide monitor at 21:9.
const Shape kShapes[] = {{"9x16", 540, 960},
                         {"9x19_5", 540, 1170},
                         {"9x20", 540, 1200},
                         {"9x21", 540, 1260},
                         {"9x20_cutout", 1440, 3200, {150, 40, 100, 40}},
                         {"3x4", 768, 1024},
                         {"16x9", 1280, 720},
                         {"21x9", 2560, 1080}};
const int kSlotCounts[] = {4, 13, 20};

// A box of screen pixels, x and y from the top left, both ends included; empty while left > right.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return left > right; }
    void Add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    bool Inside(const Box& outer, int slack) const {
        return empty() || (left >= outer.left - slack && right <= outer.right + slack && top >= outer.top - slack &&
                           bottom <= outer.bottom + slack);
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << "," << b.top << " – " << b.right << "," << b.bottom << "]";
}

bool Differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) return true;
    return false;
}

// The pixels that differ between two frames of the same size.
std::vector<bool> Changed(const Pixels& a, const Pixels& b) {
    std::vector<bool> mask(a.argb.size());
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = Differs(a.argb[i], b.argb[i]);
    return mask;
}

Box BoxOf(const std::vector<bool>& mask, int width) {
    Box box;
    for (size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) box.Add(static_cast<int>(i) % width, static_cast<int>(i) / width);
    return box;
}

// Makes graphics invisible for as long as it lives, by their colour's alpha (no object changes state).
class Hidden {
public:
    void Add(Engine::Graphic& g) {
        kept.push_back({&g, g.color.a});
        g.color.a = 0;
    }
    void AddOwn(Engine::GameObject& object) {
        for (const auto& c : object.allComponents())
            if (auto* g = dynamic_cast<Engine::Graphic*>(c.get())) Add(*g);
    }
    void AddTree(Engine::GameObject& root) {
        AddOwn(root);
        for (auto* child : root.children()) AddTree(*child);
    }
    ~Hidden() {
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) it->first->color.a = it->second;
    }

private:
    std::vector<std::pair<Engine::Graphic*, float>> kept;
};

void ForEachText(Engine::GameObject& root, const std::function<void(Engine::Text&)>& call) {
    if (!root.activeSelf()) return;
    if (auto* t = root.GetComponent<Engine::Text>(); t && !t->text.empty() && t->color.a > 0) call(*t);
    for (auto* child : root.children()) ForEachText(*child, call);
}

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// A whole game drawn offscreen at one screen shape, its board grown to a number of slots and filled.
class DrawnGame : public LustraTest::Economy {
protected:
    void SetUp() override {}
    void Open(const Shape& shape, int slots, const std::string& caseName) {
        name = caseName;
        Quillon::Lustra::HeadlessGame::Options options;
        options.dataDir = dir->str();
        options.clock = LustraTest::kClock;
        options.assetDir = LUSTRA_ASSET_DIR;
        options.screenWidth = shape.width;
        options.screenHeight = shape.height;
        options.safeArea = shape.insets;
        game = std::make_unique<Quillon::Lustra::HeadlessGame>(options);
        game->ads().AnswerConsent(true);  // the first start's consent form
        Advance(0.5);
        Quillon::Lustra::RateUsManger::instance->num = 1;  // the automatic rate offer was made long ago
        view = std::make_unique<Engine::Sdl::OffscreenView>(rt());
        ASSERT_TRUE(view->isOpen());
        GrowTo(slots);
        // Jewels from the cheapest to the dearest, one slot left empty for drops.
        for (int i = 0; i + 1 < slots; ++i) Place(1 + (i * 49) / std::max(1, slots - 2), i);
        Advance(2.5);  // slots placed, purchase and merge effects over
    }

    Pixels Capture() { return view->Capture(); }
    void Save(const std::string& what) {
        const auto folder = std::filesystem::current_path() / "screen-matrix";
        std::filesystem::create_directories(folder);
        view->SavePng((folder / (name + "_" + what + ".png")).string());
    }
    Box ScreenBox(const Engine::GameObject& ui) {
        const Engine::Rect r = rt().layout.ToScreen(rt().layout.RectOf(ui));
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.w) - 1,
                static_cast<int>(r.y + r.h) - 1};
    }
    Box WholeScreen() { return {0, 0, rt().screenWidth() - 1, rt().screenHeight() - 1}; }

    // The band the board owns: under the top counters, beside or over the console.
    Box Band() {
        const auto& framing = *rt().mainCamera->gameObject().GetComponent<Quillon::Lustra::BoardFraming>();
        const Engine::Rect r = framing.Band();
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.w) - 1,
                static_cast<int>(r.y + r.h) - 1};
    }

    // The ink of each text under `root`: the pixels that change when that text alone is hidden.
    std::vector<std::pair<Engine::Text*, Box>> TextInk(Engine::GameObject& root) {
        std::vector<Engine::Text*> texts;
        ForEachText(root, [&](Engine::Text& t) { texts.push_back(&t); });
        const Pixels all = Capture();
        std::vector<std::pair<Engine::Text*, Box>> ink;
        for (auto* t : texts) {
            Hidden hidden;
            hidden.Add(*t);
            ink.push_back({t, BoxOf(Changed(all, Capture()), all.width)});
        }
        return ink;
    }

    // The characters of a text that no face has: each would be drawn as an empty box.
    std::u32string Uncovered(const Engine::Text& text) {
        return view->sceneRenderer()->textures().painter().Uncovered(text.text, text.bold);
    }

    // The height of a capital letter drawn at the size a text was shown at in the last frame.
    int CapHeight(const Engine::Text& text) {
        const float shown = view->sceneRenderer()->walker().ShownPixels(text);
        Engine::TextStyle style;
        style.pixels = static_cast<int>(std::lround(shown));
        style.bold = text.bold;
        SDL_Surface* picture = view->sceneRenderer()->textures().painter().Render("H", style);
        if (!picture) return 0;
        int top = picture->h, bottom = -1;
        const auto* argb = static_cast<const uint32_t*>(picture->pixels);
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                if ((argb[y * (picture->pitch / 4) + x] >> 24) > 128)
                    top = std::min(top, y), bottom = std::max(bottom, y);
        SDL_FreeSurface(picture);
        return bottom - top + 1;
    }
    // Texts drawn on the smallest phone keep capitals of 9 pixels at least.
    static constexpr int kLeastCapHeight = 9;
    bool SmallestPhone() { return rt().screenWidth() == 360 && rt().screenHeight() == 640; }

    std::unique_ptr<Engine::Sdl::OffscreenView> view;
    std::string name;
};

// The nearest ancestor drawn as a sliced picture (a panel, a row, a button, a counter): the text's own panel.
const Engine::GameObject* PanelOf(const Engine::Text& text) {
    for (const Engine::GameObject* o = text.gameObject().parent(); o; o = o->parent())
        if (const auto* image = o->GetComponent<Engine::Image>(); image && image->type == Engine::Image::Type::Sliced)
            return o;
    return nullptr;
}

class ScreenMatrix : public DrawnGame, public ::testing::WithParamInterface<std::tuple<Shape, int>> {
protected:
    void SetUp() override {
        const auto& [shape, slots] = GetParam();
        Open(shape, slots, std::string(shape.name) + "_" + std::to_string(slots));
        // The shop sells the first four levels: where the console has room, the best buy stands beside the buy row.
        data().lastUnlock = 6;
        ui().BtnCtrl();
        Advance(0.2);
    }
};

TEST_P(ScreenMatrix, TheBoardDrawsInsideTheScreenAndItsBand) {
    Save("main");
    const Pixels all = Capture();
    Pixels bare;
    {
        Hidden hidden;
        hidden.AddTree(*board().pillowHolder);
        bare = Capture();
    }
    const Box drawn = BoxOf(Changed(all, bare), all.width);
    // A board cut by the screen's edge draws up to the edge: it must keep off it.
    EXPECT_TRUE(drawn.Inside(WholeScreen(), -2)) << "the board reaches " << drawn;
    EXPECT_TRUE(drawn.Inside(Band(), 0)) << "the board at " << drawn << " leaves its band " << Band();
    Box first;
    for (size_t i = 0; i < board().pillowsList.size(); ++i) {
        // Each slot is seen whole: as large as every other slot, so not cut by an edge or covered by the console.
        Hidden hidden;
        hidden.AddOwn(Slot(static_cast<int>(i)).gameObject());
        const Box slot = BoxOf(Changed(all, Capture()), all.width);
        ASSERT_FALSE(slot.empty()) << "slot " << i << " is not seen";
        if (i == 0) first = slot;
        // Within a few pixels: where the backdrop's pattern matches the slot's edge, no change is seen.
        const int slack = 2 + (first.right - first.left) / 16;
        EXPECT_NEAR(slot.right - slot.left, first.right - first.left, slack) << "slot " << i << " at " << slot;
        EXPECT_NEAR(slot.bottom - slot.top, first.bottom - first.top, slack) << "slot " << i << " at " << slot;
    }
}

TEST_P(ScreenMatrix, FloatingAmountsStayInTheBandAndApart) {
    auto& home = *Quillon::Lustra::HomeController::instance;
    std::vector<Engine::Text*> before;
    ForEachText(home.gameObject(), [&](Engine::Text& t) { before.push_back(&t); });
    for (int i = 0; i < static_cast<int>(board().pillowsList.size()); ++i)
        if (JewelOn(i))
            Quillon::Lustra::BoardObjectManager::instance->PlayAddCoinsAni(Slot(i).gameObject().position(),
                                                                           987654321.0);
    std::vector<Engine::Text*> amounts;
    ForEachText(home.gameObject(), [&](Engine::Text& t) {
        if (std::find(before.begin(), before.end(), &t) == before.end()) amounts.push_back(&t);
    });
    ASSERT_EQ(static_cast<int>(amounts.size()), static_cast<int>(board().pillowsList.size()) - 1);
    Advance(0.1);  // the amounts at their largest
    Save("amounts");

    Hidden others;  // every floating amount, also those the pulses raised meanwhile
    ForEachText(home.gameObject(), [&](Engine::Text& t) { others.Add(t); });
    const Pixels none = Capture();
    std::vector<std::vector<bool>> ink;
    const Box band = Band();
    for (auto* amount : amounts) {
        const float alpha = amount->color.a;
        amount->color.a = 1;
        ink.push_back(Changed(none, Capture()));
        amount->color.a = alpha;
        const Box box = BoxOf(ink.back(), none.width);
        EXPECT_FALSE(box.empty()) << "\"" << amount->text << "\" is not seen";
        EXPECT_TRUE(box.Inside(band, 0)) << "\"" << amount->text << "\" at " << box << ", the band " << band;
    }
    for (size_t a = 0; a < ink.size(); ++a)
        for (size_t b = a + 1; b < ink.size(); ++b) {
            size_t shared = 0;
            for (size_t p = 0; p < ink[a].size(); ++p) shared += ink[a][p] && ink[b][p];
            EXPECT_EQ(shared, 0u) << "amounts " << a << " and " << b << " overlap";
        }
}

TEST_P(ScreenMatrix, MainScreenTextsStayInsideTheScreenAndTheirPanels) {
    for (const auto& [text, ink] : TextInk(*rt().canvas)) {
        EXPECT_TRUE(ink.Inside(WholeScreen(), -1)) << "\"" << text->text << "\" at " << ink;
        EXPECT_TRUE(Uncovered(*text).empty()) << "\"" << text->text << "\" would draw empty boxes";
        if (const auto* own = PanelOf(*text)) {
            EXPECT_TRUE(ink.Inside(ScreenBox(*own), 2))
                << "\"" << text->text << "\" at " << ink << " leaves " << own->name << " " << ScreenBox(*own);
        }
    }
}

struct WindowCase {
    const char* name;
    const char* owner;                 // the window's class
    std::vector<const char*> presses;  // the buttons that lead to it, in order
    int reached = 1;                   // the jewel level the run has reached: the long game's windows wait for one
    void (*open)() = nullptr;          // for a window the game opens by itself
};

const WindowCase kWindows[] = {
    {"Shop", "JewelShop", {"MainUIManager.ShowJewelShop"}},
    {"Settings", "SettingManager", {"SettingManager.UIShow"}},
    {"Picker", "TransManager", {"SettingManager.UIShow", "SettingManager.OpenTrans"}},
    {"Speed", "SpeedX2Dialog", {"MainUIManager.ShowSpeedX2"}},
    {"Stats", "CauseInfo", {"MainUIManager.ShowCauseInfo"}},
    // Half the jewels found, each on a day, so every cell of the first page carries its three lines.
    {"Collection",
     "JewelCollection",
     {},
     24,
     [] {
         auto& data = *Quillon::Lustra::GameDataManager::instance;
         for (int i = 0; i < data.bestUnlock; ++i) data.foundDays.at(static_cast<size_t>(i)) = data.Today();
         Quillon::Lustra::JewelCollection::instance->UIShow();
     }},
    {"Treasures", "TreasureManager", {"MainUIManager.BtnShowTreasureUI"}, 24},
    {"TreasureList", "TreasureList", {"MainUIManager.BtnShowTreasureUI", "TreasureManager.BtnDisplay"}, 24},
    {"Exploit", "ExploitManager", {"MainUIManager.BtnShowTreasureUI", "TreasureManager.BtnExploit"}, 24},
    {"ExtraBox", "ExtraBoxManager", {"MainUIManager.ShowExtraBoxUI"}, 24},
    {"Offline", "OfflineEarning", {}, 1, [] { Quillon::Lustra::OfflineEarning::instance->ShowEarning(7200); }},
    {"Bonus", "BounsManager", {}, 1, [] { Quillon::Lustra::BounsManager::instance->UIShow(); }},
    {"Rate", "RateUsManger", {"SettingManager.UIShow", "SettingManager.OpenRate"}},
    {"Daily",
     "DailyRewardManager",
     {},
     1,
     [] {
         Quillon::Lustra::GameDataManager::instance->guide = 5;  // offered once the tutorial is over
         Quillon::Lustra::DailyRewardManager::instance->UIShow();
     }},
    {"LevelUp", "LevelUpBonus", {}, 1, [] { Quillon::Lustra::LevelUpBonus::instance->ShowLevelUpBonus(2); }},
    {"Missions", "MissionManager", {"MainUIManager.ShowMission"}},
    {"MissionReward", "MissionRewardAnime", {}, 1, [] { Quillon::Lustra::MissionRewardAnime::instance->UIShow(30); }},
    // The top level's jewel, with its best badge.
    {"NewJewel", "Lustra", {}, 49, [] { Quillon::Lustra::Lustra::instance->ShowLustra(48); }},
    // The question before one of the best jewels is sold: the top level's, which pays the most stones.
    {"SellConfirm",
     "SellConfirm",
     {},
     1,
     [] {
         auto& board = *Quillon::Lustra::PillowsManager::instance;
         Quillon::Lustra::BoardObjectManager::instance->SpawnAJewel(49, *board.pillowsList.back(), false);
         Quillon::Lustra::SellConfirm::instance->Ask(*board.pillowsList.back());
     }},
};
// The smallest phone, where texts are held to their least size, then the shapes of the screen matrix, and a
// full-HD phone, where the windows are drawn at the size they were laid out for.
const Shape kSmallestPhone{"360x640", 360, 640};
const Shape kWindowShapes[] = {kSmallestPhone, kShapes[0], kShapes[3], kShapes[6], {"1080x1920", 1080, 1920}};
const char* const kLanguages[] = {"English", "German", "Thai", "Arabic", "Japanese"};
// The tall phone with its insets, the tablet and the wide monitor, in the language of the longest texts.
const Shape kMoreWindowShapes[] = {kShapes[4], kShapes[5], kShapes[7]};
const char* const kMoreLanguages[] = {"German"};

// The windows a player meets first, also in Tamil, whose words run longest, on the smallest phone and a full-HD one.
const char* const kFirstWindows[] = {"Daily", "LevelUp", "Offline", "ExtraBox", "Missions"};
const Shape kPhones[] = {kSmallestPhone, {"1080x1920", 1080, 1920}};
const char* const kTamil[] = {"Tamil"};
std::vector<WindowCase> FirstWindows() {
    std::vector<WindowCase> first;
    for (const WindowCase& w : kWindows)
        if (std::find_if(std::begin(kFirstWindows), std::end(kFirstWindows), [&w](const char* name) {
                return std::string_view(name) == w.name;
            }) != std::end(kFirstWindows))
            first.push_back(w);
    return first;
}

void PrintTo(const WindowCase& w, std::ostream* out) { *out << w.name; }

class WindowMatrix : public DrawnGame,
                     public ::testing::WithParamInterface<std::tuple<Shape, WindowCase, const char*>> {
protected:
    void SetUp() override {
        const auto& [shape, window, language] = GetParam();
        Open(shape, 13, std::string(shape.name));
    }
};

TEST_P(WindowMatrix, EveryTextStaysInsideItsPanel) {
    const auto& [shape, window, language] = GetParam();
    Quillon::Lustra::TransManager::instance->Changelanguage(language);
    if (window.reached > 1) {
        data().lastUnlock = data().bestUnlock = window.reached;
        ui().BtnCtrl();
    }
    for (const char* press : window.presses) {
        Advance(1);
        ASSERT_TRUE(Press(press)) << press;
    }
    if (window.open) window.open();
    Advance(1.5);  // slid in
    Engine::GameObject* root = rt().scene.Find(std::string(window.owner) + "Window");
    ASSERT_TRUE(root && root->activeInHierarchy());
    Engine::GameObject* panel = root->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    Save(std::string(window.name) + "_" + language);
    // The window is its panel and the title ribbon that rises above it.
    Box panelBox = ScreenBox(*panel);
    const Box ribbon = ScreenBox(*panel->FindChild("Header"));
    panelBox.Add(ribbon.left, ribbon.top), panelBox.Add(ribbon.right, ribbon.bottom);
    // The window stands in the middle of the safe area, clear of the cut-out, the corners and the home bar.
    const Engine::SafeArea insets = rt().layout.safeArea();
    const Box safe{insets.left, insets.top, rt().screenWidth() - 1 - insets.right,
                   rt().screenHeight() - 1 - insets.bottom};
    EXPECT_TRUE(panelBox.Inside(safe, 0)) << "the window " << panelBox << " leaves the safe area " << safe;
    const Box body = ScreenBox(*panel);
    EXPECT_NEAR(body.left + body.right, safe.left + safe.right, 3) << body << " is not centred in " << safe;
    EXPECT_NEAR(body.top + body.bottom, safe.top + safe.bottom, 3) << body << " is not centred in " << safe;
    const auto inks = TextInk(*root);
    Capture();  // every text drawn again, at the size it is shown at
    for (const auto& [text, ink] : inks) {
        EXPECT_FALSE(ink.empty()) << "\"" << text->text << "\" is not seen";
        EXPECT_TRUE(Uncovered(*text).empty()) << "\"" << text->text << "\" would draw empty boxes";
        EXPECT_TRUE(ink.Inside(WholeScreen(), -1)) << "\"" << text->text << "\" at " << ink;
        EXPECT_TRUE(ink.Inside(panelBox, 2))
            << "\"" << text->text << "\" at " << ink << " leaves the window " << panelBox;
        if (const auto* own = PanelOf(*text); own && own != panel) {
            EXPECT_TRUE(ink.Inside(ScreenBox(*own), 2))
                << "\"" << text->text << "\" at " << ink << " leaves " << own->name << " " << ScreenBox(*own);
        }
        if (SmallestPhone() && text->gameObject().lossyScale().y > 0.99f) {
            EXPECT_GE(CapHeight(*text), kLeastCapHeight) << "\"" << text->text << "\" is drawn too small";
        }
    }
}

// The missions' rows on the smallest phone in every language, with a claim waiting, one in progress and one
// finished: each text stays inside its row and its button and keeps its least size.
class MissionRows : public DrawnGame, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { Open(kSmallestPhone, 4, kSmallestPhone.name); }
};

TEST_P(MissionRows, EveryRowHoldsItsTexts) {
    using Quillon::Lustra::MissionData;
    const auto language = static_cast<Quillon::Localization::Language>(GetParam());
    Quillon::Lustra::TransManager::instance->Changelanguage(Quillon::Localization::NameOf(language));
    for (int i = 0; i < MissionData::kMissions; ++i) {
        MissionData::SetBalance(i, i % 3 == 0 ? MissionData::Targets(i)[0] : MissionData::Targets(i)[0] / 2);
        if (i % 3 == 2) MissionData::SetLevel(i, MissionData::kFinishedLevel);  // finished rows
    }
    ASSERT_TRUE(Press("MainUIManager.ShowMission"));
    Advance(1.5);
    const std::string languageName = Quillon::Localization::NameOf(language);
    Save("Missions_" + languageName);
    auto& missions = *Quillon::Lustra::MissionManager::instance;
    const auto inks = TextInk(*missions.MissionListObj);
    Capture();  // every text drawn again, at the size it is shown at
    for (const auto& [text, ink] : inks) {
        const auto* own = PanelOf(*text);
        ASSERT_NE(own, nullptr) << text->text;
        EXPECT_FALSE(ink.empty()) << "\"" << text->text << "\" is not seen";
        EXPECT_TRUE(ink.Inside(ScreenBox(*own), 1))
            << "\"" << text->text << "\" at " << ink << " leaves " << own->name << " " << ScreenBox(*own);
        EXPECT_TRUE(Uncovered(*text).empty()) << "\"" << text->text << "\" would draw empty boxes";
        if (text->gameObject().lossyScale().y > 0.99f) {
            EXPECT_GE(CapHeight(*text), kLeastCapHeight) << "\"" << text->text << "\" is drawn too small";
        }
    }
    for (const auto* row : missions.MissionList) {
        // The mission's line keeps clear of the bar under it and of the reward beside it.
        const Box line = TextInk(row->missionLable->gameObject()).front().second;
        const Box bar = ScreenBox(row->missionSlider->gameObject());
        const Box reward = ScreenBox(*row->gemNumTxt->gameObject().parent()->parent());
        // Within a few pixels, for the tall marks of some scripts: a line too many overflows by a whole line.
        EXPECT_TRUE(line.Inside(ScreenBox(row->missionLable->gameObject()), 4))
            << "\"" << row->missionLable->text << "\" at " << line << " needs more lines than its place has";
        EXPECT_LT(line.bottom, bar.top) << row->missionLable->text;
        // The reward stands after the line in reading order: at its left in a language read from the right.
        if (Quillon::Localization::ReadsFromTheRight(language)) {
            EXPECT_GT(line.left, reward.right) << row->missionLable->text;
        } else {
            EXPECT_LT(line.right, reward.left) << row->missionLable->text;
        }
    }
}

// Late in the game a treasure costs hundreds of thousands of each stone: on the smallest phone the seven prices
// still stand apart in their row.
class TreasurePrices : public DrawnGame {
protected:
    void SetUp() override { Open(kSmallestPhone, 4, std::string(kSmallestPhone.name) + "_late"); }
};

TEST_F(TreasurePrices, LatePricesStandApart) {
    data().lastUnlock = data().bestUnlock = 30;
    data().TreasureBuffLevel = 16;
    ui().BtnCtrl();
    Advance(1);
    ASSERT_TRUE(Press("MainUIManager.BtnShowTreasureUI"));
    Advance(1.5);
    const auto& window = *Quillon::Lustra::TreasureManager::instance;
    ASSERT_GE(Quillon::Lustra::TreasureManager::Price(16)[0], 100000) << "the fixture wants six-digit prices";
    // Each price's ink, looked for only in the rows of the prices (the treasure's rays above them turn).
    int top = 1 << 30, bottom = -1;
    for (Engine::Text* price : window.stoneCostTxt) {
        const Box own = ScreenBox(price->gameObject());
        top = std::min(top, own.top), bottom = std::max(bottom, own.bottom);
    }
    const Pixels all = Capture();
    std::vector<std::pair<Engine::Text*, Box>> prices;
    for (Engine::Text* price : window.stoneCostTxt) {
        Hidden hidden;
        hidden.Add(*price);
        std::vector<bool> mask = Changed(all, Capture());
        for (size_t i = 0; i < mask.size(); ++i) {
            const int y = static_cast<int>(i) / all.width;
            if (y < top || y > bottom) mask[i] = false;
        }
        prices.push_back({price, BoxOf(mask, all.width)});
    }
    ASSERT_EQ(prices.size(), 7u);
    for (size_t a = 0; a < prices.size(); ++a)
        for (size_t b = a + 1; b < prices.size(); ++b) {
            const Box &one = prices[a].second, &two = prices[b].second;
            EXPECT_TRUE(one.right < two.left || two.right < one.left)
                << "\"" << prices[a].first->text << "\" at " << one << " runs into \"" << prices[b].first->text
                << "\" at " << two;
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, MissionRows, ::testing::Range(0, Quillon::Localization::kLanguageCount),
                         [](const auto& test) {
                             return Quillon::Localization::NameOf(
                                 static_cast<Quillon::Localization::Language>(test.param));
                         });

std::string WindowCaseName(const ::testing::TestParamInfo<WindowMatrix::ParamType>& test) {
    return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name + "_" +
           std::get<2>(test.param);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowMatrix,
                         ::testing::Combine(::testing::ValuesIn(kWindowShapes), ::testing::ValuesIn(kWindows),
                                            ::testing::ValuesIn(kLanguages)),
                         WindowCaseName);

INSTANTIATE_TEST_SUITE_P(MoreShapes, WindowMatrix,
                         ::testing::Combine(::testing::ValuesIn(kMoreWindowShapes), ::testing::ValuesIn(kWindows),
                                            ::testing::ValuesIn(kMoreLanguages)),
                         WindowCaseName);

INSTANTIATE_TEST_SUITE_P(Tamil, WindowMatrix,
                         ::testing::Combine(::testing::ValuesIn(kPhones), ::testing::ValuesIn(FirstWindows()),
                                            ::testing::ValuesIn(kTamil)),
                         WindowCaseName);

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenMatrix,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(kSlotCounts)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    std::to_string(std::get<1>(test.param)) + "slots";
                         });

}  // namespace
