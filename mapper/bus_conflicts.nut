// Bank writes on boards with bus conflicts, shared by the discrete-logic scripts, which load
// this file with load_helper (see mapper/README.md). Not a mapper script: no number, no entry
// functions.

// Bus conflicts: during a write to $8000-$FFFF the ROM drives the data bus too, so the latch
// takes the written byte only where the ROM holds that same byte.
bc_warned <- false;

// The first address holding each byte value in the `length` bytes visible at `from`.
function bc_table(d, from, length)
{
    local table = array(256, -1);
    local missing = 256;
    for (local start = from; start < from + length && missing > 0; start += 0x1000) {
        foreach (i, b in cpu_peek(d, start, 0x1000)) {
            if (table[b] < 0) {
                table[b] = start + i;
                missing--;
            }
        }
    }
    return table;
}

// Writes `value` where `table` says the ROM holds it; else where it holds $FF (zeros win the
// conflict, so $FF lets every bit through); else at `fallback`, saying so once.
function bc_write(d, table, value, fallback)
{
    local at = table[value];
    if (at < 0)
        at = table[0xFF];
    if (at < 0) {
        at = fallback;
        if (!::bc_warned)
            print("No ROM byte matches bank value " + value + ": the board may mis-bank");
        ::bc_warned = true;
    }
    cpu_write(d, at, value);
}

// Writes `value` at the first address in the `length` bytes at `from` that holds the same
// byte, reading only as far as needed (the visible bank changes with every switch, so a table
// would be built anew each time); without one, as bc_write does.
function bc_write_scan(d, from, length, value)
{
    local ff = -1;
    for (local start = from; start < from + length; start += 0x1000) {
        foreach (i, b in cpu_peek(d, start, 0x1000)) {
            if (b == value) {
                cpu_write(d, start + i, value);
                return;
            }
            if (ff < 0 && b == 0xFF)
                ff = start + i;
        }
    }
    local table = array(256, -1);
    table[0xFF] = ff;
    bc_write(d, table, value, from);
}
