#!/usr/bin/env python3
"""Write Lustra's three balance tables (jewel.tsv, bonus.tsv, buff.tsv) from the constants below.

Run from anywhere: `python3 tools/balance/make_tables.py` rewrites assets/tables/ and prints a summary;
`--check` only verifies that the committed tables match what the constants give.

Design rules
------------
Earnings. Level 1 earns EARN_FIRST = 1 coin per pulse. Up to DOUBLING_TOP the curve is e(n) = 2^n - 1,
so e(n+1) = 2 e(n) + 1 > 2 e(n): one merged jewel out-earns the pair it came from. Above DOUBLING_TOP
the ratio is one constant r, chosen so that level 50 ends at EARN_CAP = 2^30 (half of int32).
DOUBLING_TOP is the highest level for which r still stays at or above TAIL_FLOOR = 1.25; that floor is
where r + 1/r >= 2.05, so a tail merge whose freed slot is refilled with a jewel one level lower still
earns at least 2.5 % more than the pair did. The result: doubling from level 1 to 20, then r = 2^(1/3).

Coin prices. Level 1 costs 100. Through DOUBLING_TOP each level costs COST_HEAD_RATIO = 2.1 times the
one below, so buying a jewel directly costs 5 % more than two of the level below (a premium shortcut,
never cheaper than merging), and payback time rises slowly (71 s at level 1, about 90 s at level 20).
Above that, int32 pins the prices: they rise by one constant ratio to COIN_CAP at level 50, so payback
falls. There the game's own growth per purchase, x(index/10 + 1.1), at least x3.1 from level 21 on, is
what keeps buying a choice, and levels from 45 on only ever sell for tickets.

Tickets, extra box, stones. A ticket jewel of level k costs TICKET_BASE + k tickets (only levels 10 and
up are ever sold for tickets). The extra box needs 50 * 1.07^(k-1) payouts at level k; its upgrade from
row r costs 10 + 3r tickets or 3 * 1.12^r stones of every kind. Selling a level-k jewel yields stone
kind j (0 common ... 6 rarest) from level 1 + 7j on, 1 + (k - that level) // 3 of it.

Bonus table. 28 player levels: 10 * 2^(p-1), the experience target the game doubles in int32, still fits
at level 28 and would overflow at 29. Every level-up from 2 to 17 adds a slot (4 + 16 = 20 slots, the
4 x 5 layout), early because the player level trails the best jewel by several levels; tickets are
10 + 2 * level and coins the base price of a jewel of that level.

Treasures. Treasure t has buff 100 * (t + t(t-1) // 10) percent (income x2 for the first, x59 for the
last). It costs 20 * 1.5^(t-1) stones of each kind 0 ... (t-1)//2, all seven from treasure 13 on. Bonus
offers and exploits pay every kind alike and sales pay the common kinds first, so the rarest kind a
treasure asks for is the one the player waits for; exploits, paying (L//10 + 1) * (L + board stones)
of each kind, carry the later treasures. The growth of 1.5 is what the balance simulator (tools/sim)
tuned it to: with 1.3 its active player held 13 of the 20 treasures after two weeks; the last
treasure should take months of exploits.
"""

import difflib
import math
import sys
from pathlib import Path

LEVELS = 50
PULSE_SECONDS = 0.71
INT32_MAX = 2**31 - 1

EARN_FIRST = 1
EARN_CAP = 2**30
TAIL_FLOOR = 1.25

COST_FIRST = 100
COST_HEAD_RATIO = 2.1
COIN_CAP = 2_000_000_000

TICKET_BASE = 10

EXTRA_EXP_FIRST, EXTRA_EXP_GROWTH = 50, 1.07
EXTRA_TICKETS_FIRST, EXTRA_TICKETS_STEP = 10, 3
EXTRA_STONES_FIRST, EXTRA_STONES_GROWTH = 3, 1.12

STONE_KINDS = 7
STONE_KIND_SPACING = 7
STONE_STEP_LEVELS = 3

PLAYER_LEVELS = 28
FIRST_TARGET_EXP = 10
SLOT_LEVELS = range(2, 18)
START_SLOTS, MAX_SLOTS = 4, 20
BONUS_TICKETS_BASE, BONUS_TICKETS_STEP = 10, 2

TREASURES = 20
TREASURE_FIRST, TREASURE_GROWTH = 20, 1.5
TREASURE_NAMES = (
    "Copper Compass", "Tide Bell", "Amber Lantern", "Owl Brooch", "Salt Crown", "Fern Locket",
    "Iron Astrolabe", "Glass Heron", "Ember Chalice", "Dune Scarab", "Harbor Key", "Moth Mirror",
    "Quartz Orrery", "Storm Flute", "Lotus Censer", "Comet Anchor", "Velvet Mask", "Aurora Harp",
    "Obsidian Throne", "Sun Engine",
)

TABLES = Path(__file__).resolve().parents[2] / "assets" / "tables"


def whole(x):
    return int(math.floor(x + 0.5))


def head_earnings(level):
    return EARN_FIRST * (2**level - 1)


def doubling_top():
    """Highest level up to which earnings double, given that the tail ratio must stay >= TAIL_FLOOR."""
    def tail_ratio(top):
        return (EARN_CAP / head_earnings(top)) ** (1 / (LEVELS - top))
    return max(top for top in range(1, LEVELS) if tail_ratio(top) >= TAIL_FLOOR)


def geometric_tail(head, top, cap):
    """Extend head (values of levels 1..top) to LEVELS entries, rising by one ratio to about cap."""
    ratio = (cap / head[-1]) ** (1 / (LEVELS - top))
    return head + [int(head[-1] * ratio ** k) for k in range(1, LEVELS - top + 1)]


def earnings_curve(top):
    return geometric_tail([head_earnings(n) for n in range(1, top + 1)], top, EARN_CAP)


def coin_costs(top):
    return geometric_tail([whole(COST_FIRST * COST_HEAD_RATIO ** (n - 1)) for n in range(1, top + 1)],
                          top, COIN_CAP)


def stone_yield(level):
    firsts = (1 + STONE_KIND_SPACING * kind for kind in range(STONE_KINDS))
    return [1 + (level - first) // STONE_STEP_LEVELS if level >= first else 0 for first in firsts]


def quoted(numbers):
    return '"' + ",".join(str(n) for n in numbers) + '"'


def jewel_rows(earnings, costs):
    rows = []
    for level in range(1, LEVELS + 1):
        row = level - 1
        rows.append({
            "level": level, "earnings": earnings[row], "jewelImg": f"jewel_{level:02d}",
            "shareImg": f"share_{level:02d}", "stones": stone_yield(level), "coinsCost": costs[row],
            "ticketsCost": TICKET_BASE + level,
            "extraExp": whole(EXTRA_EXP_FIRST * EXTRA_EXP_GROWTH ** row),
            "extraTicketsCost": EXTRA_TICKETS_FIRST + EXTRA_TICKETS_STEP * row,
            "extraStonesCost": whole(EXTRA_STONES_FIRST * EXTRA_STONES_GROWTH ** row),
        })
    return rows


def bonus_rows(costs):
    return [{"level": level, "pillow": int(level in SLOT_LEVELS),
             "tickets": BONUS_TICKETS_BASE + BONUS_TICKETS_STEP * level,
             "coins": costs[level - 1]} for level in range(2, PLAYER_LEVELS + 2)]


def treasure_rows():
    rows = []
    for t in range(1, TREASURES + 1):
        price = whole(TREASURE_FIRST * TREASURE_GROWTH ** (t - 1))
        top_kind = min(STONE_KINDS - 1, (t - 1) // 2)
        stones = [price if j <= top_kind else 0 for j in range(STONE_KINDS)]
        rows.append({"index": t, "name": TREASURE_NAMES[t - 1], "buffImg": f"treasure_{t:02d}",
                     "buff": 100 * (t + t * (t - 1) // 10), "stones": stones})
    return rows


def check(jewels, bonus, treasures, top):
    def int32(value, what):
        assert 0 <= value <= INT32_MAX, f"{what} = {value} leaves int32"

    for below, row in zip(jewels, jewels[1:]):
        n = below["level"]
        if n < top:
            assert row["earnings"] > 2 * below["earnings"], f"merging level {n} does not pay"
            assert row["coinsCost"] > 2 * below["coinsCost"], f"level {n + 1} is cheaper than two of {n}"
        else:
            assert row["earnings"] >= TAIL_FLOOR * below["earnings"], f"tail ratio too low at {n}"
        assert row["coinsCost"] > below["coinsCost"] and row["ticketsCost"] > below["ticketsCost"]
        assert row["extraExp"] > below["extraExp"] and row["extraStonesCost"] >= below["extraStonesCost"]
        assert all(b <= a for a, b in zip(row["stones"], below["stones"])), f"stones shrink at {n + 1}"
    for row in jewels:
        for key in ("earnings", "coinsCost", "ticketsCost", "extraExp", "extraTicketsCost", "extraStonesCost"):
            int32(row[key], f"level {row['level']} {key}")
    assert jewels[-1]["earnings"] <= EARN_CAP
    top_ratio = LEVELS // 10 + 1  # the exploit multiplies board stones by this, in int32
    int32(top_ratio * (LEVELS + MAX_SLOTS * max(jewels[-1]["stones"])), "largest exploit yield")
    int32(FIRST_TARGET_EXP * 2 ** (PLAYER_LEVELS - 1), "experience target at the top player level")
    int32(whole(1.5 ** (LEVELS - 1)), "experience of the top merge")

    assert len(bonus) == PLAYER_LEVELS
    assert START_SLOTS + sum(b["pillow"] for b in bonus[:-1]) == MAX_SLOTS, "board does not reach 20 slots"
    for b in bonus:
        int32(b["tickets"], "bonus tickets")
        int32(b["coins"], "bonus coins")

    for below, row in zip(treasures, treasures[1:]):
        assert row["buff"] > below["buff"] and row["buff"] % 100 == 0
        assert all(b <= a for a, b in zip(row["stones"], below["stones"]))
    assert treasures[0]["buff"] % 100 == 0


def jewel_text(rows):
    header = "level\tearnings\tjewelImg\tshareImg\tstones\tcoinsCost\tticketsCost\textraExp\t" \
             "extraTicketsCost\textraStonesCost"
    lines = [header] + ["\t".join(str(x) for x in (
        r["level"], r["earnings"], r["jewelImg"], r["shareImg"], quoted(r["stones"]), r["coinsCost"],
        r["ticketsCost"], r["extraExp"], r["extraTicketsCost"], r["extraStonesCost"])) for r in rows]
    return "\n".join(lines) + "\n"


def bonus_text(rows):
    lines = ["level\tpillow,tickets,coins"]
    lines += [f"{r['level']}\t{quoted((r['pillow'], r['tickets'], r['coins']))}" for r in rows]
    return "\n".join(lines) + "\n"


def buff_text(rows):
    lines = ["index\tname\tbuffImg\tbuff\tstones"]
    lines += [f"{r['index']}\t{r['name']}\t{r['buffImg']}\t{r['buff']}\t{quoted(r['stones'])}" for r in rows]
    return "\n".join(lines) + "\n"


def summary(jewels, treasures, top):
    print(f"earnings double up to level {top}; tail ratio "
          f"{jewels[top]['earnings'] / jewels[top - 1]['earnings']:.4f}")
    print(f"{'lvl':>3} {'earnings':>11} {'ratio':>6} {'coinsCost':>11} {'payback s':>9} {'tix':>4} "
          f"{'xExp':>5} {'xTix':>4} {'xStn':>4}  stones")
    previous = None
    for r in jewels:
        ratio = f"{r['earnings'] / previous:.4f}" if previous else "-"
        payback = r["coinsCost"] * PULSE_SECONDS / r["earnings"]
        print(f"{r['level']:>3} {r['earnings']:>11} {ratio:>6} {r['coinsCost']:>11} {payback:>9.1f} "
              f"{r['ticketsCost']:>4} {r['extraExp']:>5} {r['extraTicketsCost']:>4} {r['extraStonesCost']:>4}  "
              f"{','.join(map(str, r['stones']))}")
        previous = r["earnings"]
    print(f"\n{'t':>2} {'buff':>5} {'income':>6}  stones to unlock")
    for t in treasures:
        print(f"{t['index']:>2} {t['buff']:>5} {'x' + str(1 + t['buff'] // 100):>6}  "
              f"{','.join(map(str, t['stones']))}")


def committed(name):
    """The table as it stands in assets/tables, byte for byte; empty when it is missing."""
    path = TABLES / name
    return path.read_bytes().decode() if path.exists() else ""


def main():
    top = doubling_top()
    costs = coin_costs(top)
    jewels, bonus, treasures = jewel_rows(earnings_curve(top), costs), bonus_rows(costs), treasure_rows()
    check(jewels, bonus, treasures, top)
    texts = {"jewel.tsv": jewel_text(jewels), "bonus.tsv": bonus_text(bonus), "buff.tsv": buff_text(treasures)}
    if "--check" in sys.argv[1:]:
        stale = [name for name, text in texts.items() if committed(name) != text]
        for name in stale:
            sys.stdout.writelines(difflib.unified_diff(
                committed(name).splitlines(keepends=True), texts[name].splitlines(keepends=True),
                f"assets/tables/{name} (committed)", f"assets/tables/{name} (from the constants)"))
        if stale:
            sys.exit("out of date: " + ", ".join(stale) + "; run tools/balance/make_tables.py to rewrite them")
        print("tables are up to date")
        return
    TABLES.mkdir(parents=True, exist_ok=True)
    for name, text in texts.items():
        (TABLES / name).write_text(text, newline="\n")
    summary(jewels, treasures, top)


if __name__ == "__main__":
    main()
