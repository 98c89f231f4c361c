#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/Audio.h"
#include "platform/Graphics.h"

namespace Engine {

class Scene;

// The resource store: text tables, pictures, clips and object templates, all by name.
// Width, height and what the art step measured of the picture at `path`, from its PNG header; false when it is not
// a picture.
bool ReadPngHeader(const std::string& path, Sprite& sprite);

class Resources {
public:
    using Template = std::function<GameObject&(Scene&)>;

    void SetRoot(const std::string& directory) {
        root = directory;
        measures.clear();
        measuresRead = false;
    }
    const std::string& Root() const { return root; }

    // "tables/jewel.tsv" reads <root>/tables/jewel.tsv; none when absent.
    std::optional<std::string> LoadText(const std::string& name) const;
    bool HasText(const std::string& name) const;
    // A backend may bring some files while the game plays (the browser's later package): such a file is listed
    // from the start, its contents arrive later. `arriving` answers for a file's full path while it is on its way.
    void SetArriving(std::function<bool(const std::string& path)> onItsWay) { arriving = std::move(onItsWay); }
    bool Arriving(const std::string& name) const { return arriving && arriving(root + "/" + name); }
    // <root>/pictures/<name>.png; null (with one warning per name) when absent.
    SpriteRef LoadSprite(const std::string& name);
    std::string PicturePath(const std::string& name) const;
    // The art step's list of every picture's size and measures, one "name width height measures" a line.
    static constexpr const char* kMeasuresFile = "pictures/measures.txt";
    // <root>/sounds/<name>.wav, or .mp3 where a build packs a long track compressed; null when absent.
    ClipRef LoadClip(const std::string& name);
    std::string ClipPath(const std::string& name) const { return ClipFileIn(root, name); }
    static std::string ClipFileIn(const std::string& root, const std::string& name);

    void RegisterTemplate(const std::string& name, Template build);
    bool HasTemplate(const std::string& name) const { return templates.contains(name); }
    GameObject* BuildTemplate(const std::string& name, Scene& scene) const;

private:
    void ReadMeasures();

    std::string root = "assets";
    std::map<std::string, SpriteRef> sprites;
    std::map<std::string, Sprite> measures;
    bool measuresRead = false;
    std::map<std::string, ClipRef> clips;
    std::map<std::string, Template> templates;
    std::function<bool(const std::string&)> arriving;
};

}  // namespace Engine
