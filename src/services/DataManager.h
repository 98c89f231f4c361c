#pragma once
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// Queues analytics events by name until the logger is ready, then sends them in order.
class DataManager : public Engine::SingleInstance<DataManager> {
public:
    std::vector<std::string> dataList;
    bool isReady = false;
    // Set together with isReady, once the logger is initialized.
    Engine::AnalyticsLogger* logger = nullptr;
    // Every name requested in this run, in order (what the automation driver prints).
    std::vector<std::string> requested;

    void DataUpload(const std::string& eventName);
    Engine::Routine TryUpload();
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::DataManager;
}
