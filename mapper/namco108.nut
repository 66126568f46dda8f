// Namco 108 boards, shared by 88 and 154 (CHR A16 from PPU A12) and by 95 and 206 (CHR read
// through R2-R5 only), which load this file and mmc3.nut with load_helper (see
// mapper/README.md). Not a mapper script: no number, no entry functions.
// A script describes its board once with namco108_board and passes that to every function.

// `prg_name` and `chr_name`: the names the PRG and the CHR size messages carry; `chr_max`: the
// CHR ROM maximum in bytes; `whole_32k`: read a 32 KiB PRG in one piece (boards 3407/3417/3451
// wire it straight to the CPU).
function namco108_board(prg_name, chr_name, chr_max, whole_32k)
{
    return { prg_name = prg_name, chr_name = chr_name, chr_max = chr_max, whole_32k = whole_32k };
}

function namco108_sizes(board, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw board.prg_name + " PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size <= 0 || chr_size > board.chr_max || chr_size % 0x2000 != 0)
        throw board.chr_name + " CHR must be 8 KiB to " + board.chr_max / 0x400 +
              " KiB in steps of 8 KiB, not " + chr_size;
}

// 16 KiB at a time through R6/R7 at $8000-$BFFF.
function namco108_cpu_dump(d, board, prg_size)
{
    namco108_sizes(board, prg_size, 0x2000);
    if (board.whole_32k && prg_size == 0x8000) {
        mmc3_select_prg(d, 0);
        cpu_read(d, 0x8000, 0x8000);
        return;
    }
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        mmc3_select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

// CHR A16 follows PPU A12: R0/R1 reach the first 64 KiB at PPU $0000-$0FFF, R2-R5 the second at
// $1000-$1FFF. A CHR ROM of 64 KiB or less sits in the first half only; $1000-$1FFF then mirrors
// it. `bank` counts 1 KiB units inside a half.
function namco108_ppu_dump_a16(d, board, chr_size)
{
    namco108_sizes(board, 0x4000, chr_size);
    local low = chr_size < 0x10000 ? chr_size : 0x10000;
    for (local bank = 0; bank < low / 0x400; bank += 4) {
        mmc3_select_r0_r1(d, bank);
        ppu_read(d, 0x0000, 0x1000);
    }
    for (local bank = 0; bank < (chr_size - low) / 0x400; bank += 4) {
        mmc3_select_r2_r5(d, bank);
        ppu_read(d, 0x1000, 0x1000);
    }
}

// Four 1 KiB banks at a time through R2-R5 at PPU $1000-$1FFF.
function namco108_ppu_dump(d, board, chr_size)
{
    namco108_sizes(board, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 4) {
        mmc3_select_r2_r5(d, bank);
        ppu_read(d, 0x1000, 0x1000);
    }
}
