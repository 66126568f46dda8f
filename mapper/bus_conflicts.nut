// Bank writes on boards with bus conflicts, shared by the discrete-logic scripts, which load
// this file with load_helper (see mapper/README.md). Not a mapper script: no number, no entry
// functions.

// Bus conflicts: during a write to $8000-$FFFF the ROM drives the data bus too, and zeros win,
// so the latch takes the written byte AND the ROM's byte. A ROM byte that has every bit of the
// value set lets it through unchanged; where the window holds none, no write can switch right.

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

function bc_refuse(value)
{
    throw "No ROM byte in view has every bit of bank value " + value + ", so a write with the "
        + "bus conflict cannot select that bank: the dump would be wrong";
}

// Writes `value` where `table` says the ROM holds it; else where the ROM holds a byte with every
// bit of it ($FF is one); else raises an error, since the latch could not take the value.
// `fallback` is no longer written to: a plain write there would select another bank.
function bc_write(d, table, value, fallback)
{
    local at = table[value];
    for (local b = value; at < 0 && b <= 0xFF; b++) {
        if ((b & value) == value)
            at = table[b];
    }
    if (at < 0)
        bc_refuse(value);
    cpu_write(d, at, value);
}

// Writes `value` at the first address in the `length` bytes at `from` that holds the same
// byte, reading only as far as needed (the visible bank changes with every switch, so a table
// would be built anew each time); without one, where the first byte with every bit of it sits.
function bc_write_scan(d, from, length, value)
{
    local cover = -1;
    for (local start = from; start < from + length; start += 0x1000) {
        foreach (i, b in cpu_peek(d, start, 0x1000)) {
            if (b == value) {
                cpu_write(d, start + i, value);
                return;
            }
            if (cover < 0 && (b & value) == value)
                cover = start + i;
        }
    }
    if (cover < 0)
        bc_refuse(value);
    cpu_write(d, cover, value);
}
