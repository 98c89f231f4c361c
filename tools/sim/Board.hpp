#pragma once
// What a player reads off the screen before a move: the pieces on the board and the shop's prices.
#include <vector>

namespace LustraSim {

struct Piece {
    int jewel = 0;     // the jewel's level, 0 when the slot holds no jewel
    bool box = false;  // a closed gift box
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> ReadBoard();

// Two slots holding jewels of one level that can still merge; false when there is none. Lower levels first, so
// what a merge makes can merge again.
bool FindPair(const std::vector<Piece>& board, int& from, int& to);

// The slot of the lowest jewel, -1 when the board holds none.
int LowestJewel(const std::vector<Piece>& board);

// In the open shop: the highest level whose cell shows a price the player can pay now, 0 when none; a level more
// than `within` below the highest coin level on sale does not count (a player saves for the top rather than fill the
// board with cheap jewels). Prices are read as the cell shows them ("16.6B").
int BestAffordable(int within);

}  // namespace LustraSim
