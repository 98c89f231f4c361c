#pragma once
#include <functional>
#include <string>

#include "platform/Prefs.h"
#include "platform/web/PrefsText.h"

namespace Engine::Web {

// Preferences in the page's local storage: the whole store is one text under one key, replaced whole at every
// commit, so a closed tab keeps either the last commit or the one before, never half of one.
class WebPrefs final : public Prefs {
public:
    // A stored text that is not a store at all is kept aside under `storageKey` + ".unreadable" and the game
    // starts afresh. One kept aside before stays: a later one goes under the next free ".unreadable.N".
    explicit WebPrefs(std::string storageKey);

    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    std::optional<Value> Raw(const std::string& key) const override;
    void BeginBatch() override;
    void EndBatch() override;
    void OnSaveFailed(std::function<void()> notice) override;
    // Told each time the browser starts or stops refusing the saves.
    void OnRefusalChanged(std::function<void(bool refused)> notice) { refusalChanged = std::move(notice); }
    // Offers the changes a refused save kept again (room may have come free since).
    void Retry() { Commit(); }
    bool Refused() const { return failing; }

private:
    void Put(const std::string& key, std::optional<Value> value);
    void Commit();

    std::string storageKey;
    PrefsText::Entries entries;
    int batchDepth = 0;
    bool dirty = false;
    bool failing = false;
    std::function<void()> saveFailed;
    std::function<void(bool)> refusalChanged;
};

}  // namespace Engine::Web
