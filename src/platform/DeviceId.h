#pragma once
#include <string>

namespace Engine {

// The identifier the platform gives this device (or installation) for analytics.
class DeviceId {
public:
    virtual ~DeviceId() = default;
    virtual std::string Get() = 0;
};

}  // namespace Engine
