#pragma once

namespace Quillon::Lustra {

// Stores one player action whole. Made before the action changes anything; when it ends, everything the
// action changed (the keys its operations write at once and the full save) is committed in one transaction,
// so a kill keeps either all of it or none of it. Actions may nest; the outermost one commits.
class PlayerAction {
public:
    PlayerAction();
    ~PlayerAction();
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;

private:
    static int depth;
};

}  // namespace Quillon::Lustra
