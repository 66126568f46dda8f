// Shared by the Bandai EEPROM scripts (16.nut, 157.nut, 159.nut), loaded with load_helper: the
// serial EEPROM spoken to bit by bit (I²C) through $800D. Bit 5 is SCL, bit 6 the reader's SDA, bit
// 7 = 1 releases SDA so the chip can drive it; the chip's SDA comes back in bit 4 of any read of
// $6000-$7FFF. Every line level is one CPU write; the writes are gathered into commands of eight
// and sent before each look at SDA.
// 24C02 (256 bytes, mapper 16): device byte $A0/$A1, a word address, sequential reads.
// X24C01 (128 bytes, mapper 159): the first byte is the address and R/W, no device code;
// Bandai's code clocks address and data least significant bit first, so these helpers do too
// and the bytes come out in the game's address order, as emulators keep them.

const EEPROM_PORT = 0x800D;
const EEPROM_DATA = 0x6000;
const EEPROM_SCL = 0x20;
const EEPROM_SDA = 0x40;
const EEPROM_RELEASE = 0xC0; // SDA released (bit 7) and high
const EEPROM_IDLE = 0x60;    // SCL and SDA high
const EEPROM_24C02_WRITE = 0xA0;
const EEPROM_24C02_READ = 0xA1;
// A write cycle takes up to 10 ms; each try is at least one round trip to the dumper.
const EEPROM_BUSY_TRIES = 200;

eeprom_pending <- [];

function eeprom_level(d, value)
{
    eeprom_pending.push(EEPROM_PORT);
    eeprom_pending.push(value);
    if (eeprom_pending.len() == 16)
        eeprom_flush(d);
}

function eeprom_flush(d)
{
    if (eeprom_pending.len() == 0)
        return;
    local args = [this, d];
    args.extend(eeprom_pending);
    eeprom_pending.clear();
    cpu_write.acall(args);
}

function eeprom_hex(value)
{
    local digits = "0123456789ABCDEF";
    return "$" + digits.slice((value >> 4) & 15, ((value >> 4) & 15) + 1) +
           digits.slice(value & 15, (value & 15) + 1);
}

// START (also a repeated start): SDA falls while SCL is high.
function eeprom_start(d)
{
    foreach (v in [EEPROM_SDA, EEPROM_SDA | EEPROM_SCL, EEPROM_SCL, 0x00])
        eeprom_level(d, v);
}

// STOP: SDA rises while SCL is high; the bus is left idle.
function eeprom_stop(d)
{
    foreach (v in [0x00, EEPROM_SCL, EEPROM_IDLE])
        eeprom_level(d, v);
    eeprom_flush(d);
}

// One clock with SDA released; the level the chip drives while SCL is high.
function eeprom_read_bit(d)
{
    eeprom_level(d, EEPROM_RELEASE);
    eeprom_level(d, EEPROM_RELEASE | EEPROM_SCL);
    eeprom_flush(d);
    local bit = (cpu_peek(d, EEPROM_DATA, 1)[0] >> 4) & 1;
    eeprom_level(d, EEPROM_RELEASE);
    return bit;
}

function eeprom_send_bit(d, bit)
{
    local sda = bit ? EEPROM_SDA : 0;
    eeprom_level(d, sda);
    eeprom_level(d, sda | EEPROM_SCL);
    eeprom_level(d, sda);
}

// `count` bits of `value`, most significant first, or least significant first.
function eeprom_send_bits(d, value, count, lsb_first)
{
    for (local i = 0; i < count; i++)
        eeprom_send_bit(d, (value >> (lsb_first ? i : count - 1 - i)) & 1);
}

// The chip's acknowledge after a byte: true when it pulled SDA low.
function eeprom_acknowledged(d)
{
    return eeprom_read_bit(d) == 0;
}

function eeprom_expect_ack(d, what)
{
    if (!eeprom_acknowledged(d)) {
        eeprom_stop(d);
        throw "the EEPROM did not acknowledge the " + what;
    }
}

function eeprom_receive(d, lsb_first, more)
{
    local value = 0;
    for (local i = 0; i < 8; i++) {
        local bit = eeprom_read_bit(d);
        value = lsb_first ? value | (bit << i) : (value << 1) | bit;
    }
    // ACK asks for the next byte, NACK ends the read.
    eeprom_send_bit(d, more ? 0 : 1);
    return value;
}

// START and the first byte, again while the chip is busy with a write cycle (it does not
// acknowledge then).
function eeprom_begin(d, first, lsb_first)
{
    for (local tries = 0; tries < EEPROM_BUSY_TRIES; tries++) {
        eeprom_start(d);
        eeprom_send_bits(d, first, 8, lsb_first);
        if (eeprom_acknowledged(d))
            return;
        eeprom_stop(d);
    }
    throw "the EEPROM does not answer: no chip on the board, or it never ends a write";
}

function eeprom24_read(d, size)
{
    eeprom_level(d, EEPROM_IDLE);
    eeprom_begin(d, EEPROM_24C02_WRITE, false);
    eeprom_send_bits(d, 0, 8, false);
    eeprom_expect_ack(d, "word address");
    eeprom_start(d);
    eeprom_send_bits(d, EEPROM_24C02_READ, 8, false);
    eeprom_expect_ack(d, "read request");
    local bytes = [];
    for (local i = 0; i < size; i++)
        bytes.push(eeprom_receive(d, false, i + 1 < size));
    eeprom_stop(d);
    return bytes;
}

// One byte per write cycle: page sizes differ between chip makers.
function eeprom24_write(d, address, value)
{
    eeprom_begin(d, EEPROM_24C02_WRITE, false);
    eeprom_send_bits(d, address, 8, false);
    eeprom_expect_ack(d, "word address " + eeprom_hex(address));
    eeprom_send_bits(d, value, 8, false);
    eeprom_expect_ack(d, "byte for " + eeprom_hex(address));
    eeprom_stop(d);
}

// X24C01: one byte per transaction (the chip counts its address the other way round).
function x24c01_read(d, size)
{
    eeprom_level(d, EEPROM_IDLE);
    local bytes = [];
    for (local address = 0; address < size; address++) {
        eeprom_begin(d, address | 0x80, true); // address bits 0-6, then R/W = 1
        bytes.push(eeprom_receive(d, true, false));
        eeprom_stop(d);
    }
    return bytes;
}

function x24c01_write(d, address, value)
{
    eeprom_begin(d, address, true);
    eeprom_send_bits(d, value, 8, true);
    eeprom_expect_ack(d, "byte for " + eeprom_hex(address));
    eeprom_stop(d);
}

// With SDA released and no transfer going on, nothing pulls the line low: a data bit reading 0
// there is no EEPROM line at all (an FCG board, or open bus), whose zeros would pass for
// acknowledges and data.
function eeprom_check_line(d)
{
    eeprom_level(d, EEPROM_IDLE);
    eeprom_level(d, EEPROM_RELEASE | EEPROM_SCL);
    eeprom_flush(d);
    local bit = (cpu_peek(d, EEPROM_DATA, 1)[0] >> 4) & 1;
    eeprom_level(d, EEPROM_IDLE);
    if (bit == 0)
        throw "no EEPROM data line: bit 4 of $6000 reads 0 while SDA is released";
}

// Read Save puts the EEPROM's bytes in the image; Write Save writes the image's bytes, then
// reads them all back and fails on the first difference.
function eeprom_transfer(d, size, read_all, write_byte)
{
    eeprom_check_line(d);
    if (!ram_writing) {
        image_put(d, read_all(d, size));
        return;
    }
    local bytes = image_take(d, size);
    foreach (address, value in bytes)
        write_byte(d, address, value);
    local back = read_all(d, size);
    foreach (address, value in bytes)
        if (back[address] != value)
            throw "EEPROM byte " + eeprom_hex(address) + " reads back " +
                  eeprom_hex(back[address]) + " after writing " + eeprom_hex(value);
}
