<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BankRow</name>
    <message>
        <source>Each square is an 8 KiB bank, the PRG&apos;s first, then the CHR&apos;s: green read as usual, yellow needed more reads, red never read alike.</source>
        <translation>Each square is an 8 KiB bank, the PRG&apos;s first, then the CHR&apos;s: green read as usual, yellow needed more reads, red never read alike.</translation>
    </message>
</context>
<context>
    <name>CartridgeTables</name>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: cannot read: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3; the row is skipped</source>
        <translation>%1:%2: %3; the row is skipped</translation>
    </message>
    <message>
        <source>The database folder %1 does not exist.</source>
        <translation>The database folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Not added to your own table: the tables hold mappers 0 to 255 only.</source>
        <translation>Not added to your own table: the tables hold mappers 0 to 255 only.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Cannot make the folder %1.</translation>
    </message>
    <message>
        <source>Cannot write your own table in %1: %2</source>
        <translation>Cannot write your own table in %1: %2</translation>
    </message>
    <message>
        <source>Added to your own table (%1): Info will know this cartridge.</source>
        <translation>Added to your own table (%1): Info will know this cartridge.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The database&apos;s %1 (%2) is not a value of the settings list; using %3.</source>
        <translation>The database&apos;s %1 (%2) is not a value of the settings list; using %3.</translation>
    </message>
    <message>
        <source>PRG size</source>
        <translation>PRG size</translation>
    </message>
    <message>
        <source>CHR size</source>
        <translation>CHR size</translation>
    </message>
    <message>
        <source>mirroring</source>
        <translation>mirroring</translation>
    </message>
    <message>
        <source>save-RAM size</source>
        <translation>save-RAM size</translation>
    </message>
    <message>
        <source>The cartridge is not in the built-in database: give --mapper and the sizes (--prg, --chr, --mirroring, --ram) to dump it.</source>
        <translation>The cartridge is not in the built-in database: give --mapper and the sizes (--prg, --chr, --mirroring, --ram) to dump it.</translation>
    </message>
    <message>
        <source>Cancelling: the erase stops at its next check.</source>
        <translation>Cancelling: the erase stops at its next check.</translation>
    </message>
    <message>
        <source>The operation cannot be cancelled here and runs to its end; press Ctrl-C again to stop at once.</source>
        <translation>The operation cannot be cancelled here and runs to its end; press Ctrl-C again to stop at once.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an allowed size; allowed: %3</source>
        <translation>%1: &quot;%2&quot; is not an allowed size; allowed: %3</translation>
    </message>
    <message>
        <source>--mapper: &quot;%1&quot; is not a mapper number (0 to 255)</source>
        <translation>--mapper: &quot;%1&quot; is not a mapper number (0 to 255)</translation>
    </message>
    <message>
        <source>--mirroring: &quot;%1&quot; is not one of auto, horizontal, vertical, 4screen</source>
        <translation>--mirroring: &quot;%1&quot; is not one of auto, horizontal, vertical, 4screen</translation>
    </message>
    <message>
        <source>--scripts: &quot;%1&quot; is not a folder</source>
        <translation>--scripts: &quot;%1&quot; is not a folder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file name</source>
        <translation>&quot;%1&quot; is a folder, not a file name</translation>
    </message>
    <message>
        <source>cannot write into the folder &quot;%1&quot;</source>
        <translation>cannot write into the folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 does not take %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs --mapper N and --ram SIZE</source>
        <translation>%1 needs --mapper N and --ram SIZE</translation>
    </message>
    <message>
        <source>usage: vexa3-cli info
       vexa3-cli dump OUT.nes [--mapper N] [--prg SIZE] [--chr SIZE]
                 [--mirroring auto|horizontal|vertical|4screen] [--ram SIZE]
       vexa3-cli read-ram OUT.sav --mapper N --ram SIZE
       vexa3-cli write-ram IN.sav --mapper N --ram SIZE
       vexa3-cli flash IN.nes
  every command also takes --old-adapter, --scripts DIR and --quiet;
  vexa3-cli --help tells more
</source>
        <translation>usage: vexa3-cli info
       vexa3-cli dump OUT.nes [--mapper N] [--prg SIZE] [--chr SIZE]
                 [--mirroring auto|horizontal|vertical|4screen] [--ram SIZE]
       vexa3-cli read-ram OUT.sav --mapper N --ram SIZE
       vexa3-cli write-ram IN.sav --mapper N --ram SIZE
       vexa3-cli flash IN.nes
  every command also takes --old-adapter, --scripts DIR and --quiet;
  vexa3-cli --help tells more
</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>vexa3-cli: dump, flash and back up Famicom/NES cartridges with the Vexa dumper.

Commands:
  info                 identify the inserted cartridge from the built-in database
  dump OUT.nes         dump PRG and CHR into an iNES file; without --mapper the
                       cartridge is identified first and the database gives the
                       mapper, sizes, mirroring and save-RAM size (options given
                       override them)
  read-ram OUT.sav     read the battery save RAM into a file
  write-ram IN.sav     write a save file into the battery save RAM
  flash IN.nes         flash an iNES image into a rewritable cartridge (the
                       mapper comes from the file&apos;s header)

Options:
  --mapper N           iNES mapper number, 0 to 255 (default 0)
  --prg SIZE           PRG size: %1 (default %2)
  --chr SIZE           CHR size: %3 (default %4)
  --ram SIZE           save-RAM size: %5 (default %6)
  --mirroring M        auto, horizontal, vertical or 4screen (default auto)
  --old-adapter        the cartridge sits in an old NES adapter
  --scripts DIR        take the mapper scripts N.nut from DIR instead of the
                       mapper folder beside the program
  --dumper PATH        use exactly this dumper: its mount point (a drive letter
                       on Windows); fails if it is no dumper. Default: the
                       VEXA_DUMPER environment variable, else the first found
  --quiet              print only errors and the verdict
  --help, --version
SIZE is a byte count or a number with K or M (256K); 0 or none for no CHR ROM
or no save RAM.

Exit status: 0 success, 1 operation or device failure, 2 usage error,
3 cartridge not in the database when it had to be identified.
</source>
        <translation>vexa3-cli: dump, flash and back up Famicom/NES cartridges with the Vexa dumper.

Commands:
  info                 identify the inserted cartridge from the built-in database
  dump OUT.nes         dump PRG and CHR into an iNES file; without --mapper the
                       cartridge is identified first and the database gives the
                       mapper, sizes, mirroring and save-RAM size (options given
                       override them)
  read-ram OUT.sav     read the battery save RAM into a file
  write-ram IN.sav     write a save file into the battery save RAM
  flash IN.nes         flash an iNES image into a rewritable cartridge (the
                       mapper comes from the file&apos;s header)

Options:
  --mapper N           iNES mapper number, 0 to 255 (default 0)
  --prg SIZE           PRG size: %1 (default %2)
  --chr SIZE           CHR size: %3 (default %4)
  --ram SIZE           save-RAM size: %5 (default %6)
  --mirroring M        auto, horizontal, vertical or 4screen (default auto)
  --old-adapter        the cartridge sits in an old NES adapter
  --scripts DIR        take the mapper scripts N.nut from DIR instead of the
                       mapper folder beside the program
  --dumper PATH        use exactly this dumper: its mount point (a drive letter
                       on Windows); fails if it is no dumper. Default: the
                       VEXA_DUMPER environment variable, else the first found
  --quiet              print only errors and the verdict
  --help, --version
SIZE is a byte count or a number with K or M (256K); 0 or none for no CHR ROM
or no save RAM.

Exit status: 0 success, 1 operation or device failure, 2 usage error,
3 cartridge not in the database when it had to be identified.
</translation>
    </message>
    <message>
        <source>--header: &quot;%1&quot; is not one of ines, nes2</source>
        <translation>--header: &quot;%1&quot; is not one of ines, nes2</translation>
    </message>
    <message>
        <source>--submapper: &quot;%1&quot; is not a submapper (0 to 15)</source>
        <translation>--submapper: &quot;%1&quot; is not a submapper (0 to 15)</translation>
    </message>
    <message>
        <source>--submapper needs --header nes2</source>
        <translation>--submapper needs --header nes2</translation>
    </message>
    <message>
        <source>check needs --dat FILE, a known-good list</source>
        <translation>check needs --dat FILE, a known-good list</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an allowed size; allowed: %3 (with --header nes2 also any multiple of 16K)</source>
        <translation>%1: &quot;%2&quot; is not an allowed size; allowed: %3 (with --header nes2 also any multiple of 16K)</translation>
    </message>
    <message>
        <source>The cartridge matches more than one database entry: give --mapper and the sizes (--prg, --chr, --mirroring, --ram) of the one inserted to dump it.</source>
        <translation>The cartridge matches more than one database entry: give --mapper and the sizes (--prg, --chr, --mirroring, --ram) of the one inserted to dump it.</translation>
    </message>
    <message>
        <source>--script-time-limit: &quot;%1&quot; is not a number of seconds (1 to 86400)</source>
        <translation>--script-time-limit: &quot;%1&quot; is not a number of seconds (1 to 86400)</translation>
    </message>
    <message>
        <source>  --script-time-limit S  stop a mapper script that runs S seconds without
                       touching the dumper (default 60)
</source>
        <translation>  --script-time-limit S  stop a mapper script that runs S seconds without
                       touching the dumper (default 60)
</translation>
    </message>
    <message>
        <source>fix-header: the dump matches no entry of the list; nothing written.</source>
        <translation>fix-header: the dump matches no entry of the list; nothing written.</translation>
    </message>
    <message>
        <source>The header already agrees with the list; nothing written.</source>
        <translation>The header already agrees with the list; nothing written.</translation>
    </message>
    <message>
        <source>fix-header: &quot;%1&quot; exists; name the output with -o to replace it.</source>
        <translation>fix-header: &quot;%1&quot; exists; name the output with -o to replace it.</translation>
    </message>
    <message>
        <source>Header written: %1</source>
        <translation>Header written: %1</translation>
    </message>
    <message>
        <source>Not added to your own table: the window at CPU $E000 did not read the same before and after the dump.</source>
        <translation>Not added to your own table: the window at CPU $E000 did not read the same before and after the dump.</translation>
    </message>
    <message>
        <source>fix-header needs --dat FILE, a known-good list</source>
        <translation>fix-header needs --dat FILE, a known-good list</translation>
    </message>
    <message>
        <source>       vexa3-cli fix-header IN.nes --dat LIST [-o OUT.nes] [--header ines|nes2]
  fix-header gives a dump the header of its entry in the list
</source>
        <translation>       vexa3-cli fix-header IN.nes --dat LIST [-o OUT.nes] [--header ines|nes2]
  fix-header gives a dump the header of its entry in the list
</translation>
    </message>
    <message>
        <source>  fix-header IN.nes    give a dump the header its entry in a known-good list (--dat)
                       gives: mapper, submapper, mirroring, battery, ROM and RAM
                       sizes, console type and timing; NES 2.0 unless --header
                       ines. Writes IN.fixed.nes, or -o OUT.nes (-o IN.nes replaces
                       the input); refuses a dump the list does not hold
  --no-report          no report beside the dump (NAME.txt for NAME.nes: version,
                       dumper, settings, checksums, list verdict, reads, time)
  --database DIR       also search rom_table.tsv and release_table.tsv in DIR
                       (default: the VEXA_DATABASE_DIR environment variable),
                       after your own table and before the built-in rows
Exit status 4: the known-good list cannot be read or is malformed.
</source>
        <translation>  fix-header IN.nes    give a dump the header its entry in a known-good list (--dat)
                       gives: mapper, submapper, mirroring, battery, ROM and RAM
                       sizes, console type and timing; NES 2.0 unless --header
                       ines. Writes IN.fixed.nes, or -o OUT.nes (-o IN.nes replaces
                       the input); refuses a dump the list does not hold
  --no-report          no report beside the dump (NAME.txt for NAME.nes: version,
                       dumper, settings, checksums, list verdict, reads, time)
  --database DIR       also search rom_table.tsv and release_table.tsv in DIR
                       (default: the VEXA_DATABASE_DIR environment variable),
                       after your own table and before the built-in rows
Exit status 4: the known-good list cannot be read or is malformed.
</translation>
    </message>
    <message>
        <source>--max-reads: &quot;%1&quot; is not a number of reads (%2 to %3)</source>
        <translation>--max-reads: &quot;%1&quot; is not a number of reads (%2 to %3)</translation>
    </message>
    <message>
        <source>--seconds: &quot;%1&quot; is not a number of seconds (1 to 3600)</source>
        <translation>--seconds: &quot;%1&quot; is not a number of seconds (1 to 3600)</translation>
    </message>
    <message>
        <source>       vexa3-cli check IN.nes --dat LIST
       vexa3-cli contact-test [--seconds N]
  dump also takes --dat LIST, --header ines|nes2 and --submapper N;
  every command also takes --verify
</source>
        <translation>       vexa3-cli check IN.nes --dat LIST
       vexa3-cli contact-test [--seconds N]
  dump also takes --dat LIST, --header ines|nes2 and --submapper N;
  every command also takes --verify
</translation>
    </message>
    <message>
        <source>
Verified dumps:
  check IN.nes         look an existing dump up in a known-good list (--dat)
  contact-test [--seconds N]  read the power-on windows of PRG and CHR again and
                       again for N seconds (default 20), show how stable each
                       256-byte block is, and write nothing to the cartridge
  --verify             read everything twice and read banks that differ again
                       until two reads agree; read writes back and compare them
  --max-reads N        with --verify, read a bank at most N times (default 8)
  --dat LIST           after a dump, look it up in a known-good list: an XML DAT
                       (&lt;game&gt;/&lt;rom crc sha1&gt;) or the NES 2.0 XML database
  --header ines|nes2   header of the dump (default ines); nes2 allows mappers
                       up to 4095 and any PRG size in steps of 16K
  --submapper N        NES 2.0 submapper, 0 to 15 (else the list&apos;s, on a match)
</source>
        <translation>
Verified dumps:
  check IN.nes         look an existing dump up in a known-good list (--dat)
  contact-test [--seconds N]  read the power-on windows of PRG and CHR again and
                       again for N seconds (default 20), show how stable each
                       256-byte block is, and write nothing to the cartridge
  --verify             read everything twice and read banks that differ again
                       until two reads agree; read writes back and compare them
  --max-reads N        with --verify, read a bank at most N times (default 8)
  --dat LIST           after a dump, look it up in a known-good list: an XML DAT
                       (&lt;game&gt;/&lt;rom crc sha1&gt;) or the NES 2.0 XML database
  --header ines|nes2   header of the dump (default ines); nes2 allows mappers
                       up to 4095 and any PRG size in steps of 16K
  --submapper N        NES 2.0 submapper, 0 to 15 (else the list&apos;s, on a match)
</translation>
    </message>
    <message>
        <source>The cartridge may be erased or partly written: flash the file again before using it.</source>
        <translation>The cartridge may be erased or partly written: flash the file again before using it.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>it cannot be opened</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>flash-id needs --mapper N</source>
        <translation>flash-id needs --mapper N</translation>
    </message>
    <message>
        <source>
  flash-id --mapper N  read the software ID of a rewritable cartridge&apos;s flash
                       chip with mapper N&apos;s script and name the chip
</source>
        <translation>
  flash-id --mapper N  read the software ID of a rewritable cartridge&apos;s flash
                       chip with mapper N&apos;s script and name the chip
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>Save log...</source>
        <translation>Save log...</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 could not be written.</translation>
    </message>
</context>
<context>
    <name>DumpReport</name>
    <message>
        <source>The report %1 could not be written: %2</source>
        <translation>The report %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Report: %1</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Load file failed.</source>
        <translation>Cannot read the file.</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>Unknown operation.</translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG CRC: 0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR CRC: 0x</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>Cannot write the file.</translation>
    </message>
    <message>
        <source>Can not open Vexa Dumper.</source>
        <translation>Cannot open the Vexa dumper.</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>The dumper could not be initialised.</translation>
    </message>
    <message>
        <source>Not enough memory for the image.</source>
        <translation>Not enough memory for the image.</translation>
    </message>
    <message>
        <source>The file is larger than any cartridge image: %1 bytes.</source>
        <translation>The file is larger than any cartridge image: %1 bytes.</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of PRG are missing.</source>
        <translation>%1 of the %2 bytes of PRG are missing.</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of CHR are missing.</source>
        <translation>%1 of the %2 bytes of CHR are missing.</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of save RAM are missing.</source>
        <translation>%1 of the %2 bytes of save RAM are missing.</translation>
    </message>
    <message>
        <source>The dumper did not answer the key request.</source>
        <translation>The dumper did not answer the key request.</translation>
    </message>
    <message>
        <source>The PRG CRC matches the database&apos;s entry.</source>
        <translation>The PRG CRC matches the database&apos;s entry.</translation>
    </message>
    <message>
        <source>The PRG CRC differs from the database&apos;s entry (0x%1): a bad dump, or another version.</source>
        <translation>The PRG CRC differs from the database&apos;s entry (0x%1): a bad dump, or another version.</translation>
    </message>
    <message>
        <source>The save RAM reads as empty: wrong size, or no battery RAM on this board?</source>
        <translation>The save RAM reads as empty: wrong size, or no battery RAM on this board?</translation>
    </message>
    <message>
        <source>Every byte reads 0x%1; nothing was saved.</source>
        <translation>Every byte reads 0x%1; nothing was saved.</translation>
    </message>
    <message>
        <source>Each 256-byte page reads as the high byte of its address (open bus); nothing was saved.</source>
        <translation>Each 256-byte page reads as the high byte of its address (open bus); nothing was saved.</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>Cannot read the cartridge.</translation>
    </message>
    <message>
        <source>No cartridge answers: CPU $E000-$FFFF reads as the byte 0x%1. Nothing was written.</source>
        <translation>No cartridge answers: CPU $E000-$FFFF reads as the byte 0x%1. Nothing was written.</translation>
    </message>
    <message>
        <source>No cartridge answers: CPU $E000-$FFFF reads as the open bus. Nothing was written.</source>
        <translation>No cartridge answers: CPU $E000-$FFFF reads as the open bus. Nothing was written.</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings came from that entry. Set them by hand to keep a dump that differs from it.</source>
        <translation>Nothing was saved: the settings came from that entry. Set them by hand to keep a dump that differs from it.</translation>
    </message>
    <message>
        <source>The whole %1 reads as the byte 0x%2: no cartridge, or it does not answer.</source>
        <translation>The whole %1 reads as the byte 0x%2: no cartridge, or it does not answer.</translation>
    </message>
    <message>
        <source>Each 8 KiB of the %1 reads as one byte or as the open bus: no cartridge, or it does not answer.</source>
        <translation>Each 8 KiB of the %1 reads as one byte or as the open bus: no cartridge, or it does not answer.</translation>
    </message>
    <message>
        <source>%1 data line D%2 always reads %3: clean the contacts or check the cartridge</source>
        <translation>%1 data line D%2 always reads %3: clean the contacts or check the cartridge</translation>
    </message>
    <message>
        <source>The second half of the %1 repeats the first: the cartridge probably holds %2 KiB (CRC 0x%3), not %4 KiB. The dump keeps the size asked.</source>
        <translation>The second half of the %1 repeats the first: the cartridge probably holds %2 KiB (CRC 0x%3), not %4 KiB. The dump keeps the size asked.</translation>
    </message>
    <message>
        <source>The database knows that %1 KiB %2 as &quot;%3&quot;.</source>
        <translation>The database knows that %1 KiB %2 as &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1 address line A%2 looks stuck: every byte reads the same as the one that differs from it in that line alone. Clean the contacts or check the cartridge.</source>
        <translation>%1 address line A%2 looks stuck: every byte reads the same as the one that differs from it in that line alone. Clean the contacts or check the cartridge.</translation>
    </message>
    <message>
        <source>The known-good list knows the smaller image as &quot;%1&quot;.</source>
        <translation>The known-good list knows the smaller image as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file holds %1 bytes; its first %2 are written, the rest is left out.</source>
        <translation>The file holds %1 bytes; its first %2 are written, the rest is left out.</translation>
    </message>
    <message>
        <source>The file is too short for a header: %1 bytes.</source>
        <translation>The file is too short for a header: %1 bytes.</translation>
    </message>
    <message>
        <source>The file&apos;s header announces no PRG ROM.</source>
        <translation>The file&apos;s header announces no PRG ROM.</translation>
    </message>
    <message>
        <source>The file&apos;s header announces a ROM larger than any file can hold.</source>
        <translation>The file&apos;s header announces a ROM larger than any file can hold.</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, fewer than the %2 its header announces.</source>
        <translation>The file holds %1 bytes, fewer than the %2 its header announces.</translation>
    </message>
    <message>
        <source>Nothing was saved: no .nes header can state these ROM sizes.</source>
        <translation>Nothing was saved: no .nes header can state these ROM sizes.</translation>
    </message>
    <message>
        <source>The header is NES 2.0: an iNES header cannot state this mapper or these ROM sizes.</source>
        <translation>The header is NES 2.0: an iNES header cannot state this mapper or these ROM sizes.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>Update Firmware</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;Failed.</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Success!</translation>
    </message>
    <message>
        <source>This version of vexa3 cannot update the dumper&apos;s firmware.</source>
        <translation>This version of vexa3 cannot update the dumper&apos;s firmware.</translation>
    </message>
</context>
<context>
    <name>KnownGood</name>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>four-screen</source>
        <translation>four-screen</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>a value is not a number</translation>
    </message>
    <message>
        <source>The known-good list is malformed at line %1: %2</source>
        <translation>The known-good list is malformed at line %1: %2</translation>
    </message>
    <message>
        <source>The known-good list holds no game.</source>
        <translation>The known-good list holds no game.</translation>
    </message>
    <message>
        <source>Cannot read the known-good list %1: %2</source>
        <translation>Cannot read the known-good list %1: %2</translation>
    </message>
    <message>
        <source>ROM without header: CRC-32 %1, SHA-1 %2</source>
        <translation>ROM without header: CRC-32 %1, SHA-1 %2</translation>
    </message>
    <message>
        <source>Whole file: CRC-32 %1, SHA-1 %2</source>
        <translation>Whole file: CRC-32 %1, SHA-1 %2</translation>
    </message>
    <message>
        <source>Not in the list: a bad dump, or a version the list lacks</source>
        <translation>Not in the list: a bad dump, or a version the list lacks</translation>
    </message>
    <message>
        <source>Known good: %1</source>
        <translation>Known good: %1</translation>
    </message>
    <message>
        <source>The list gives mapper %1; the dump used %2.</source>
        <translation>The list gives mapper %1; the dump used %2.</translation>
    </message>
    <message>
        <source>The list gives %1 mirroring; the dump used %2.</source>
        <translation>The list gives %1 mirroring; the dump used %2.</translation>
    </message>
    <message>
        <source>The list gives a battery; the dump has no save RAM.</source>
        <translation>The list gives a battery; the dump has no save RAM.</translation>
    </message>
    <message>
        <source>The list gives no battery; the dump has save RAM.</source>
        <translation>The list gives no battery; the dump has save RAM.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>The header now gives submapper %1, from the list.</source>
        <translation>The header now gives submapper %1, from the list.</translation>
    </message>
    <message>
        <source>The known-good list declares XML entities (line %1); a list has no use for them, so it is not read.</source>
        <translation>The known-good list declares XML entities (line %1); a list has no use for them, so it is not read.</translation>
    </message>
    <message>
        <source>a block name was expected</source>
        <translation>a block name was expected</translation>
    </message>
    <message>
        <source>&quot;(&quot; was expected after %1</source>
        <translation>&quot;(&quot; was expected after %1</translation>
    </message>
    <message>
        <source>a name was expected</source>
        <translation>a name was expected</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 has no value</translation>
    </message>
    <message>
        <source>blocks are nested too deeply</source>
        <translation>blocks are nested too deeply</translation>
    </message>
    <message>
        <source>a quoted text does not end on its line</source>
        <translation>a quoted text does not end on its line</translation>
    </message>
    <message>
        <source>the file ends inside a block</source>
        <translation>the file ends inside a block</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Mapper</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>Submapper</source>
        <translation>Submapper</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Console type</source>
        <translation>Console type</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>The list&apos;s entry gives no mapper or ROM sizes to write a header from (the NES 2.0 XML database does).</source>
        <translation>The list&apos;s entry gives no mapper or ROM sizes to write a header from (the NES 2.0 XML database does).</translation>
    </message>
    <message>
        <source>The list&apos;s sizes (PRG %1, CHR %2) need %3 bytes; the file holds %4.</source>
        <translation>The list&apos;s sizes (PRG %1, CHR %2) need %3 bytes; the file holds %4.</translation>
    </message>
    <message>
        <source>A NES 2.0 header cannot hold the list&apos;s entry (mapper %1, PRG %2, CHR %3).</source>
        <translation>A NES 2.0 header cannot hold the list&apos;s entry (mapper %1, PRG %2, CHR %3).</translation>
    </message>
    <message>
        <source>An iNES header cannot hold the list&apos;s entry (mapper %1, PRG %2, CHR %3); use a NES 2.0 header.</source>
        <translation>An iNES header cannot hold the list&apos;s entry (mapper %1, PRG %2, CHR %3); use a NES 2.0 header.</translation>
    </message>
    <message>
        <source>The header now follows the list:</source>
        <translation>The header now follows the list:</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--Cartridge information--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>Publisher: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>Year: </translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG Size: </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR Size: </translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>The slot reads empty: no cartridge was found.</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>The cartridge may be missing, not fully inserted, or faulty.</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>This cartridge is not in the built-in database.</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>Set the cartridge settings by hand, then dump.</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>Debug information: </translation>
    </message>
    <message>
        <source>Can not open Vexa Dumper.</source>
        <translation>Cannot open the Vexa dumper.</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>The dumper could not be initialised.</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>Cannot read the cartridge.</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>The cartridge reads differently each time: reinsert it and try again.</translation>
    </message>
    <message>
        <source>Korvel Driver Series for FC/NES 3.0 started.</source>
        <translation>vexa3 for FC/NES 3.0 started.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>Dump</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>Read RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>Write RAM</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>Identify the cartridge and fill in its settings</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>Dump the cartridge&apos;s ROM into a .nes file</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>Read the cartridge&apos;s save RAM into a .sav file</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>Flash a .nes file into a rewritable cartridge</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>Write a .sav file into the cartridge&apos;s save RAM</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;Failed.</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Success!</translation>
    </message>
    <message>
        <source>/mapper/</source>
        <translation>/mapper/</translation>
    </message>
    <message>
        <source>.nut</source>
        <translation>.nut</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>Mapper script not found:</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>Choose the RAM size first.</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>Dump ROM to</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES Rom (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>Dumping the ROM to:</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>Read save RAM to</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES Save (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>Reading the save to:</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>Open Save File</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES Save Files (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>Writing the save into the cartridge from:</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>Open ROM File</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM Files (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>The ROM file is too short.</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>Not an iNES ROM file.</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>Flashing the cartridge from:</translation>
    </message>
    <message>
        <source>PRG</source>
        <translation>PRG</translation>
    </message>
    <message>
        <source>CHR</source>
        <translation>CHR</translation>
    </message>
    <message>
        <source>Save RAM</source>
        <translation>Save RAM</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>This operation cannot be cancelled once started; it runs to its end.</source>
        <translation>This operation cannot be cancelled once started; it runs to its end.</translation>
    </message>
    <message>
        <source>Cancelling: the erase stops at its next check.</source>
        <translation>Cancelling: the erase stops at its next check.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1 dumpers are attached; using %2.</source>
        <translation>%1 dumpers are attached; using %2.</translation>
    </message>
    <message>
        <source>Using dumper %1</source>
        <translation>Using dumper %1</translation>
    </message>
    <message>
        <source>The dumper is busy: another program is using it.</source>
        <translation>The dumper is busy: another program is using it.</translation>
    </message>
    <message>
        <source>The dumper is busy: %1 is using it.</source>
        <translation>The dumper is busy: %1 is using it.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Which cartridge?</source>
        <translation>Which cartridge?</translation>
    </message>
    <message>
        <source>The window checksum belongs to several cartridges. Which one is inserted?</source>
        <translation>The window checksum belongs to several cartridges. Which one is inserted?</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Chosen: %1</translation>
    </message>
    <message>
        <source>None chosen: set the cartridge&apos;s settings by hand.</source>
        <translation>None chosen: set the cartridge&apos;s settings by hand.</translation>
    </message>
    <message>
        <source>%1: mapper %2, PRG %3KB, CHR %4KB</source>
        <translation>%1: mapper %2, PRG %3KB, CHR %4KB</translation>
    </message>
    <message>
        <source>The cartridge&apos;s window checksum (%1) belongs to %2 cartridges of the database:</source>
        <translation>The cartridge&apos;s window checksum (%1) belongs to %2 cartridges of the database:</translation>
    </message>
    <message>
        <source>(found in your own table)</source>
        <translation>(found in your own table)</translation>
    </message>
    <message>
        <source>CHR: RAM (bytes written to PPU $0000 read back; they were put back).</source>
        <translation>CHR: RAM (bytes written to PPU $0000 read back; they were put back).</translation>
    </message>
    <message>
        <source>CHR: ROM (bytes written to PPU $0000 are ignored).</source>
        <translation>CHR: ROM (bytes written to PPU $0000 are ignored).</translation>
    </message>
    <message>
        <source>CHR: unclear (PPU $0000 read back neither as written nor as before).</source>
        <translation>CHR: unclear (PPU $0000 read back neither as written nor as before).</translation>
    </message>
    <message>
        <source>The window at CPU $E000 reads the same twice (CRC-32 %1): the contacts are good.</source>
        <translation>The window at CPU $E000 reads the same twice (CRC-32 %1): the contacts are good.</translation>
    </message>
    <message>
        <source>Next: set the mapper and sizes by hand (the board&apos;s name and chips tell them), then dump with Verify and a known-good list; a dump the list knows goes into your own table, and Info knows the cartridge from then on.</source>
        <translation>Next: set the mapper and sizes by hand (the board&apos;s name and chips tell them), then dump with Verify and a known-good list; a dump the list knows goes into your own table, and Info knows the cartridge from then on.</translation>
    </message>
    <message>
        <source>Contact test</source>
        <translation>Contact test</translation>
    </message>
    <message>
        <source>Read the cartridge again and again for 20 seconds and show how stable each 256-byte block is, while you clean or re-seat it. Nothing is written.</source>
        <translation>Read the cartridge again and again for 20 seconds and show how stable each 256-byte block is, while you clean or re-seat it. Nothing is written.</translation>
    </message>
    <message>
        <source>One character per 256-byte block: &apos;.&apos; every read alike, 1-9 up to 10 %-90 % of reads differ, &apos;#&apos; more.</source>
        <translation>One character per 256-byte block: &apos;.&apos; every read alike, 1-9 up to 10 %-90 % of reads differ, &apos;#&apos; more.</translation>
    </message>
    <message>
        <source>Stop contact test</source>
        <translation>Stop contact test</translation>
    </message>
    <message>
        <source>The interpreter&apos;s full report could not be kept in %1.</source>
        <translation>The interpreter&apos;s full report could not be kept in %1.</translation>
    </message>
    <message>
        <source>The interpreter&apos;s full report is in %1.</source>
        <translation>The interpreter&apos;s full report is in %1.</translation>
    </message>
    <message>
        <source>The file was written, but the known-good list does not confirm it.</source>
        <translation>The file was written, but the known-good list does not confirm it.</translation>
    </message>
    <message>
        <source>Overwrite the save on the cartridge with %1?</source>
        <translation>Overwrite the save on the cartridge with %1?</translation>
    </message>
    <message>
        <source>The save now on the cartridge is first read into %1.</source>
        <translation>The save now on the cartridge is first read into %1.</translation>
    </message>
    <message>
        <source>Back up and write</source>
        <translation>Back up and write</translation>
    </message>
    <message>
        <source>Everything on the cartridge&apos;s PRG flash (%1 KiB) and CHR flash (%2 KiB) is erased.</source>
        <translation>Everything on the cartridge&apos;s PRG flash (%1 KiB) and CHR flash (%2 KiB) is erased.</translation>
    </message>
    <message>
        <source>Everything on the cartridge&apos;s PRG flash (%1 KiB) is erased.</source>
        <translation>Everything on the cartridge&apos;s PRG flash (%1 KiB) is erased.</translation>
    </message>
    <message>
        <source>Erase the cartridge and write %1 into it?</source>
        <translation>Erase the cartridge and write %1 into it?</translation>
    </message>
    <message>
        <source>Erase and write</source>
        <translation>Erase and write</translation>
    </message>
    <message>
        <source>Backing up the cartridge&apos;s save to file:</source>
        <translation>Backing up the cartridge&apos;s save to file:</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save was backed up to %1.</source>
        <translation>The cartridge&apos;s save was backed up to %1.</translation>
    </message>
    <message>
        <source>The save on the cartridge could not be backed up.</source>
        <translation>The save on the cartridge could not be backed up.</translation>
    </message>
    <message>
        <source>Write %1 into it anyway? What the cartridge holds now is then lost.</source>
        <translation>Write %1 into it anyway? What the cartridge holds now is then lost.</translation>
    </message>
    <message>
        <source>Write without a backup</source>
        <translation>Write without a backup</translation>
    </message>
    <message>
        <source>Nothing was written to the cartridge.</source>
        <translation>Nothing was written to the cartridge.</translation>
    </message>
    <message>
        <source>Script error: %1</source>
        <translation>Script error: %1</translation>
    </message>
    <message>
        <source>Script error in %1, line %2: %3</source>
        <translation>Script error in %1, line %2: %3</translation>
    </message>
    <message>
        <source>the dumper was disconnected</source>
        <translation>the dumper was disconnected</translation>
    </message>
    <message>
        <source>the dumper is busy with another program</source>
        <translation>the dumper is busy with another program</translation>
    </message>
    <message>
        <source>no removable volume answers as the dumper</source>
        <translation>no removable volume answers as the dumper</translation>
    </message>
    <message>
        <source>%1 is not a dumper: %2</source>
        <translation>%1 is not a dumper: %2</translation>
    </message>
    <message>
        <source>%1 is not a dumper</source>
        <translation>%1 is not a dumper</translation>
    </message>
    <message>
        <source>%1 is not an attached drive</source>
        <translation>%1 is not an attached drive</translation>
    </message>
    <message>
        <source>%1 is mounted but not a removable volume</source>
        <translation>%1 is mounted but not a removable volume</translation>
    </message>
    <message>
        <source>%1 is not a mounted volume</source>
        <translation>%1 is not a mounted volume</translation>
    </message>
    <message>
        <source>%1: is not a mounted removable volume</source>
        <translation>%1: is not a mounted removable volume</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>short read: %1 of %2 bytes</source>
        <translation>short read: %1 of %2 bytes</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 is not a valid file name</translation>
    </message>
    <message>
        <source>%1 is not a drive letter</source>
        <translation>%1 is not a drive letter</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>No dumper found</source>
        <translation>No dumper found</translation>
    </message>
    <message>
        <source>Dumper ready: %1</source>
        <translation>Dumper ready: %1</translation>
    </message>
    <message>
        <source>slot empty</source>
        <translation>slot empty</translation>
    </message>
    <message>
        <source>cartridge not in the database</source>
        <translation>cartridge not in the database</translation>
    </message>
    <message>
        <source>cartridge identified as %1</source>
        <translation>cartridge identified as %1</translation>
    </message>
    <message>
        <source>Back up cartridge</source>
        <translation>Back up cartridge</translation>
    </message>
    <message>
        <source>Identify the cartridge, dump its ROM and save into a folder, then wait for the next one</source>
        <translation>Identify the cartridge, dump its ROM and save into a folder, then wait for the next one</translation>
    </message>
    <message>
        <source>Back up cartridges into</source>
        <translation>Back up cartridges into</translation>
    </message>
    <message>
        <source>End backup</source>
        <translation>End backup</translation>
    </message>
    <message>
        <source>Backing up cartridges into %1.</source>
        <translation>Backing up cartridges into %1.</translation>
    </message>
    <message>
        <source>not identified: skipped</source>
        <translation>not identified: skipped</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>ROM written, save failed</source>
        <translation>ROM written, save failed</translation>
    </message>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <source>Waiting for the next cartridge (%1 backed up so far)...</source>
        <translation>Waiting for the next cartridge (%1 backed up so far)...</translation>
    </message>
    <message>
        <source>Backup ended: %1 cartridges.</source>
        <translation>Backup ended: %1 cartridges.</translation>
    </message>
    <message>
        <source>Backup summary</source>
        <translation>Backup summary</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>ROM file</source>
        <translation>ROM file</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Use a recently used file again: flash an image, write a save or choose a known-good list</source>
        <translation>Use a recently used file again: flash an image, write a save or choose a known-good list</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip ID</translation>
    </message>
    <message>
        <source>Read the software ID of a rewritable cartridge&apos;s flash chip with the selected mapper&apos;s script. Nothing is written.</source>
        <translation>Read the software ID of a rewritable cartridge&apos;s flash chip with the selected mapper&apos;s script. Nothing is written.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>Known-good list</source>
        <translation>Known-good list</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reading the flash chip&apos;s ID with the script of mapper %1:</source>
        <translation>Reading the flash chip&apos;s ID with the script of mapper %1:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start erase PRG...</source>
        <translation>Start erase PRG...</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG erased.</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>Start erase CHR...</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR erased.</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>Start flash PRG...</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG flashed.</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>Start flash CHR...</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR flashed.</translation>
    </message>
    <message>
        <source>Unknow operate!</source>
        <translation>Unknown operation.</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>The mapper script could not be loaded.
</translation>
    </message>
    <message>
        <source>Start dump PRG...</source>
        <translation>Start dump PRG...</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG dumped.</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>Start dump CHR...</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR dumped.</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>Start read SRAM...</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>Save RAM read.</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>Start write SRAM...</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>Save RAM written.</translation>
    </message>
    <message>
        <source>The erase could not be followed: the dumper cannot be read.</source>
        <translation>The erase could not be followed: the dumper cannot be read.</translation>
    </message>
    <message>
        <source>The erase did not finish: not a flash cartridge, or bad contact.</source>
        <translation>The erase did not finish: not a flash cartridge, or bad contact.</translation>
    </message>
    <message>
        <source>Verify PRG...</source>
        <translation>Verify PRG...</translation>
    </message>
    <message>
        <source>Verify CHR...</source>
        <translation>Verify CHR...</translation>
    </message>
    <message>
        <source>Verify SRAM...</source>
        <translation>Verify SRAM...</translation>
    </message>
    <message>
        <source>Verify PRG finish.</source>
        <translation>PRG verified.</translation>
    </message>
    <message>
        <source>Verify CHR finish.</source>
        <translation>CHR verified.</translation>
    </message>
    <message>
        <source>SRAM verify finish.</source>
        <translation>Save RAM verified.</translation>
    </message>
    <message>
        <source>The script has no %1 function to verify with.</source>
        <translation>The script has no %1 function to verify with.</translation>
    </message>
    <message>
        <source>The verifying read did not read what the first read did.</source>
        <translation>The verifying read did not read what the first read did.</translation>
    </message>
    <message>
        <source>Both reads agree.</source>
        <translation>Both reads agree.</translation>
    </message>
    <message>
        <source>The save RAM does not hold what was written: it differs from offset 0x%1.</source>
        <translation>The save RAM does not hold what was written: it differs from offset 0x%1.</translation>
    </message>
    <message>
        <source>The cartridge does not hold the file: %1 bank %2 (8 KiB) differs first.</source>
        <translation>The cartridge does not hold the file: %1 bank %2 (8 KiB) differs first.</translation>
    </message>
    <message>
        <source>The cartridge holds the file.</source>
        <translation>The cartridge holds the file.</translation>
    </message>
    <message>
        <source>load_helper takes the plain name of a .nut file in the mapper folder, not &quot;%1&quot;.</source>
        <translation>load_helper takes the plain name of a .nut file in the mapper folder, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The helper script %1 is not in %2.</source>
        <translation>The helper script %1 is not in %2.</translation>
    </message>
    <message>
        <source>The helper script %1 cannot be compiled.</source>
        <translation>The helper script %1 cannot be compiled.</translation>
    </message>
    <message>
        <source>board_memory must return a table such as { prg_ram = 8192, chr_ram = 8192 }, sizes up to 2 MiB.</source>
        <translation>board_memory must return a table such as { prg_ram = 8192, chr_ram = 8192 }, sizes up to 2 MiB.</translation>
    </message>
    <message>
        <source>The script has no %1 function, so it cannot flash this file; nothing was erased.</source>
        <translation>The script has no %1 function, so it cannot flash this file; nothing was erased.</translation>
    </message>
    <message>
        <source>The script calls functions more than %1 deep: recursion without end. It was stopped.</source>
        <translation>The script calls functions more than %1 deep: recursion without end. It was stopped.</translation>
    </message>
    <message>
        <source>The script ran for %1 s without touching the dumper: a loop without end. It was stopped.</source>
        <translation>The script ran for %1 s without touching the dumper: a loop without end. It was stopped.</translation>
    </message>
    <message>
        <source>Cancelled: the script was stopped in a loop.</source>
        <translation>Cancelled: the script was stopped in a loop.</translation>
    </message>
    <message>
        <source>It reads as the byte 0x%1 throughout: no cartridge, or bad contact.</source>
        <translation>It reads as the byte 0x%1 throughout: no cartridge, or bad contact.</translation>
    </message>
    <message>
        <source>The script needs more than %1 MiB of memory: an array that large, or recursion without end. It was stopped.</source>
        <translation>The script needs more than %1 MiB of memory: an array that large, or recursion without end. It was stopped.</translation>
    </message>
    <message>
        <source>The dumper was disconnected.</source>
        <translation>The dumper was disconnected.</translation>
    </message>
    <message>
        <source>Contact test: %1 reads in %2 s, every 256-byte block read alike each time: the contacts look good.</source>
        <translation>Contact test: %1 reads in %2 s, every 256-byte block read alike each time: the contacts look good.</translation>
    </message>
    <message>
        <source>Contact test: %1 of %2 blocks of 256 bytes read differently (the worst, %3 $%4, in %5 % of %6 reads): clean the contacts or re-seat the cartridge.</source>
        <translation>Contact test: %1 of %2 blocks of 256 bytes read differently (the worst, %3 $%4, in %5 % of %6 reads): clean the contacts or re-seat the cartridge.</translation>
    </message>
    <message>
        <source>Contact test: CPU $E000-$FFFF reads as one byte or the open bus: no cartridge, or it does not answer.</source>
        <translation>Contact test: CPU $E000-$FFFF reads as one byte or the open bus: no cartridge, or it does not answer.</translation>
    </message>
    <message>
        <source>PPU $0000-$1FFF reads as one byte or the open bus: only the CPU side is tested.</source>
        <translation>PPU $0000-$1FFF reads as one byte or the open bus: only the CPU side is tested.</translation>
    </message>
    <message>
        <source>Read the unsettled PRG banks again, read %1 of at most %2...</source>
        <translation>Read the unsettled PRG banks again, read %1 of at most %2...</translation>
    </message>
    <message>
        <source>Read %1 of PRG finish.</source>
        <translation>Read %1 of PRG done.</translation>
    </message>
    <message>
        <source>Read the unsettled CHR banks again, read %1 of at most %2...</source>
        <translation>Read the unsettled CHR banks again, read %1 of at most %2...</translation>
    </message>
    <message>
        <source>Read %1 of CHR finish.</source>
        <translation>Read %1 of CHR done.</translation>
    </message>
    <message>
        <source>Read the unsettled SRAM banks again, read %1 of at most %2...</source>
        <translation>Read the unsettled SRAM banks again, read %1 of at most %2...</translation>
    </message>
    <message>
        <source>Read %1 of SRAM finish.</source>
        <translation>Read %1 of save RAM done.</translation>
    </message>
    <message>
        <source>Unstable %1 banks (8 KiB each), settled by read %3: %2</source>
        <translation>Unstable %1 banks (8 KiB each), settled by read %3: %2</translation>
    </message>
    <message>
        <source>%1 banks (8 KiB each) did not settle in %3 reads: %2. No two reads agreed on them, or only reads that a fault recurring every few reads lines up. Clean the cartridge&apos;s contacts and try again.</source>
        <translation>%1 banks (8 KiB each) did not settle in %3 reads: %2. No two reads agreed on them, or only reads that a fault recurring every few reads lines up. Clean the cartridge&apos;s contacts and try again.</translation>
    </message>
    <message>
        <source>The script has no %1 function.</source>
        <translation>The script has no %1 function.</translation>
    </message>
    <message>
        <source>The FLASH stopped while the PRG was being erased: the cartridge&apos;s PRG may be partly erased. Flash the file again before using the cartridge.</source>
        <translation>The FLASH stopped while the PRG was being erased: the cartridge&apos;s PRG may be partly erased. Flash the file again before using the cartridge.</translation>
    </message>
    <message>
        <source>The FLASH stopped while the CHR was being erased: the PRG is erased and the CHR may be partly erased. Flash the file again before using the cartridge.</source>
        <translation>The FLASH stopped while the CHR was being erased: the PRG is erased and the CHR may be partly erased. Flash the file again before using the cartridge.</translation>
    </message>
    <message>
        <source>The FLASH stopped while the cartridge was being written: it is erased and partly written. Flash the file again before using the cartridge.</source>
        <translation>The FLASH stopped while the cartridge was being written: it is erased and partly written. Flash the file again before using the cartridge.</translation>
    </message>
    <message>
        <source>The script is saved as UTF-16 text; save it as UTF-8 or ASCII.</source>
        <translation>The script is saved as UTF-16 text; save it as UTF-8 or ASCII.</translation>
    </message>
    <message>
        <source>The script holds a NUL byte at offset %1: it is not a text file.</source>
        <translation>The script holds a NUL byte at offset %1: it is not a text file.</translation>
    </message>
    <message>
        <source>flash_id must return the two ID bytes as an array, or null when no chip answers.</source>
        <translation>flash_id must return the two ID bytes as an array, or null when no chip answers.</translation>
    </message>
    <message>
        <source>Flash chip: %1, %2 KiB (manufacturer %3, device %4).</source>
        <translation>Flash chip: %1, %2 KiB (manufacturer %3, device %4).</translation>
    </message>
    <message>
        <source>The ID read gave manufacturer %1, device %2, which no flash chip this program knows has.</source>
        <translation>The ID read gave manufacturer %1, device %2, which no flash chip this program knows has.</translation>
    </message>
    <message>
        <source>This cartridge has no rewritable chip that answers: is it a ROM cartridge?</source>
        <translation>This cartridge has no rewritable chip that answers: is it a ROM cartridge?</translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>Nothing was erased.</translation>
    </message>
    <message>
        <source>The flash chip holds %1 KiB, less than the file&apos;s %2 KiB of PRG. Nothing was erased.</source>
        <translation>The flash chip holds %1 KiB, less than the file&apos;s %2 KiB of PRG. Nothing was erased.</translation>
    </message>
    <message>
        <source>The script of this mapper reads no flash chip ID (flash_id): no rewritable board it knows has one.</source>
        <translation>The script of this mapper reads no flash chip ID (flash_id): no rewritable board it knows has one.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>Mapper:</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>Mirroring:</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG size:</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR size:</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>Save RAM size:</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>Cartridge in an old NES adapter</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Read twice and compare; read writes back.</source>
        <translation>Read twice and compare; read writes back.</translation>
    </message>
    <message>
        <source>NES 2.0 header</source>
        <translation>NES 2.0 header</translation>
    </message>
    <message>
        <source>Known-good list...</source>
        <translation>Known-good list...</translation>
    </message>
    <message>
        <source>Known-good list</source>
        <translation>Known-good list</translation>
    </message>
    <message>
        <source>Known-good lists (*.dat *.xml)</source>
        <translation>Known-good lists (*.dat *.xml)</translation>
    </message>
    <message>
        <source>No known-good list</source>
        <translation>No known-good list</translation>
    </message>
    <message>
        <source>Report beside each dump</source>
        <translation>Report beside each dump</translation>
    </message>
    <message>
        <source>NAME.txt beside NAME.nes: checksums, settings, the list&apos;s verdict.</source>
        <translation>NAME.txt beside NAME.nes: checksums, settings, the list&apos;s verdict.</translation>
    </message>
    <message>
        <source>Database folder...</source>
        <translation>Database folder...</translation>
    </message>
    <message>
        <source>A folder with rom_table.tsv and release_table.tsv</source>
        <translation>A folder with rom_table.tsv and release_table.tsv</translation>
    </message>
    <message>
        <source>Database folder</source>
        <translation>Database folder</translation>
    </message>
    <message>
        <source>Built-in database</source>
        <translation>Built-in database</translation>
    </message>
    <message>
        <source>With Verify, banks whose reads differ are read again until two reads agree, at most this many times.</source>
        <translation>With Verify, banks whose reads differ are read again until two reads agree, at most this many times.</translation>
    </message>
    <message>
        <source>Reads at most:</source>
        <translation>Reads at most:</translation>
    </message>
    <message>
        <source>No script for this mapper</source>
        <translation>No script for this mapper</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>4-SCREEN</source>
        <translation>4-SCREEN</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NONE</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Korvel Cartridge Driver/Dumper</source>
        <translation>vexa3 cartridge dumper</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable - Copyright (c) 2003-2016 Alberto Demichelis, released under the MIT License
  Squirrel programming language by Alberto Demichelis

</source>
        <translation>* Squirrel 3.1 stable - Copyright (c) 2003-2016 Alberto Demichelis, released under the MIT License
  Squirrel programming language by Alberto Demichelis

</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source> Copyright (C) The Qt Company Ltd. and other contributors, used under the GNU LGPL version 3
  published by The Qt Company</source>
        <translation> Copyright (C) The Qt Company Ltd. and other contributors, used under the GNU LGPL version 3
  published by The Qt Company</translation>
    </message>
    <message>
        <source>Vexa Cartridge Dumper</source>
        <translation>vexa3, for the Vexa cartridge dumper</translation>
    </message>
    <message>
        <source>Made by the vexa3 project. Free software, provided without any warranty.</source>
        <translation>Made by the vexa3 project. Free software, provided without any warranty.</translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>With this program and the dumper you can:
- back up cartridges you own and play them on a PC,
- move game saves between a cartridge and a PC,
- try games you wrote yourself on the console
  (a rewritable cartridge is needed).
</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>Version %1, built %2</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The vexa3 developers, released under the MIT licence</source>
        <translation>Copyright (c) 2026 The vexa3 developers, released under the MIT licence</translation>
    </message>
    <message>
        <source>Documentation: </source>
        <translation>Documentation: </translation>
    </message>
    <message>
        <source>README.md beside the program (not found)</source>
        <translation>README.md beside the program (not found)</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Vexa Driver 3.0 build - </source>
        <translation>vexa3 3.0, built </translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Stopping cancels the FLASH erase at its next check. The cartridge is then partly erased and will not work until it is flashed again.</source>
        <translation>Stopping cancels the FLASH erase at its next check. The cartridge is then partly erased and will not work until it is flashed again.</translation>
    </message>
    <message>
        <source>Stopping ends the program while the cartridge is being written. The cartridge is then partly written and will not work until it is flashed again.</source>
        <translation>Stopping ends the program while the cartridge is being written. The cartridge is then partly written and will not work until it is flashed again.</translation>
    </message>
    <message>
        <source>Stopping ends the program while the save is being written. The cartridge&apos;s save RAM is then partly written.</source>
        <translation>Stopping ends the program while the save is being written. The cartridge&apos;s save RAM is then partly written.</translation>
    </message>
    <message>
        <source>Stopping ends the program; the file is not written.</source>
        <translation>Stopping ends the program; the file is not written.</translation>
    </message>
    <message>
        <source>An operation is still running. Wait for it to end and then close the window?</source>
        <translation>An operation is still running. Wait for it to end and then close the window?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>The window closes when the operation has ended.</source>
        <translation>The window closes when the operation has ended.</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>Keep the window open</translation>
    </message>
    <message>
        <source>Stopping ends the program; neither a file nor the cartridge changes.</source>
        <translation>Stopping ends the program; neither a file nor the cartridge changes.</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>This version of vexa3 cannot update the dumper&apos;s firmware: nothing was sent to the dumper.</source>
        <translation>This version of vexa3 cannot update the dumper&apos;s firmware: nothing was sent to the dumper.</translation>
    </message>
</context>
</TS>
