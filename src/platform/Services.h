#pragma once

namespace Engine {

class AddressOpener;
class AnalyticsLogger;
class DeviceId;

// The outside services of the platform, installed by the program before the scene is built. Empty slots
// mean the service is absent on this platform.
struct PlatformServices {
    AnalyticsLogger* analytics = nullptr;
    AddressOpener* addresses = nullptr;
    DeviceId* deviceId = nullptr;
};
PlatformServices& Services();

}  // namespace Engine
