#!/usr/bin/env python3
"""Write Lustra's three balance tables (jewel.tsv, bonus.tsv, buff.tsv) from the constants below.

Run from anywhere: `python3 tools/balance/make_tables.py` rewrites assets/tables/ and prints a summary;
`--check` only verifies that the committed tables match what the constants give. For tuning,
`--out DIR --set NAME=VALUE ...` writes a trial set into DIR (the simulator plays it from the `tables`
folder of its `--assets` folder).

Design rules (each one is verified by check() below, so --check fails when a constant breaks it)
------------
Earnings. A level-n jewel earns e(n) = 2^n - 1 coins per pulse, from level 1 to LEVELS: e(n+1) = 2 e(n) + 1,
so a merge always pays more than the pair it came from. Level 50 earns 2^50 - 1, a whole number a double
holds exactly; the coin columns are 64-bit in the tables and doubles in the game.

Coin prices. Level 1 costs COST_FIRST and each level costs COST_RATIO times the one below, COST_TAIL_RATIO
from COST_TAIL_FROM on (kept to 15 significant digits, so the stored price text reads back exactly). Buying
a level-(n+1) jewel replaces buying two of level n and merging them: it is never cheaper per coin of
earnings than that, c(n+1) >= 2 c(n). Every price fits int64.

Tickets, extra box, stones. A ticket jewel of level k costs TICKET_BASE + k tickets (only levels 10 and
up are ever sold for tickets), times TICKET_TAIL_GROWTH^(k - TICKET_TAIL_FROM) past TICKET_TAIL_FROM: at the
top, where rubies would otherwise buy a level a day, the climb slows. The extra box needs
round(EXTRA_EXP_FIRST * EXTRA_EXP_GROWTH^(k-1)) payouts at level k: few, because a claim raises that target
by the level only outside a reset's catch-up, so after a reset the box pays a jewel six levels below the run's
top every few seconds until the run is back at its best (the reset's head start). Its upgrade from row r
costs EXTRA_TICKETS_FIRST + EXTRA_TICKETS_STEP r tickets or round(EXTRA_STONES_FIRST *
EXTRA_STONES_GROWTH^r) stones of every kind: rubies are scarce for it, so the box climbs mostly on the
stones resets pay. A level-k jewel is worth round(STONE_GROWTH^(k-1)) stones of every
kind: selling a low jewel yields a few, while the reset, paying (L//10 + 1) * (L + the board's stones),
turns a board of high jewels into thousands. All of them grow with the level and fit int32, and so does
the largest exploit yield.

Bonus table. PLAYER_LEVELS player levels: 10 * 2^(p-1), the experience target the game doubles in int32,
still fits at the top level, and so does the experience of the top merge. Every level-up from 2 to 17
adds a slot (4 + 16 = 20 slots, the 4 x 5 layout); tickets are 10 + 2 * level and coins the base price of
a jewel of that level.

Treasures. Each treasure multiplies the income by TREASURE_INCOME_BASE (2), those in TREASURE_WIDE by its
square (4) and those in TREASURE_WIDEST by its TREASURE_WIDEST_POWER-th power (8); the buff is
100 * (multiplier - 1) percent, a multiple of 100 so the bonus shown is the multiplier paid, and the last
one's buff fits int64 (the buff column is as wide as the coin columns). The wide ones come in the slow
climb to the top levels, where a reset that buys a single x2 would not be worth its climb back, and the
widest once the top jewel is reached, where only treasures still raise the income. The first costs
TREASURE_FIRST stones of the common kind (sales pay it on the first day); from treasure
TREASURE_ALL_KINDS_FROM on each costs TREASURE_FIRST * TREASURE_GROWTH^(t-1) of every kind, a price the
bonus offers alone reach slowly and a reset's haul quickly, from TREASURE_TAIL_FROM on
TREASURE_TAIL_GROWTH times the one before, and from TREASURE_TOP_FROM on TREASURE_TOP, TREASURE_TOP_GROWTH
times more each: at the top jewel a run's haul grows with the days it spends there, and those prices are
about a week of it, so the last treasures come one a reset, spread to day 80. No price falls from one
treasure to the next.

Tuning (tools/sim, paired runs of the active and the never-resetting bot, 30 and 90 days): the small box
targets and the cheap stone upgrades make the reset's catch-up fast (the resetting player ahead from day 7);
the ticket tail past level 30 holds the never-resetting player near 44 by day 30; the coin ratios set the
first reset after about an hour of play; stones x1.25 a level and treasures x2.6 make a reset's haul buy
several treasures, the tail x1.5 from treasure 12 and the four wide treasures 13-16 spread them over the
climb to jewel 50, and the four x8 ones with their rising top price raise the income more than x3 a week
after it. Figures and what the shop's per-purchase growth still blocks: tools/sim/README.md.
"""

import difflib
import math
import sys
from pathlib import Path

LEVELS = 50
PULSE_SECONDS = 0.71
INT32_MAX = 2**31 - 1
INT64_MAX = 2**63 - 1

COST_FIRST = 100
COST_RATIO = 2.15
COST_TAIL_FROM, COST_TAIL_RATIO = 25, 2.25

TICKET_BASE = 10
TICKET_TAIL_FROM, TICKET_TAIL_GROWTH = 30, 1.15

EXTRA_EXP_FIRST, EXTRA_EXP_GROWTH = 20, 1.08
EXTRA_TICKETS_FIRST, EXTRA_TICKETS_STEP = 50, 20
EXTRA_STONES_FIRST, EXTRA_STONES_GROWTH = 5, 1.15

STONE_KINDS = 7
STONE_GROWTH = 1.25

PLAYER_LEVELS = 28
FIRST_TARGET_EXP = 10
SLOT_LEVELS = range(2, 18)
START_SLOTS, MAX_SLOTS = 4, 20
BONUS_TICKETS_BASE, BONUS_TICKETS_STEP = 10, 2

TREASURES = 20
TREASURE_FIRST, TREASURE_GROWTH = 20, 2.6
TREASURE_ALL_KINDS_FROM = 2
TREASURE_TAIL_FROM, TREASURE_TAIL_GROWTH = 12, 1.5
TREASURE_TOP_FROM, TREASURE_TOP = 17, 2_800_000  # the last treasures' price
TREASURE_TOP_GROWTH = 1.08  # and its growth from one of them to the next
TREASURE_INCOME_BASE = 2
TREASURE_WIDE = (13, 14, 15, 16)  # these treasures multiply the income by the base squared
TREASURE_WIDEST, TREASURE_WIDEST_POWER = (17, 18, 19, 20), 3  # and these by the base to this power
TREASURE_NAMES = (  # each names its picture (tools/artgen/treasures.cpp), as TreasureNameNN does in every language
    "Salt Crown", "Ember Chalice", "Iron Sceptre", "Owl Ring", "Fern Amulet", "Pearl Tiara",
    "Storm Orb", "Moth Mirror", "Amber Lamp", "Tide Music Box", "Glass Goblet", "Copper Compass",
    "Dune Hourglass", "Harbor Key", "Lotus Shield", "Aurora Harp", "Quartz Egg", "Velvet Mask",
    "Comet Star", "Jade Dragon",
)

TABLES = Path(__file__).resolve().parents[2] / "assets" / "tables"


def whole(x):
    return int(math.floor(x + 0.5))


def coins(x):
    """A coin amount as the tables hold it: whole, and at most 15 significant digits, which the save keeps."""
    return whole(x) if x < 1e15 else int(float(f"{x:.15g}"))


def earnings_curve():
    return [2**n - 1 for n in range(1, LEVELS + 1)]


def coin_costs():
    def raw(n):
        head = min(n, COST_TAIL_FROM - 1)
        return COST_FIRST * COST_RATIO ** (head - 1) * COST_TAIL_RATIO ** (n - head)
    return [coins(raw(n)) for n in range(1, LEVELS + 1)]


def stone_yield(level):
    return [whole(STONE_GROWTH ** (level - 1))] * STONE_KINDS


def ticket_cost(level):
    return whole((TICKET_BASE + level) * TICKET_TAIL_GROWTH ** max(0, level - TICKET_TAIL_FROM))


def quoted(numbers):
    return '"' + ",".join(str(n) for n in numbers) + '"'


def jewel_rows(earnings, costs):
    rows = []
    for level in range(1, LEVELS + 1):
        row = level - 1
        rows.append({
            "level": level, "earnings": earnings[row], "jewelImg": f"jewel_{level:02d}",
            "shareImg": f"share_{level:02d}", "stones": stone_yield(level), "coinsCost": costs[row],
            "ticketsCost": ticket_cost(level),
            "extraExp": whole(EXTRA_EXP_FIRST * EXTRA_EXP_GROWTH ** row),
            "extraTicketsCost": EXTRA_TICKETS_FIRST + EXTRA_TICKETS_STEP * row,
            "extraStonesCost": whole(EXTRA_STONES_FIRST * EXTRA_STONES_GROWTH ** row),
        })
    return rows


def bonus_rows(costs):
    return [{"level": level, "pillow": int(level in SLOT_LEVELS),
             "tickets": BONUS_TICKETS_BASE + BONUS_TICKETS_STEP * level,
             "coins": costs[level - 1]} for level in range(2, PLAYER_LEVELS + 2)]


def treasure_price(t):
    head = min(t, TREASURE_TAIL_FROM - 1)
    if t >= TREASURE_TOP_FROM:
        return whole(TREASURE_TOP * TREASURE_TOP_GROWTH ** (t - TREASURE_TOP_FROM))
    return whole(TREASURE_FIRST * TREASURE_GROWTH ** (head - 1) * TREASURE_TAIL_GROWTH ** (t - head))


def treasure_factor(t):
    return TREASURE_INCOME_BASE ** (TREASURE_WIDEST_POWER if t in TREASURE_WIDEST else 2 if t in TREASURE_WIDE else 1)


def treasure_multiplier(t):
    return math.prod(treasure_factor(i) for i in range(1, t + 1))


def treasure_rows():
    rows = []
    for t in range(1, TREASURES + 1):
        price = treasure_price(t)
        top_kind = 0 if t < TREASURE_ALL_KINDS_FROM else STONE_KINDS - 1
        stones = [price if j <= top_kind else 0 for j in range(STONE_KINDS)]
        rows.append({"index": t, "name": TREASURE_NAMES[t - 1], "buffImg": f"treasure_{t:02d}",
                     "buff": 100 * (treasure_multiplier(t) - 1), "stones": stones})
    return rows


def check(jewels, bonus, treasures):
    def int32(value, what):
        assert 0 <= value <= INT32_MAX, f"{what} = {value} leaves int32"

    def coin(value, what, saved=True):
        assert 0 < value <= INT64_MAX, f"{what} = {value} leaves int64"
        assert float(value) == value, f"{what} = {value} is not a double"
        assert not saved or float(f"{value:.15g}") == value, f"{what} = {value} is not kept by a save"

    for below, row in zip(jewels, jewels[1:]):
        n = below["level"]
        assert row["earnings"] >= 2 * below["earnings"], f"merging level {n} does not pay"
        assert row["coinsCost"] >= 2 * below["coinsCost"], f"level {n + 1} undercuts merging two of level {n}"
        assert row["ticketsCost"] > below["ticketsCost"], f"ticket price falls at {n + 1}"
        assert row["extraExp"] > below["extraExp"] and row["extraStonesCost"] >= below["extraStonesCost"]
        assert row["extraTicketsCost"] > below["extraTicketsCost"]
        assert all(b <= a for a, b in zip(row["stones"], below["stones"])), f"stones shrink at {n + 1}"
    for row in jewels:
        coin(row["earnings"], f"level {row['level']} earnings", saved=False)
        coin(row["coinsCost"], f"level {row['level']} coinsCost")
        for key in ("ticketsCost", "extraExp", "extraTicketsCost", "extraStonesCost"):
            int32(row[key], f"level {row['level']} {key}")
    assert jewels[-1]["earnings"] == 2**LEVELS - 1
    top_ratio = LEVELS // 10 + 1  # the exploit multiplies board stones by this, in int32
    int32(top_ratio * (LEVELS + MAX_SLOTS * max(jewels[-1]["stones"])), "largest exploit yield")
    int32(FIRST_TARGET_EXP * 2 ** (PLAYER_LEVELS - 1), "experience target at the top player level")
    int32(whole(1.5 ** (LEVELS - 1)), "experience of the top merge")

    assert len(bonus) == PLAYER_LEVELS
    assert START_SLOTS + sum(b["pillow"] for b in bonus[:-1]) == MAX_SLOTS, "board does not reach 20 slots"
    for b in bonus:
        int32(b["tickets"], "bonus tickets")
        coin(b["coins"], "bonus coins")

    for below, row in zip(treasures, treasures[1:]):
        assert row["buff"] > below["buff"], f"treasure {row['index']} does not raise the income"
        assert all(b <= a for a, b in zip(row["stones"], below["stones"])), f"treasure {row['index']} is cheaper"
    for below, row in zip(treasures, treasures[1:]):
        assert 1 + row["buff"] // 100 == treasure_factor(row["index"]) * (1 + below["buff"] // 100), \
            f"treasure {row['index']} does not multiply the income by its factor"
    assert treasures[0]["stones"] == [TREASURE_FIRST] + [0] * (STONE_KINDS - 1), "the first treasure is not common"
    for row in jewels:
        tail = TICKET_TAIL_GROWTH ** max(0, row["level"] - TICKET_TAIL_FROM)
        assert row["ticketsCost"] == whole((TICKET_BASE + row["level"]) * tail), f"level {row['level']} tickets"
    for b in bonus:
        assert b["tickets"] == BONUS_TICKETS_BASE + BONUS_TICKETS_STEP * b["level"]
    for t in treasures[TREASURE_ALL_KINDS_FROM - 1:]:
        assert all(t["stones"]), f"treasure {t['index']} does not ask for every kind"
        assert set(t["stones"]) == {treasure_price(t["index"])}, f"treasure {t['index']} price"
    for row in jewels:
        k = row["level"]
        assert row["stones"] == [whole(STONE_GROWTH ** (k - 1))] * STONE_KINDS, f"level {k} stones"
        assert row["extraExp"] == whole(EXTRA_EXP_FIRST * EXTRA_EXP_GROWTH ** (k - 1)), f"level {k} box target"
        assert row["extraTicketsCost"] == EXTRA_TICKETS_FIRST + EXTRA_TICKETS_STEP * (k - 1)
        assert row["extraStonesCost"] == whole(EXTRA_STONES_FIRST * EXTRA_STONES_GROWTH ** (k - 1))
    for t in treasures:
        assert t["buff"] % 100 == 0, f"treasure {t['index']} shows a bonus it does not pay"
        assert 0 < t["buff"] <= INT64_MAX - 100, f"treasure {t['index']} buff leaves int64"
        assert float(1 + t["buff"] // 100) == 1 + t["buff"] // 100, f"treasure {t['index']} multiplier is not a double"
        for price in t["stones"]:
            int32(price, "treasure price")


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


def summary(jewels, treasures):
    print(f"{'lvl':>3} {'earnings':>17} {'ratio':>6} {'coinsCost':>19} {'payback s':>9} {'tix':>4} "
          f"{'xExp':>5} {'xTix':>4} {'xStn':>4}  stones")
    previous = None
    for r in jewels:
        ratio = f"{r['earnings'] / previous:.4f}" if previous else "-"
        payback = r["coinsCost"] * PULSE_SECONDS / r["earnings"]
        print(f"{r['level']:>3} {r['earnings']:>17} {ratio:>6} {r['coinsCost']:>19} {payback:>9.1f} "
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


def trial_constants(args):
    """`--set NAME=VALUE` (repeatable) changes a constant for a trial set written with --out."""
    for i, arg in enumerate(args[:-1]):
        if arg == "--set":
            name, value = args[i + 1].split("=", 1)
            assert name.isupper() and isinstance(globals().get(name), (int, float, tuple)), f"no constant {name}"
            if isinstance(globals()[name], tuple):
                globals()[name] = tuple(int(v) for v in value.split(",") if v)
            else:
                globals()[name] = type(globals()[name])(float(value) if "." in value else int(value))


def main():
    trial_constants(sys.argv[1:])
    costs = coin_costs()
    jewels, bonus, treasures = jewel_rows(earnings_curve(), costs), bonus_rows(costs), treasure_rows()
    check(jewels, bonus, treasures)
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
    args = sys.argv[1:]
    # `--out DIR` writes a trial set elsewhere (the simulator's --assets reads it), leaving the committed ones.
    folder = Path(args[args.index("--out") + 1]) if "--out" in args else TABLES
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in texts.items():
        (folder / name).write_text(text, newline="\n")
    summary(jewels, treasures)


if __name__ == "__main__":
    main()
