#pragma once
#include <stdexcept>

namespace Engine::Sqlite {

// The save could not be used at start: not a Lustra store, damaged, locked by another copy, or not writable.
// The file is left as it was.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine::Sqlite
