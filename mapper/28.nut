// Mapper 28, Action 53: InfiniteNESLives CPLD multicarts, 32 KiB PRG banks up to 8 MiB, CHR RAM; dump only
// Registers are reached in two steps: $5000 selects one ($00 CHR, $01 inner bank, $80 mode,
// $81 outer bank), then a write anywhere in $8000-$FFFF stores the value (no bus conflicts).
// The dump sets 32 KiB mode with a 32 KiB outer size, so the outer bank alone names each
// 32 KiB of the ROM. No self-flash path is documented for this board: no flash functions.

const BANK = 0x8000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x800000 || prg_size % BANK != 0)
        throw "Action 53 PRG must be 32 KiB to 8 MiB in steps of 32 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Action 53 has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function board_memory(d)
{
    return { chr_ram = 0x8000 };
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    // Mode: 32 KiB PRG, 32 KiB outer size, one-screen mirroring.
    cpu_write(d, 0x5000, 0x80, 0x8000, 0x00, 0x5000, 0x81);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, BANK);
    }
}
