#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

// The persistent key-value preferences store. Every write is durable when it returns, unless the disk refuses
// it: then the write is kept in memory, answers reads, and goes to disk with the next write or commit. Writes
// and commits never throw.
class Prefs {
public:
    using Value = std::variant<long long, double, std::string>;
    virtual ~Prefs() = default;

    // Each getter answers only a value of its own kind, else the fallback; an integer wider than an int is clamped.
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // The stored value as it is (the whole integer), for values that must be checked before they are narrowed.
    virtual std::optional<Value> Raw(const std::string& key) const = 0;
    // Groups the writes until the matching EndBatch into one durable commit.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    // Called when a commit fails after the last one worked, so the player hears of a run of failures once.
    virtual void OnSaveFailed(std::function<void()> notice) = 0;
};

// A stored value read as the getters of every store read it: only a value of the asked kind answers, else the
// fallback.
int IntOf(const std::optional<Prefs::Value>& value, int fallback);
float FloatOf(const std::optional<Prefs::Value>& value, float fallback);
std::string StringOf(const std::optional<Prefs::Value>& value, const std::string& fallback);

// Holds a batch open for the life of a scope.
class PrefsBatch {
public:
    explicit PrefsBatch(Prefs& p) : prefs(p) { prefs.BeginBatch(); }
    ~PrefsBatch() { prefs.EndBatch(); }
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

private:
    Prefs& prefs;
};

}  // namespace Engine
