/*
 * Keeps the game's preferences in memory and mirrors them to the page's local storage as one
 * encoded text. The constructor decodes the stored text into the entries, and reads are answered
 * from those alone. Setters and deletes all go through one path that changes the entries, marks
 * them dirty and commits, unless a batch is open. A refused commit leaves them dirty, so the next
 * change, the end of a batch or a retry offers the whole store again.
 */
#include "platform/web/WebPrefs.h"

#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "platform/web/WebBridge.h"

namespace Engine::Web {

namespace {

bool Write(const std::string& key, const std::string& text) {
    return lustra_store_write(key.c_str(), text.data(), static_cast<int>(text.size())) != 0;
}

bool Exists(const std::string& key) {
    int length = 0;
    char* stored = lustra_store_read(key.c_str(), &length);
    std::free(stored);
    return stored != nullptr;
}

// A damaged save is put where no earlier one lies, so the first kept aside is never written over.
void KeepAside(const std::string& key, const std::string& text) {
    constexpr int kMostKept = 9;
    for (int n = 1; n <= kMostKept; ++n) {
        // The first copy has no number: n = 1 gives ".unreadable", n = 2 gives ".unreadable.2", up
        // to ".unreadable.9".
        const std::string aside = key + ".unreadable" + (n == 1 ? "" : "." + std::to_string(n));
        if (Exists(aside)) continue;
        if (!Write(aside, text)) Log::Warning("the unreadable saved game could not be kept aside");
        return;
    }
    Log::Warning("the unreadable saved game is not kept: " + std::to_string(kMostKept) + " are kept aside already");
}

}  // namespace

WebPrefs::WebPrefs(std::string key) : storageKey(std::move(key)) {
    int length = 0;
    char* stored = lustra_store_read(storageKey.c_str(), &length);
    // Nothing stored yet: the entries start empty and no warning is logged.
    if (!stored) return;
    const std::string text(stored, static_cast<size_t>(length));
    std::free(stored);
    if (auto decoded = PrefsText::Decode(text)) {
        entries = std::move(*decoded);
        return;
    }
    // The entries stay empty and clean here, so the damaged text also stays under its own key
    // until the first commit replaces it.
    Log::Warning("the saved game is not readable; it is kept aside and a new game starts");
    KeepAside(storageKey, text);
}

std::optional<Prefs::Value> WebPrefs::Raw(const std::string& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? std::nullopt : std::optional<Value>(found->second);
}

int WebPrefs::GetInt(const std::string& key, int fallback) const { return IntOf(Raw(key), fallback); }
float WebPrefs::GetFloat(const std::string& key, float fallback) const { return FloatOf(Raw(key), fallback); }
std::string WebPrefs::GetString(const std::string& key, const std::string& fallback) const {
    return StringOf(Raw(key), fallback);
}

void WebPrefs::SetInt(const std::string& key, int value) { Put(key, static_cast<long long>(value)); }
void WebPrefs::SetFloat(const std::string& key, float value) { Put(key, static_cast<double>(value)); }
void WebPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
bool WebPrefs::HasKey(const std::string& key) const { return entries.contains(key); }
void WebPrefs::DeleteKey(const std::string& key) { Put(key, std::nullopt); }

void WebPrefs::Put(const std::string& key, std::optional<Value> value) {
    if (value)
        entries.insert_or_assign(key, std::move(*value));
    else
        entries.erase(key);
    // Set even when the value is the same or the deleted key was absent, so each call outside a
    // batch writes the whole store.
    dirty = true;
    if (batchDepth == 0) Commit();
}

void WebPrefs::BeginBatch() { ++batchDepth; }

void WebPrefs::EndBatch() {
    // Batches nest: only the outermost end commits, and an end without a begin is ignored rather
    // than taking the depth below zero.
    if (batchDepth > 0 && --batchDepth == 0) Commit();
}

void WebPrefs::OnSaveFailed(std::function<void()> notice) { saveFailed = std::move(notice); }

// A refused write (the storage is full or switched off) keeps the changes in memory for the next commit.
void WebPrefs::Commit() {
    if (!dirty) return;
    if (Write(storageKey, PrefsText::Encode(entries))) {
        dirty = false;
        if (!failing) return;
        failing = false;
        Log::Info("the saved game is written again");
        if (refusalChanged) refusalChanged(false);
        return;
    }
    // Only the first refusal in a row is logged and announced; later ones return here with the
    // changes still dirty.
    if (failing) return;
    failing = true;
    Log::Warning("the browser refuses to store the game; the game keeps the changes and tries again");
    if (saveFailed) saveFailed();
    if (refusalChanged) refusalChanged(true);
}

}  // namespace Engine::Web
