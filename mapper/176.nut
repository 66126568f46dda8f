// Mapper 176, 8025 / FK23C / Waixing FS005 MMC3 clones (submappers 0-5): PRG up to 32 MiB, CHR ROM up to 32 MiB or CHR RAM, 8 KiB battery RAM at $6000 (32 KiB on FS005); every game of a multicart
// The outer registers are written at $5FF0-$5FF6, which have every solder-pad address bit set.
// $A001 = $80 first keeps them reachable on the Waixing boards (and their RAM at $5000-$5FFF
// out of the way), and $5FF3 = 0 turns the extended MMC3 mode off. PRG is read in NROM-256 mode
// through $5FF1, CHR through the MMC3 with a 256 KiB outer size through $5FF2 bits 7-5.
// The script does not know the submapper, so each bank is set the way every board takes it:
// the lines above A20 go to FS005's $5FF0 bits 3/7 and $5FF2 bits 7-5, JX9003B's $5FF5/$5FF6
// and HST-162's $4800 alike. The other boards decode $5FF5/$5FF6 as $5FF1/$5FF2, so those are
// written first and then overwritten; $5FF2 bit 7 is PRG A21 on the GameStar board and A24 on
// FS005, which only meet in images up to 4 MiB, where FS005's A24 reaches no chip.

load_helper("mmc3.nut");

const BANK = 0x8000;
const CHR_BLOCK = 0x40000;
const MAX_SIZE = 0x2000000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > MAX_SIZE || prg_size % BANK != 0)
        throw "Mapper 176 PRG must be 32 KiB to 32 MiB in steps of 32 KiB, not " + prg_size;
    if (prg_size > 0x200000 && (prg_size & (prg_size - 1)) != 0)
        throw "Mapper 176 PRG above 2 MiB must be 4, 8, 16 or 32 MiB, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > MAX_SIZE)
        throw "Mapper 176 CHR must be at most 32 MiB in steps of 8 KiB, not " + chr_size;
    if (chr_size > CHR_BLOCK && chr_size % CHR_BLOCK != 0)
        throw "Mapper 176 CHR above 256 KiB must be whole blocks of 256 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

// PRG A(n) of the 32 KiB bank `bank`.
function line(bank, n)
{
    return (bank >> (n - 15)) & 1;
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    cpu_write(d, 0xA001, 0x80, 0x5FF3, 0x00);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        local top = prg_size > 0x400000 ? line(bank, 24) : line(bank, 21);
        cpu_write(d, 0x4800, (bank >> 4) & 0x3F,
                     0x5FF5, (bank >> 6) & 0x0F,
                     0x5FF1, (bank << 1) & 0x7E,
                     0x5FF0, 0x04 | line(bank, 21) << 3 | line(bank, 22) << 7,
                     0x5FF2, top << 7 | line(bank, 23) << 6 | line(bank, 25) << 5);
        cpu_read(d, 0x8000, BANK);
    }
    cpu_write(d, 0x4800, 0x00, 0x5FF5, 0x00, 0x5FF0, 0x00, 0x5FF1, 0x00, 0x5FF2, 0x00);
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(BANK, chr_size);
    cpu_write(d, 0xA001, 0x80, 0x5FF3, 0x00, 0x5FF0, 0x00);
    local block_size = chr_size < CHR_BLOCK ? chr_size : CHR_BLOCK;
    for (local block = 0; block < chr_size / block_size; block++) {
        cpu_write(d, 0x5FF6, (block >> 3) & 0x0F, 0x5FF2, (block << 5) & 0xE0);
        for (local bank = 0; bank < block_size / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
    }
    cpu_write(d, 0x5FF6, 0x00, 0x5FF2, 0x00);
}

// 8 KiB: the MMC3's RAM enable. 32 KiB (FS005): $A001 with bit 5 set is the board's RAM setup,
// bit 6 keeping the outer registers (not RAM) at $5000-$5FFF, bits 1-0 the 8 KiB bank; it ends
// with the RAM off and the registers still there.
function ram_dump(d, ram_size, unused)
{
    if (ram_size == 0x2000) {
        cpu_write(d, 0xA001, 0x80);
        ram_read_write(d, 0x6000, ram_size);
        cpu_write(d, 0xA001, 0x00);
        return;
    }
    if (ram_size != 0x8000)
        throw "Mapper 176 save RAM is 8 KiB, or 32 KiB on the Waixing FS005, not " + ram_size;
    for (local bank = 0; bank < 4; bank++) {
        cpu_write(d, 0xA001, 0xE0 | bank);
        ram_read_write(d, 0x6000, 0x2000);
    }
    cpu_write(d, 0xA001, 0x60);
}
