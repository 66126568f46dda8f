// Mapper 224, Jncota KT-008: an MMC3 with 8 KiB PRG banks up to 1 MiB (the 512 KiB half at $5000 bit 2), CHR RAM, 8 KiB work RAM at $6000
// Each 512 KiB half is selected at $5000, with $5001-$5003 written 0 as the games do, and read
// through R6/R7 at $8000-$BFFF.

load_helper("mmc3.nut");

const HALF = 0x80000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x100000 || prg_size % 0x4000 != 0)
        throw "Mapper 224 PRG must be 32 KiB to 1 MiB in steps of 16 KiB, not " + prg_size;
    if (prg_size > HALF && prg_size != 0x100000)
        throw "Mapper 224 PRG above 512 KiB must be two full halves of 512 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper 224 has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    local half_size = prg_size > HALF ? HALF : prg_size;
    for (local half = 0; half < prg_size / half_size; half++) {
        cpu_write(d, 0x5000, half << 2, 0x5001, 0, 0x5002, 0, 0x5003, 0);
        for (local bank = 0; bank < half_size / 0x2000; bank += 2) {
            mmc3_select_prg(d, bank);
            cpu_read(d, 0x8000, 0x4000);
        }
    }
    cpu_write(d, 0x5000, 0);
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000)
        throw "Mapper 224 work RAM is 8 KiB, not " + ram_size;
    cpu_write(d, 0xA001, 0x80);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0xA001, 0x00);
}
