// MMC1 serial register writes, shared by 1, 105 and 155, which load this file with load_helper
// (see mapper/README.md). Not a mapper script: no number, no entry functions.

// Empties the shift register. It also sets PRG mode 3 (last bank fixed at $C000), so it comes
// once at the start of a transfer, before the Control write, never between register writes.
function mmc1_reset(d)
{
    cpu_write(d, 0x8000, 0x80);
}

// Shifts the five bits of `value` in, lowest first, in one command; the address of the fifth
// write picks the register. The shift register must be empty: `mmc1_reset` first.
function mmc1_write(d, register, value)
{
    cpu_write(d, register, value & 1, register, (value >> 1) & 1, register, (value >> 2) & 1,
                 register, (value >> 3) & 1, register, (value >> 4) & 1);
}
