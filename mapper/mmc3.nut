// MMC3-style bank switching ($8000 picks register R0-R7, $8001 writes it), shared by 4, 37, 47,
// 76, 88, 95, 118, 119, 154 and 206, which load this file with load_helper (see
// mapper/README.md). Not a mapper script: no number, no entry functions. The writes keep $8000
// bits 7 and 6 at 0: PRG mode 0 (R6 at $8000, R7 at $A000) and CHR mode 0 (R0/R1 at $0000).

// 8 KiB banks `bank` and `bank + 1` at $8000 and $A000 (R6, R7).
function mmc3_select_prg(d, bank)
{
    cpu_write(d, 0x8000, 6, 0x8001, bank, 0x8000, 7, 0x8001, bank + 1);
}

// Eight 1 KiB banks from `bank` at PPU $0000-$1FFF: R0/R1 2 KiB, R2-R5 1 KiB; two writes.
function mmc3_select_chr(d, bank)
{
    cpu_write(d, 0x8000, 0, 0x8001, bank, 0x8000, 1, 0x8001, bank + 2,
                 0x8000, 2, 0x8001, bank + 4, 0x8000, 3, 0x8001, bank + 5);
    cpu_write(d, 0x8000, 4, 0x8001, bank + 6, 0x8000, 5, 0x8001, bank + 7);
}

// R0 = `bank`, R1 = `bank + 2`: on the MMC3 two 2 KiB banks at PPU $0000-$0FFF.
function mmc3_select_r0_r1(d, bank)
{
    cpu_write(d, 0x8000, 0, 0x8001, bank, 0x8000, 1, 0x8001, bank + 2);
}

// R2-R5 = `bank` to `bank + 3`: on the MMC3 four 1 KiB banks at PPU $1000-$1FFF (mapper 76's
// board makes them 2 KiB banks at $0000-$1FFF).
function mmc3_select_r2_r5(d, bank)
{
    cpu_write(d, 0x8000, 2, 0x8001, bank, 0x8000, 3, 0x8001, bank + 1,
                 0x8000, 4, 0x8001, bank + 2, 0x8000, 5, 0x8001, bank + 3);
}
