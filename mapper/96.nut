// Mapper 96, Bandai Oeka Kids: the two Oeka Kids Anpanman games.
// PRG up to 128 KiB in 32 KiB banks switched by a latch with bus conflicts (bits 1-0); CHR is
// 32 KiB of RAM. No save memory, no flash.

// The latch takes the written value AND the ROM's byte: a byte v of the visible bank whose
// bits 1-0 hold those of `bank` lets bank through unchanged. Found anew after every switch,
// since the whole window moves.
function select_prg(d, bank)
{
    local visible = cpu_peek(d, 0x8000, 0x8000);
    foreach (offset, v in visible) {
        if ((v & bank & 3) == bank) {
            cpu_write(d, 0x8000 + offset, bank);
            return;
        }
    }
    throw "no byte in the visible bank lets bank " + bank + " through the bus conflict";
}

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size % 0x8000 != 0 || prg_size > 0x20000)
        throw "Oeka Kids PRG must be 32 KiB to 128 KiB in 32 KiB steps, not " + prg_size;
    if (chr_size != 0)
        throw "Oeka Kids has CHR RAM, not " + chr_size + " bytes of CHR ROM";
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        select_prg(d, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}
