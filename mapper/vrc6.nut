// Konami VRC6, shared by 24 (VRC6a) and 26 (VRC6b), which load this file with load_helper (see
// mapper/README.md). Not a mapper script: no number, no entry functions.
// The two differ only in the order of the CHR registers (A0 and A1 swapped) and the name in their
// messages; a script describes its board once with vrc6_board and passes that to every function.

vrc6_control <- 0xB003;
vrc6_normal <- 0x20;    // 1 KiB CHR banks, nametables from CIRAM, vertical mirroring
vrc6_ram_on <- 0x80;

// `chr_reg`: the addresses of CHR banks 0-7, in bank order.
function vrc6_board(name, chr_reg)
{
    return { name = name, chr_reg = chr_reg };
}

function vrc6_sizes(board, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw board.name + " PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw board.name + " CHR must be up to 256 KiB in steps of 8 KiB, not " + chr_size;
}

// Eight 1 KiB banks from `bank` at PPU $0000-$1FFF.
function vrc6_select_chr(d, board, bank)
{
    local r = board.chr_reg;
    cpu_write(d, r[0], bank, r[1], bank + 1, r[2], bank + 2, r[3], bank + 3,
                 r[4], bank + 4, r[5], bank + 5, r[6], bank + 6, r[7], bank + 7);
}

// 16 KiB banks at $8000 ($8000).
function vrc6_cpu_dump(d, board, prg_size)
{
    vrc6_sizes(board, prg_size, 0);
    cpu_write(d, ::vrc6_control, ::vrc6_normal);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function vrc6_ppu_dump(d, board, chr_size)
{
    vrc6_sizes(board, 0x4000, chr_size);
    cpu_write(d, ::vrc6_control, ::vrc6_normal);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        vrc6_select_chr(d, board, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// Battery RAM at $6000, switched on with $B003 bit 7 only for the transfer.
function vrc6_ram_dump(d, board, ram_size)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw board.name + " save RAM must be at most 8 KiB, not " + ram_size;
    cpu_write(d, ::vrc6_control, ::vrc6_normal | ::vrc6_ram_on);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, ::vrc6_control, ::vrc6_normal);
}
