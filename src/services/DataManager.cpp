/*
 * Every request adds its name to one shared queue and starts its own routine, which waits for the
 * logger and then empties the queue.
 */
#include "services/DataManager.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace UniversalPlugins::CommonToolComponents {

void DataManager::DataUpload(const std::string& eventName) {
    dataList.push_back(eventName);
    requested.push_back(eventName);
    Engine::Runtime::Get().scheduler.StartRoutine(this, TryUpload());
}

Engine::Routine DataManager::TryUpload() {
    while (!isReady) co_await Engine::WaitSeconds{0.15};
    while (!dataList.empty()) {
        const std::string name = dataList.front();
        try {
            logger->LogEvent(name, name, 1.0);
        } catch (const std::exception& failure) {
            Engine::Log::Info(std::string("analytics upload failed: ") + failure.what());
            co_return;
        }
        // Removed only after LogEvent returns: a name that throws stays at the front, and a later
        // routine starts with it.
        dataList.erase(dataList.begin());
    }
}

}  // namespace UniversalPlugins::CommonToolComponents
