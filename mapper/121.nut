// Mapper 121, Kasheng A9711 / A9713: an MMC3 clone with protection; PRG up to 256 KiB (512 KiB on the A9713, in two halves at $5180), CHR ROM up to 512 KiB
// $8003 = $00 first, an index that restores plain MMC3 PRG banking whatever the protection held
// (it also reaches the MMC3's $8000); $8003 is never written again. 512 KiB of PRG is the A9713,
// whose $5180 bit 7 picks the 256 KiB half of PRG and CHR. 512 KiB of CHR is either that or the
// A9711 of Street Fighter Zero 2 '97, where PPU A12 is CHR A18; the CHR dump reads each half in
// a way both give: the first with $5180 = 0 and the CHR inversion bit through PPU $0000-$0FFF,
// the second with $5180 = $80 without it through $1000-$1FFF. On the A9711 a $5180 write only
// picks the protection byte $5xxx reads return.

load_helper("mmc3.nut");

const HALF = 0x40000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size % 0x4000 != 0 || (prg_size > HALF && prg_size != 0x80000))
        throw "Mapper 121 PRG must be 32 KiB to 256 KiB in steps of 16 KiB, or 512 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size % 0x2000 != 0 || (chr_size > HALF && chr_size != 0x80000))
        throw "Mapper 121 CHR must be 8 KiB to 256 KiB in steps of 8 KiB, or 512 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

// The A9713's half; the A9711 has no such register.
function select_half(d, prg_size, half)
{
    if (prg_size > HALF)
        cpu_write(d, 0x5180, half << 7);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    cpu_write(d, 0x8003, 0x00);
    local half_size = prg_size > HALF ? HALF : prg_size;
    for (local half = 0; half < prg_size / half_size; half++) {
        select_half(d, prg_size, half);
        for (local bank = 0; bank < half_size / 0x2000; bank += 2) {
            mmc3_select_prg(d, bank);
            cpu_read(d, 0x8000, 0x4000);
        }
    }
    select_half(d, prg_size, 0);
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    if (chr_size <= HALF) {
        for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
        return;
    }
    // $5180 = 0 and PPU A12 = 0 are the first half on both boards, $80 and A12 = 1 the second.
    cpu_write(d, 0x5180, 0x00);
    for (local bank = 0; bank < HALF / 0x400; bank += 4) {
        cpu_write(d, 0x8000, 0x82, 0x8001, bank, 0x8000, 0x83, 0x8001, bank + 1,
                     0x8000, 0x84, 0x8001, bank + 2, 0x8000, 0x85, 0x8001, bank + 3);
        ppu_read(d, 0x0000, 0x1000);
    }
    cpu_write(d, 0x5180, 0x80);
    for (local bank = 0; bank < HALF / 0x400; bank += 4) {
        mmc3_select_r2_r5(d, bank);
        ppu_read(d, 0x1000, 0x1000);
    }
    cpu_write(d, 0x5180, 0x00);
}
