#pragma once
#include <functional>
#include <string>

#include "platform/SafeArea.h"
#include "platform/Services.h"

namespace Engine {

class AudioBackend;
class Prefs;
class Runtime;
class WallClock;

// Writes the frame as it is now to a PNG file; the backend that draws provides it.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    virtual bool SavePng(Runtime& runtime, const std::string& file) = 0;
};

// Everything a backend gives the game, built by each entry point and handed to the game whole.
struct Platform {
    Prefs& store;
    WallClock& clock;
    AudioBackend& audio;
    PlatformServices services;        // a service this platform lacks stays empty
    FrameCapture* capture = nullptr;  // none: no screenshots
    std::string assetDir = "assets";  // resources are read by name below this folder
    SafeArea safeArea{};              // at start; Runtime::SetSafeArea takes a change (a turned phone)
    // Which assets are still on their way, by full path (Resources::Arriving); none: every one is here.
    std::function<bool(const std::string& path)> arriving = nullptr;
};

}  // namespace Engine
