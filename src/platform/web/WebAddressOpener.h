#pragma once
#include "platform/AddressOpener.h"

namespace Engine::Web {

// Opens web pages in a new tab of the browser.
class WebAddressOpener final : public AddressOpener {
public:
    bool Open(const std::string& address) override;
};

}  // namespace Engine::Web
