#pragma once
// An address opener that records the addresses instead of starting a browser.
#include <string>
#include <vector>

#include "platform/AddressOpener.h"

namespace LustraTest {

class RecordingOpener final : public Engine::AddressOpener {
public:
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace LustraTest
