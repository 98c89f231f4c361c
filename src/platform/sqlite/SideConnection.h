#pragma once
#include <string>

struct sqlite3;

namespace Engine::Sqlite {

// A connection of its own to the game's database, for the tables that sit beside the save (analytics events,
// pending reminders); nullptr when the file cannot be opened. Its commits are not synced one by one: the
// write-ahead journal keeps them whole through a crash, and the next synced save or the store's close puts
// them on disk, so a pause or a quit pays for the one save it needs and not for every reminder it schedules.
sqlite3* OpenSideConnection(const std::string& path);

}  // namespace Engine::Sqlite
