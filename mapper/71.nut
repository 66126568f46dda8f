// Mapper 71, Camerica: Codemasters' BF9093/BF9097 boards. Writes to $C000-$FFFF select the
// 16 KiB PRG bank at $8000 (the last 16 KiB fixed at $C000), CHR RAM; PRG up to 256 KiB. The
// chip keeps the ROM off during writes: no bus conflicts. Writes go to $C000, away from the
// CIC-stun latch at $E000-$FFFF and Fire Hawk's mirroring register at $9000. No save memory,
// no rewritable version.

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "Camerica PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Camerica boards have CHR RAM only; set the CHR size to none, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0xC000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    throw "Camerica boards have CHR RAM only; set the CHR size to none, not " + chr_size;
}
