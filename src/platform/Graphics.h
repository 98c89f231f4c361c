#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace Engine {

// What the art step measured of a picture's pixels, so a renderer knows it without decoding the picture.
struct PictureCoverage {
    bool opaque = false;                 // every pixel fully opaque
    std::optional<std::uint32_t> plain;  // the one colour (0xAARRGGBB, straight) of a picture that is that all over
    int solidInset = -1;                 // every pixel at least this far in from the edges is opaque; -1: none known
    int halvings = 0;                    // copies halved as the renderer halves, once and more, saved beside it
                                         // (PictureHalving.h)
    int turns = 1;                       // equal turns in a full circle that take the picture onto itself
};

// A picture from the resource store, by name. The backend owns its pixels.
struct Sprite {
    std::string name;
    int width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};
    std::optional<PictureCoverage> coverage;  // none for a picture the art step did not measure
};
using SpriteRef = std::shared_ptr<const Sprite>;

class Graphic : public Component {
public:
    Color color;
};

// A picture drawn in the board world through the board camera, in drawing order.
class SpriteRenderer : public Graphic {
public:
    SpriteRef sprite;
    int sortingOrder = 0;
    Vec2 size{1, 1};  // world units at scale 1
};

// Interface picture on the canvas.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    SpriteRef sprite;
    Type type = Type::Simple;
    float fillAmount = 1;    // Filled: the visible part, left to right
    float sliceBorder = 32;  // Sliced: border in picture pixels kept unscaled
    bool raycastTarget = true;
};

// Interface text (or board text on the world layer); the backend shapes and renders it in the script's own font.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 40;
    Align align = Align::Center;
    bool bold = false;
    Color outline{0, 0, 0, 0};
    int sortingOrder = 0;  // on the board layer: drawn with the board's sprites, in world units
};

// Progress bar: `fill` is the object stretched by the value.
class Slider : public Component {
public:
    float value = 0;
    GameObject* fill = nullptr;
};

// A clickable interface element with one handler. `handler` names it as "Class.Method" for tools.
class Button : public Component {
public:
    bool interactable = true;
    std::string handler;
    std::function<void()> onClick;
    bool pressed = false;  // held down under the pointer (pressed look)
    void Click() const {
        if (onClick) onClick();
    }
};

// Collision area of a board piece: a box in world units at scale 1, centred on the object.
class Collider2D : public Component {
public:
    Vec2 size{1, 1};
};

// The orthographic board camera; orthographicSize is half the visible height in world units.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color background{0, 0, 0, 1};
    SpriteRef backdrop;  // drawn over the whole screen behind the board
};

// A burst of particles that ends by itself.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 offset, velocity;
        float age = 0, life = 1, size = 0.2f, spin = 0, rotation = 0;
    };
    // Settings
    SpriteRef sprite;
    Color startColor;
    int burstCount = 12;
    float duration = 0.6f;  // emission window
    float lifetime = 0.8f;  // of one particle
    float speed = 3;        // world units per second
    float startSize = 0.25f;
    float gravity = 0;
    int sortingOrder = 150;
    bool loop = false;

    void Play();
    void Stop();
    bool IsAlive() const { return playing || !particles.empty(); }
    bool isPlaying() const { return playing; }
    void Advance(double dt);
    const std::vector<Particle>& live() const { return particles; }

private:
    bool playing = false;
    double elapsed = 0;
    int emitted = 0;
    unsigned seed = 1;
    std::vector<Particle> particles;
};

// Interface scaler of the canvas: blends matching the reference width (0) and height (1).
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
};

}  // namespace Engine
