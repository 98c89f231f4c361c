// Boards the measurements start from: the store's own lines for a returning player with a full board.
const BIG_BOARD = 'pillows\ti\t13\njewelString\ts\t1,4,7,10,13,16,19,22,25,28,31,34,0\n' +
  'boxString\ts\t0,0,0,0,0,0,0,0,0,0,0,0,0\nplayerLevel\ti\t12\nlastUnlock\ti\t40\nbestUnlock\ti\t40\n' +
  'coins\ts\t312800000\nfirstLoad\ti\t1\nguide\ti\t5';

module.exports = {BIG_BOARD};
