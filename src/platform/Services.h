#pragma once

namespace Engine {

class AddressOpener;
class Advertising;
class AnalyticsLogger;
class DeviceId;
class Haptics;
class InAppReview;
class ShareSheet;
class Notifications;

// The outside services of the platform, part of what a backend hands the game. Empty slots mean the service is
// absent on this platform.
struct PlatformServices {
    AnalyticsLogger* analytics = nullptr;
    AddressOpener* addresses = nullptr;
    DeviceId* deviceId = nullptr;
    Advertising* ads = nullptr;
    Notifications* notifications = nullptr;
    InAppReview* review = nullptr;
    ShareSheet* share = nullptr;
    Haptics* haptics = nullptr;
};

}  // namespace Engine
