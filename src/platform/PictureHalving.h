#pragma once
// Halving a picture for drawing it smaller, in one place for the renderer and the art step: the art step saves the
// smaller copies a phone-sized window draws, and they must be the very pixels the renderer would make.
#include <cstdint>
#include <string>

namespace Engine {

// How many halved copies of a picture the art step may save beside it.
constexpr int kSavedHalvings = 2;

// Where the copy of `name` halved `times` times (1 up to kSavedHalvings) is saved: "halves/jewel_01",
// "quarters/jewel_01".
std::string HalvedPictureName(const std::string& name, int times);

// Pixels of straight (not premultiplied) 32-bit ARGB, a row every `pitch` bytes.
struct ArgbPixels {
    const std::uint32_t* Row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(data) +
                                                      static_cast<std::ptrdiff_t>(y) * pitch);
    }
    std::uint32_t* Row(int y) {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(data) +
                                                static_cast<std::ptrdiff_t>(y) * pitch);
    }
    std::uint32_t* data = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// The size of a picture's halved copy: half of each side, rounded down, at least 1.
int HalvedSide(int side);

// Writes `from` halved into `to` (of HalvedSide's size): each pixel from a 2x2 block (the last row or column used
// twice at an odd side). Colours are weighed by coverage so transparent edges never darken; an opaque picture gets
// the plain mean of each block, which that comes to.
void HalvePixels(const ArgbPixels& from, ArgbPixels& to, bool opaque);

}  // namespace Engine
