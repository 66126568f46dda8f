<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BankRow</name>
    <message>
        <source>Each square is an 8 KiB bank, the PRG&apos;s first, then the CHR&apos;s: green read as usual, yellow needed more reads, red never read alike.</source>
        <translation>每个方块是一个 8 KiB 存储体，先 PRG 后 CHR：绿色表示正常读取，黄色表示需要更多次读取，红色表示始终未能读出一致的内容。</translation>
    </message>
</context>
<context>
    <name>CartridgeTables</name>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1：无法读取：%2</translation>
    </message>
    <message>
        <source>%1:%2: %3; the row is skipped</source>
        <translation>%1:%2: %3；跳过此行</translation>
    </message>
    <message>
        <source>The database folder %1 does not exist.</source>
        <translation>数据库文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>Not added to your own table: the tables hold mappers 0 to 255 only.</source>
        <translation>未加入你自己的表：表中只能存放 0 到 255 号 Mapper。</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot write your own table in %1: %2</source>
        <translation>无法写入 %1 中你自己的表：%2</translation>
    </message>
    <message>
        <source>Added to your own table (%1): Info will know this cartridge.</source>
        <translation>已加入你自己的表（%1）：Info 今后能识别此卡带。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The database&apos;s %1 (%2) is not a value of the settings list; using %3.</source>
        <translation>数据库中的%1（%2）不是设置列表中的值；改用 %3。</translation>
    </message>
    <message>
        <source>PRG size</source>
        <translation>PRG 容量</translation>
    </message>
    <message>
        <source>CHR size</source>
        <translation>CHR 容量</translation>
    </message>
    <message>
        <source>mirroring</source>
        <translation>镜像方式</translation>
    </message>
    <message>
        <source>save-RAM size</source>
        <translation>存档 RAM 容量</translation>
    </message>
    <message>
        <source>The cartridge is not in the built-in database: give --mapper and the sizes (--prg, --chr, --mirroring, --ram) to dump it.</source>
        <translation>内置数据库中没有此卡带：请用 --mapper 及各项容量（--prg、--chr、--mirroring、--ram）指定后再读取。</translation>
    </message>
    <message>
        <source>Cancelling: the erase stops at its next check.</source>
        <translation>正在取消：擦除将在下一次检查时停止。</translation>
    </message>
    <message>
        <source>The operation cannot be cancelled here and runs to its end; press Ctrl-C again to stop at once.</source>
        <translation>此阶段无法取消操作，它将运行到结束；再按一次 Ctrl-C 可立即停止。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an allowed size; allowed: %3</source>
        <translation>%1：“%2”不是允许的容量；允许的值：%3</translation>
    </message>
    <message>
        <source>--mapper: &quot;%1&quot; is not a mapper number (0 to 255)</source>
        <translation>--mapper：“%1”不是有效的 Mapper 编号（0 到 255）</translation>
    </message>
    <message>
        <source>--mirroring: &quot;%1&quot; is not one of auto, horizontal, vertical, 4screen</source>
        <translation>--mirroring：“%1”不是 auto、horizontal、vertical、4screen 之一</translation>
    </message>
    <message>
        <source>--scripts: &quot;%1&quot; is not a folder</source>
        <translation>--scripts：“%1”不是文件夹</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file name</source>
        <translation>“%1”是文件夹，不是文件名</translation>
    </message>
    <message>
        <source>cannot write into the folder &quot;%1&quot;</source>
        <translation>无法写入文件夹“%1”</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知的命令“%1”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知的选项 %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 不接受 %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 需要一个文件名</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>%1 needs --mapper N and --ram SIZE</source>
        <translation>%1 需要 --mapper N 和 --ram SIZE</translation>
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
        <translation>用法：vexa3-cli info
      vexa3-cli dump OUT.nes [--mapper N] [--prg SIZE] [--chr SIZE]
                [--mirroring auto|horizontal|vertical|4screen] [--ram SIZE]
      vexa3-cli read-ram OUT.sav --mapper N --ram SIZE
      vexa3-cli write-ram IN.sav --mapper N --ram SIZE
      vexa3-cli flash IN.nes
  每个命令还都接受 --old-adapter、--scripts DIR 和 --quiet；
  运行 vexa3-cli --help 查看详细说明
</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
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
        <translation>vexa3-cli：用 Vexa 读写器读取、烧录和备份 FC/NES 卡带。

命令：
  info                 根据内置数据库识别插入的卡带
  dump OUT.nes         将 PRG 和 CHR 读取到 iNES 文件；未给出 --mapper 时
                       先识别卡带，由数据库提供 Mapper、容量、镜像方式和
                       存档 RAM 容量（给出的选项优先）
  read-ram OUT.sav     将电池存档 RAM 读取到文件
  write-ram IN.sav     将存档文件写入电池存档 RAM
  flash IN.nes         将 iNES 映像烧录到可重写的卡带（Mapper 取自文件头）

选项：
  --mapper N           iNES Mapper 编号，0 到 255（默认 0）
  --prg SIZE           PRG 容量：%1（默认 %2）
  --chr SIZE           CHR 容量：%3（默认 %4）
  --ram SIZE           存档 RAM 容量：%5（默认 %6）
  --mirroring M        auto、horizontal、vertical 或 4screen（默认 auto）
  --old-adapter        卡带插在旧款 NES 转接器中
  --scripts DIR        从 DIR 读取 Mapper 脚本 N.nut，而不是程序旁的
                       mapper 文件夹
  --dumper PATH        只使用此读写器：它的挂载点（Windows 上为盘符）；
                       若不是读写器则失败。默认：环境变量 VEXA_DUMPER，
                       否则使用找到的第一个
  --quiet              只输出错误和最终结果
  --help, --version
SIZE 为字节数，或带 K 或 M 的数字（如 256K）；没有 CHR ROM 或存档 RAM
时用 0 或 none。

退出状态：0 成功，1 操作或设备失败，2 用法错误，
3 需要识别卡带时数据库中没有该卡带。
</translation>
    </message>
    <message>
        <source>--header: &quot;%1&quot; is not one of ines, nes2</source>
        <translation>--header：“%1”不是 ines、nes2 之一</translation>
    </message>
    <message>
        <source>--submapper: &quot;%1&quot; is not a submapper (0 to 15)</source>
        <translation>--submapper：“%1”不是子映射器编号（0 到 15）</translation>
    </message>
    <message>
        <source>--submapper needs --header nes2</source>
        <translation>--submapper 需要 --header nes2</translation>
    </message>
    <message>
        <source>check needs --dat FILE, a known-good list</source>
        <translation>check 需要 --dat FILE，即已知良好列表</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an allowed size; allowed: %3 (with --header nes2 also any multiple of 16K)</source>
        <translation>%1：“%2”不是允许的大小；允许：%3（使用 --header nes2 时也可为 16K 的任意倍数）</translation>
    </message>
    <message>
        <source>The cartridge matches more than one database entry: give --mapper and the sizes (--prg, --chr, --mirroring, --ram) of the one inserted to dump it.</source>
        <translation>该卡带与数据库中的多个条目相符：请给出所插卡带的 --mapper 和各项大小（--prg、--chr、--mirroring、--ram）后再转储。</translation>
    </message>
    <message>
        <source>--script-time-limit: &quot;%1&quot; is not a number of seconds (1 to 86400)</source>
        <translation>--script-time-limit：“%1”不是秒数（1 到 86400）</translation>
    </message>
    <message>
        <source>  --script-time-limit S  stop a mapper script that runs S seconds without
                       touching the dumper (default 60)
</source>
        <translation>  --script-time-limit S  映射器脚本运行 S 秒而未访问转储器时将其停止
                       （默认 60）
</translation>
    </message>
    <message>
        <source>fix-header: the dump matches no entry of the list; nothing written.</source>
        <translation>fix-header：此转储与列表中的任何条目都不匹配；未写入任何内容。</translation>
    </message>
    <message>
        <source>The header already agrees with the list; nothing written.</source>
        <translation>文件头已与列表一致；未写入任何内容。</translation>
    </message>
    <message>
        <source>fix-header: &quot;%1&quot; exists; name the output with -o to replace it.</source>
        <translation>fix-header：“%1”已存在；要替换它，请用 -o 指定输出文件。</translation>
    </message>
    <message>
        <source>Header written: %1</source>
        <translation>已写入文件头：%1</translation>
    </message>
    <message>
        <source>Not added to your own table: the window at CPU $E000 did not read the same before and after the dump.</source>
        <translation>未加入你自己的表：CPU $E000 窗口在转储前后读出的内容不同。</translation>
    </message>
    <message>
        <source>fix-header needs --dat FILE, a known-good list</source>
        <translation>fix-header 需要 --dat FILE（已知良好转储列表）</translation>
    </message>
    <message>
        <source>       vexa3-cli fix-header IN.nes --dat LIST [-o OUT.nes] [--header ines|nes2]
  fix-header gives a dump the header of its entry in the list
</source>
        <translation>       vexa3-cli fix-header IN.nes --dat LIST [-o OUT.nes] [--header ines|nes2]
  fix-header 按列表中该转储的条目为其写入文件头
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
        <translation>  fix-header IN.nes    按已知良好转储列表（--dat）中的条目为转储写入文件头：
                       Mapper、子 Mapper、镜像、电池、ROM 和 RAM 大小、
                       主机类型和时序；除非 --header ines，否则为 NES 2.0。
                       写入 IN.fixed.nes，或 -o OUT.nes（-o IN.nes 替换输入
                       文件）；列表中没有的转储会被拒绝
  --no-report          不在转储旁写报告（NAME.nes 对应 NAME.txt：版本、
                       转储器、设置、校验和、列表结论、读取次数、时间）
  --database DIR       同时搜索 DIR 中的 rom_table.tsv 和 release_table.tsv
                       （默认：环境变量 VEXA_DATABASE_DIR），在你自己的表之后、
                       内置条目之前
退出状态 4：已知良好转储列表无法读取或格式错误。
</translation>
    </message>
    <message>
        <source>--max-reads: &quot;%1&quot; is not a number of reads (%2 to %3)</source>
        <translation>--max-reads：“%1”不是读取次数（%2 到 %3）</translation>
    </message>
    <message>
        <source>--seconds: &quot;%1&quot; is not a number of seconds (1 to 3600)</source>
        <translation>--seconds：“%1”不是秒数（1 到 3600）</translation>
    </message>
    <message>
        <source>       vexa3-cli check IN.nes --dat LIST
       vexa3-cli contact-test [--seconds N]
  dump also takes --dat LIST, --header ines|nes2 and --submapper N;
  every command also takes --verify
</source>
        <translation>       vexa3-cli check IN.nes --dat LIST
       vexa3-cli contact-test [--seconds N]
  dump 还接受 --dat LIST、--header ines|nes2 和 --submapper N；
  每个命令还接受 --verify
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
校验转储：
  check IN.nes         在已知良好列表（--dat）中查找已有的转储
  contact-test [--seconds N]  在 N 秒内（默认 20）反复读取上电时的 PRG 和 CHR
                       窗口，显示每个 256 字节块的稳定程度，不向卡带写入任何内容
  --verify             全部读取两次，不一致的存储体反复重读直到两次读取一致；
                       写入后读回并比较
  --max-reads N        使用 --verify 时每个存储体最多读取 N 次（默认 8）
  --dat LIST           转储后在已知良好列表中查找：XML DAT
                       （&lt;game&gt;/&lt;rom crc sha1&gt;）或 NES 2.0 XML 数据库
  --header ines|nes2   转储的文件头（默认 ines）；nes2 允许映射器
                       编号到 4095，PRG 可为 16K 的任意倍数
  --submapper N        NES 2.0 子映射器，0 到 15（否则在匹配时取列表中的值）
</translation>
    </message>
    <message>
        <source>The cartridge may be erased or partly written: flash the file again before using it.</source>
        <translation>卡带可能已被擦除或只写入了一部分：使用前请重新烧录该文件。</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>flash-id needs --mapper N</source>
        <translation>flash-id 需要 --mapper N</translation>
    </message>
    <message>
        <source>
  flash-id --mapper N  read the software ID of a rewritable cartridge&apos;s flash
                       chip with mapper N&apos;s script and name the chip
</source>
        <translation>
  flash-id --mapper N  用映射器 N 的脚本读取可重写卡带闪存芯片的软件 ID，
                       并显示芯片名称
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>Save log...</source>
        <translation>保存日志……</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>保存日志</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>DumpReport</name>
    <message>
        <source>The report %1 could not be written: %2</source>
        <translation>无法写入报告 %1：%2</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>报告：%1</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Load file failed.</source>
        <translation>加载文件失败。</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>未知的操作。</translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG 校验值：0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR 校验值：0x</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>保存文件出错。</translation>
    </message>
    <message>
        <source>Can not open Vexa Dumper.</source>
        <translation>无法打开 Vexa 读写器。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化出错。</translation>
    </message>
    <message>
        <source>Not enough memory for the image.</source>
        <translation>内存不足，无法容纳映像。</translation>
    </message>
    <message>
        <source>The file is larger than any cartridge image: %1 bytes.</source>
        <translation>文件大于任何卡带映像：%1 字节。</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of PRG are missing.</source>
        <translation>PRG 的 %2 字节中缺少 %1 字节。</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of CHR are missing.</source>
        <translation>CHR 的 %2 字节中缺少 %1 字节。</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of save RAM are missing.</source>
        <translation>存档 RAM 的 %2 字节中缺少 %1 字节。</translation>
    </message>
    <message>
        <source>The dumper did not answer the key request.</source>
        <translation>读写器没有响应密钥请求。</translation>
    </message>
    <message>
        <source>The PRG CRC matches the database&apos;s entry.</source>
        <translation>PRG CRC 与数据库条目一致。</translation>
    </message>
    <message>
        <source>The PRG CRC differs from the database&apos;s entry (0x%1): a bad dump, or another version.</source>
        <translation>PRG CRC 与数据库条目（0x%1）不同：转储有误，或是另一个版本。</translation>
    </message>
    <message>
        <source>The save RAM reads as empty: wrong size, or no battery RAM on this board?</source>
        <translation>存档 RAM 读出为空：大小不对，还是这块基板没有电池存档 RAM？</translation>
    </message>
    <message>
        <source>Every byte reads 0x%1; nothing was saved.</source>
        <translation>每个字节都读出 0x%1；未保存任何内容。</translation>
    </message>
    <message>
        <source>Each 256-byte page reads as the high byte of its address (open bus); nothing was saved.</source>
        <translation>每个 256 字节页都读出其地址的高字节（开路总线）；未保存任何内容。</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>读取卡带出错。</translation>
    </message>
    <message>
        <source>No cartridge answers: CPU $E000-$FFFF reads as the byte 0x%1. Nothing was written.</source>
        <translation>没有卡带应答：CPU $E000-$FFFF 读出为字节 0x%1。未写入任何内容。</translation>
    </message>
    <message>
        <source>No cartridge answers: CPU $E000-$FFFF reads as the open bus. Nothing was written.</source>
        <translation>没有卡带应答：CPU $E000-$FFFF 读出为开路总线。未写入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings came from that entry. Set them by hand to keep a dump that differs from it.</source>
        <translation>未保存任何内容：设置来自该条目。若要保留与之不同的转储，请手动设置。</translation>
    </message>
    <message>
        <source>The whole %1 reads as the byte 0x%2: no cartridge, or it does not answer.</source>
        <translation>整个 %1 读出的都是字节 0x%2：没有卡带，或卡带没有响应。</translation>
    </message>
    <message>
        <source>Each 8 KiB of the %1 reads as one byte or as the open bus: no cartridge, or it does not answer.</source>
        <translation>%1 的每 8 KiB 读出的都是同一字节或开路总线：没有卡带，或卡带没有响应。</translation>
    </message>
    <message>
        <source>%1 data line D%2 always reads %3: clean the contacts or check the cartridge</source>
        <translation>%1 数据线 D%2 总是读出 %3：请清洁触点或检查卡带</translation>
    </message>
    <message>
        <source>The second half of the %1 repeats the first: the cartridge probably holds %2 KiB (CRC 0x%3), not %4 KiB. The dump keeps the size asked.</source>
        <translation>%1 的后半部分重复了前半部分：卡带很可能是 %2 KiB（CRC 0x%3），而不是 %4 KiB。转储仍保持所要求的大小。</translation>
    </message>
    <message>
        <source>The database knows that %1 KiB %2 as &quot;%3&quot;.</source>
        <translation>数据库中该 %1 KiB %2 为“%3”。</translation>
    </message>
    <message>
        <source>%1 address line A%2 looks stuck: every byte reads the same as the one that differs from it in that line alone. Clean the contacts or check the cartridge.</source>
        <translation>%1 地址线 A%2 似乎卡住：每个字节都与仅在该地址线上不同的字节读出相同。请清洁触点或检查卡带。</translation>
    </message>
    <message>
        <source>The known-good list knows the smaller image as &quot;%1&quot;.</source>
        <translation>已知良好列表中该较小映像为“%1”。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes; its first %2 are written, the rest is left out.</source>
        <translation>文件有 %1 字节；写入前 %2 字节，其余部分不写入。</translation>
    </message>
    <message>
        <source>The file is too short for a header: %1 bytes.</source>
        <translation>文件太短，放不下文件头：%1 字节。</translation>
    </message>
    <message>
        <source>The file&apos;s header announces no PRG ROM.</source>
        <translation>文件头中没有 PRG ROM。</translation>
    </message>
    <message>
        <source>The file&apos;s header announces a ROM larger than any file can hold.</source>
        <translation>文件头声明的 ROM 大到任何文件都放不下。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, fewer than the %2 its header announces.</source>
        <translation>文件有 %1 字节，少于文件头声明的 %2 字节。</translation>
    </message>
    <message>
        <source>Nothing was saved: no .nes header can state these ROM sizes.</source>
        <translation>未保存任何文件：没有 .nes 文件头能表示这些 ROM 大小。</translation>
    </message>
    <message>
        <source>The header is NES 2.0: an iNES header cannot state this mapper or these ROM sizes.</source>
        <translation>文件头为 NES 2.0：iNES 文件头无法表示此 Mapper 编号或这些 ROM 大小。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
    </message>
    <message>
        <source>This version of vexa3 cannot update the dumper&apos;s firmware.</source>
        <translation>此版本的 vexa3 无法更新读写器的固件。</translation>
    </message>
</context>
<context>
    <name>KnownGood</name>
    <message>
        <source>vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>four-screen</source>
        <translation>四屏</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>某个值不是数字</translation>
    </message>
    <message>
        <source>The known-good list is malformed at line %1: %2</source>
        <translation>已知良好列表第 %1 行格式错误：%2</translation>
    </message>
    <message>
        <source>The known-good list holds no game.</source>
        <translation>已知良好列表中没有任何游戏。</translation>
    </message>
    <message>
        <source>Cannot read the known-good list %1: %2</source>
        <translation>无法读取已知良好列表 %1：%2</translation>
    </message>
    <message>
        <source>ROM without header: CRC-32 %1, SHA-1 %2</source>
        <translation>不含文件头的 ROM：CRC-32 %1，SHA-1 %2</translation>
    </message>
    <message>
        <source>Whole file: CRC-32 %1, SHA-1 %2</source>
        <translation>整个文件：CRC-32 %1，SHA-1 %2</translation>
    </message>
    <message>
        <source>Not in the list: a bad dump, or a version the list lacks</source>
        <translation>不在列表中：转储有误，或是列表未收录的版本</translation>
    </message>
    <message>
        <source>Known good: %1</source>
        <translation>已知良好：%1</translation>
    </message>
    <message>
        <source>The list gives mapper %1; the dump used %2.</source>
        <translation>列表给出的映射器为 %1；转储使用的是 %2。</translation>
    </message>
    <message>
        <source>The list gives %1 mirroring; the dump used %2.</source>
        <translation>列表给出的镜像为%1；转储使用的是%2。</translation>
    </message>
    <message>
        <source>The list gives a battery; the dump has no save RAM.</source>
        <translation>列表注明有电池；转储没有存档 RAM。</translation>
    </message>
    <message>
        <source>The list gives no battery; the dump has save RAM.</source>
        <translation>列表注明无电池；转储有存档 RAM。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>The header now gives submapper %1, from the list.</source>
        <translation>文件头现在写入了列表中的子映射器 %1。</translation>
    </message>
    <message>
        <source>The known-good list declares XML entities (line %1); a list has no use for them, so it is not read.</source>
        <translation>已知良好转储列表声明了 XML 实体（第 %1 行）；列表用不到实体，因此不读取。</translation>
    </message>
    <message>
        <source>a block name was expected</source>
        <translation>此处应为块名</translation>
    </message>
    <message>
        <source>&quot;(&quot; was expected after %1</source>
        <translation>%1 之后应为“(”</translation>
    </message>
    <message>
        <source>a name was expected</source>
        <translation>此处应为名称</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 没有值</translation>
    </message>
    <message>
        <source>blocks are nested too deeply</source>
        <translation>块嵌套过深</translation>
    </message>
    <message>
        <source>a quoted text does not end on its line</source>
        <translation>引号中的文本未在本行结束</translation>
    </message>
    <message>
        <source>the file ends inside a block</source>
        <translation>文件在块内部结束</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>未给出</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>有</translation>
    </message>
    <message>
        <source>no</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>文件头</translation>
    </message>
    <message>
        <source>Mapper</source>
        <translation>Mapper 号</translation>
    </message>
    <message>
        <source>Submapper</source>
        <translation>子 Mapper</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Console type</source>
        <translation>主机类型</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>时序</translation>
    </message>
    <message>
        <source>The list&apos;s entry gives no mapper or ROM sizes to write a header from (the NES 2.0 XML database does).</source>
        <translation>列表条目没有可用于写文件头的 Mapper 或 ROM 大小（NES 2.0 XML 数据库有）。</translation>
    </message>
    <message>
        <source>The list&apos;s sizes (PRG %1, CHR %2) need %3 bytes; the file holds %4.</source>
        <translation>列表给出的大小（PRG %1，CHR %2）需要 %3 字节；文件只有 %4 字节。</translation>
    </message>
    <message>
        <source>A NES 2.0 header cannot hold the list&apos;s entry (mapper %1, PRG %2, CHR %3).</source>
        <translation>NES 2.0 文件头无法表示列表条目（Mapper %1，PRG %2，CHR %3）。</translation>
    </message>
    <message>
        <source>An iNES header cannot hold the list&apos;s entry (mapper %1, PRG %2, CHR %3); use a NES 2.0 header.</source>
        <translation>iNES 文件头无法表示列表条目（Mapper %1，PRG %2，CHR %3）；请使用 NES 2.0 文件头。</translation>
    </message>
    <message>
        <source>The header now follows the list:</source>
        <translation>文件头已按列表改写：</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--卡带信息--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>发行商：</translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>年份：</translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG 容量：</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR 容量：</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>发现空白卡带。</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>也可能是卡带已损坏或未插入卡带。</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>内置数据库中没有此卡带的信息。</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>请尝试手动设置后再读取。</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>调试信息：</translation>
    </message>
    <message>
        <source>Can not open Vexa Dumper.</source>
        <translation>无法打开 Vexa 读写器。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化出错。</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>读取卡带出错。</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>卡带接触不稳定，请重新插拔。</translation>
    </message>
    <message>
        <source>Korvel Driver Series for FC/NES 3.0 started.</source>
        <translation>vexa3（FC/NES）3.0 已启动。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>读取存档</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>烧录</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>写入存档</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>显示卡带信息！</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>从卡带读取 ROM！</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>从卡带读取 SRAM！</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>将 ROM 烧录到可写卡带！</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>将 SRAM 写入卡带！</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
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
        <translation>脚本文件不存在：</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>请设置 RAM 容量。</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>将 ROM 读取到……</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>正在从 ROM 读取数据到文件：</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>将 SRAM 读取到……</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES 存档 (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>正在读取存档到文件：</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>选择存档文件。</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES 存档文件 (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>正在从文件写入存档到卡带：</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>选择 ROM 文件。</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM 文件 (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM 文件长度错误。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>不支持该 ROM 文件格式。</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>正在从文件烧录 ROM 到卡带：</translation>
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
        <translation>存档 RAM</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>This operation cannot be cancelled once started; it runs to its end.</source>
        <translation>此操作开始后无法取消，将一直运行到结束。</translation>
    </message>
    <message>
        <source>Cancelling: the erase stops at its next check.</source>
        <translation>正在取消：擦除将在下次检查时停止。</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>%1 dumpers are attached; using %2.</source>
        <translation>已连接 %1 个读写器；使用 %2。</translation>
    </message>
    <message>
        <source>Using dumper %1</source>
        <translation>使用读写器 %1</translation>
    </message>
    <message>
        <source>The dumper is busy: another program is using it.</source>
        <translation>读写器正忙：另一个程序正在使用它。</translation>
    </message>
    <message>
        <source>The dumper is busy: %1 is using it.</source>
        <translation>读写器正忙：%1 正在使用它。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Which cartridge?</source>
        <translation>是哪一个卡带？</translation>
    </message>
    <message>
        <source>The window checksum belongs to several cartridges. Which one is inserted?</source>
        <translation>该窗口校验和属于多个卡带。插入的是哪一个？</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>已选择：%1</translation>
    </message>
    <message>
        <source>None chosen: set the cartridge&apos;s settings by hand.</source>
        <translation>未选择：请手动设置卡带参数。</translation>
    </message>
    <message>
        <source>%1: mapper %2, PRG %3KB, CHR %4KB</source>
        <translation>%1：映射器 %2，PRG %3KB，CHR %4KB</translation>
    </message>
    <message>
        <source>The cartridge&apos;s window checksum (%1) belongs to %2 cartridges of the database:</source>
        <translation>卡带的窗口校验和（%1）属于数据库中的 %2 个卡带：</translation>
    </message>
    <message>
        <source>(found in your own table)</source>
        <translation>（在你自己的表中找到）</translation>
    </message>
    <message>
        <source>CHR: RAM (bytes written to PPU $0000 read back; they were put back).</source>
        <translation>CHR：RAM（写入 PPU $0000 的字节可以读回；已恢复原值）。</translation>
    </message>
    <message>
        <source>CHR: ROM (bytes written to PPU $0000 are ignored).</source>
        <translation>CHR：ROM（写入 PPU $0000 的字节被忽略）。</translation>
    </message>
    <message>
        <source>CHR: unclear (PPU $0000 read back neither as written nor as before).</source>
        <translation>CHR：不确定（PPU $0000 读回的既不是写入值也不是原值）。</translation>
    </message>
    <message>
        <source>The window at CPU $E000 reads the same twice (CRC-32 %1): the contacts are good.</source>
        <translation>CPU $E000 窗口两次读取结果相同（CRC-32 %1）：接触良好。</translation>
    </message>
    <message>
        <source>Next: set the mapper and sizes by hand (the board&apos;s name and chips tell them), then dump with Verify and a known-good list; a dump the list knows goes into your own table, and Info knows the cartridge from then on.</source>
        <translation>下一步：手动设置 Mapper 和大小（可从基板名称和芯片得知），然后开启校验并配合已知良好转储列表进行转储；列表中有的转储会加入你自己的表，此后 Info 即可识别此卡带。</translation>
    </message>
    <message>
        <source>Contact test</source>
        <translation>触点测试</translation>
    </message>
    <message>
        <source>Read the cartridge again and again for 20 seconds and show how stable each 256-byte block is, while you clean or re-seat it. Nothing is written.</source>
        <translation>在 20 秒内反复读取卡带，显示每个 256 字节块的稳定程度，其间可以清洁触点或重新插好卡带。不写入任何内容。</translation>
    </message>
    <message>
        <source>One character per 256-byte block: &apos;.&apos; every read alike, 1-9 up to 10 %-90 % of reads differ, &apos;#&apos; more.</source>
        <translation>每个 256 字节块一个字符：&apos;.&apos; 表示每次读取都相同，1-9 表示有 10 %-90 % 的读取不同，&apos;#&apos; 表示更多。</translation>
    </message>
    <message>
        <source>Stop contact test</source>
        <translation>停止触点测试</translation>
    </message>
    <message>
        <source>The interpreter&apos;s full report could not be kept in %1.</source>
        <translation>无法将解释器的完整报告保存到 %1。</translation>
    </message>
    <message>
        <source>The interpreter&apos;s full report is in %1.</source>
        <translation>解释器的完整报告位于 %1。</translation>
    </message>
    <message>
        <source>The file was written, but the known-good list does not confirm it.</source>
        <translation>文件已写入，但已知良好列表无法确认它。</translation>
    </message>
    <message>
        <source>Overwrite the save on the cartridge with %1?</source>
        <translation>用 %1 覆盖卡带上的存档吗？</translation>
    </message>
    <message>
        <source>The save now on the cartridge is first read into %1.</source>
        <translation>卡带上现有的存档会先读出到 %1。</translation>
    </message>
    <message>
        <source>Back up and write</source>
        <translation>备份并写入</translation>
    </message>
    <message>
        <source>Everything on the cartridge&apos;s PRG flash (%1 KiB) and CHR flash (%2 KiB) is erased.</source>
        <translation>卡带的 PRG 闪存（%1 KiB）和 CHR 闪存（%2 KiB）上的全部内容都将被擦除。</translation>
    </message>
    <message>
        <source>Everything on the cartridge&apos;s PRG flash (%1 KiB) is erased.</source>
        <translation>卡带的 PRG 闪存（%1 KiB）上的全部内容都将被擦除。</translation>
    </message>
    <message>
        <source>Erase the cartridge and write %1 into it?</source>
        <translation>擦除卡带并写入 %1 吗？</translation>
    </message>
    <message>
        <source>Erase and write</source>
        <translation>擦除并写入</translation>
    </message>
    <message>
        <source>Backing up the cartridge&apos;s save to file:</source>
        <translation>正在将卡带存档备份到文件：</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save was backed up to %1.</source>
        <translation>卡带存档已备份到 %1。</translation>
    </message>
    <message>
        <source>The save on the cartridge could not be backed up.</source>
        <translation>无法备份卡带上的存档。</translation>
    </message>
    <message>
        <source>Write %1 into it anyway? What the cartridge holds now is then lost.</source>
        <translation>仍然写入 %1 吗？卡带上现有的存档将会丢失。</translation>
    </message>
    <message>
        <source>Write without a backup</source>
        <translation>不备份直接写入</translation>
    </message>
    <message>
        <source>Nothing was written to the cartridge.</source>
        <translation>没有向卡带写入任何内容。</translation>
    </message>
    <message>
        <source>Script error: %1</source>
        <translation>脚本错误：%1</translation>
    </message>
    <message>
        <source>Script error in %1, line %2: %3</source>
        <translation>脚本 %1 第 %2 行出错：%3</translation>
    </message>
    <message>
        <source>the dumper was disconnected</source>
        <translation>读写器已断开连接</translation>
    </message>
    <message>
        <source>the dumper is busy with another program</source>
        <translation>读写器正被其他程序使用</translation>
    </message>
    <message>
        <source>no removable volume answers as the dumper</source>
        <translation>没有可移动卷作为读写器应答</translation>
    </message>
    <message>
        <source>%1 is not a dumper: %2</source>
        <translation>%1 不是读写器：%2</translation>
    </message>
    <message>
        <source>%1 is not a dumper</source>
        <translation>%1 不是读写器</translation>
    </message>
    <message>
        <source>%1 is not an attached drive</source>
        <translation>%1 不是已连接的驱动器</translation>
    </message>
    <message>
        <source>%1 is mounted but not a removable volume</source>
        <translation>%1 已挂载，但不是可移动卷</translation>
    </message>
    <message>
        <source>%1 is not a mounted volume</source>
        <translation>%1 不是已挂载的卷</translation>
    </message>
    <message>
        <source>%1: is not a mounted removable volume</source>
        <translation>%1: 不是已挂载的可移动卷</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>short read: %1 of %2 bytes</source>
        <translation>读取不足：%2 字节中只读到 %1 字节</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 不是有效的文件名</translation>
    </message>
    <message>
        <source>%1 is not a drive letter</source>
        <translation>%1 不是驱动器盘符</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>No dumper found</source>
        <translation>未找到读写器</translation>
    </message>
    <message>
        <source>Dumper ready: %1</source>
        <translation>读写器就绪：%1</translation>
    </message>
    <message>
        <source>slot empty</source>
        <translation>卡槽为空</translation>
    </message>
    <message>
        <source>cartridge not in the database</source>
        <translation>数据库中没有此卡带</translation>
    </message>
    <message>
        <source>cartridge identified as %1</source>
        <translation>已识别卡带：%1</translation>
    </message>
    <message>
        <source>Back up cartridge</source>
        <translation>备份卡带</translation>
    </message>
    <message>
        <source>Identify the cartridge, dump its ROM and save into a folder, then wait for the next one</source>
        <translation>识别卡带，将其 ROM 和存档读取到文件夹中，然后等待下一个卡带</translation>
    </message>
    <message>
        <source>Back up cartridges into</source>
        <translation>卡带备份到</translation>
    </message>
    <message>
        <source>End backup</source>
        <translation>结束备份</translation>
    </message>
    <message>
        <source>Backing up cartridges into %1.</source>
        <translation>正在将卡带备份到 %1。</translation>
    </message>
    <message>
        <source>not identified: skipped</source>
        <translation>无法识别：已跳过</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>ROM written, save failed</source>
        <translation>ROM 已写入，存档失败</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Waiting for the next cartridge (%1 backed up so far)...</source>
        <translation>正在等待下一个卡带（目前已备份 %1 个）……</translation>
    </message>
    <message>
        <source>Backup ended: %1 cartridges.</source>
        <translation>备份结束：共 %1 个卡带。</translation>
    </message>
    <message>
        <source>Backup summary</source>
        <translation>备份汇总</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>卡带</translation>
    </message>
    <message>
        <source>ROM file</source>
        <translation>ROM 文件</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>存档文件</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使用的文件</translation>
    </message>
    <message>
        <source>Use a recently used file again: flash an image, write a save or choose a known-good list</source>
        <translation>再次使用最近用过的文件：烧录映像、写入存档或选择已知良好列表</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Read the software ID of a rewritable cartridge&apos;s flash chip with the selected mapper&apos;s script. Nothing is written.</source>
        <translation>用所选 Mapper 的脚本读取可擦写卡带闪存芯片的软件 ID。不写入任何内容。</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>没有最近使用的文件</translation>
    </message>
    <message>
        <source>Known-good list</source>
        <translation>已知良好列表</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Reading the flash chip&apos;s ID with the script of mapper %1:</source>
        <translation>正在用 Mapper %1 的脚本读取闪存芯片 ID：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start erase PRG...</source>
        <translation>开始擦除 PRG……</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG 擦除完成。</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>开始擦除 CHR……</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR 擦除完成。</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>开始烧录 PRG……</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG 烧录完成。</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>开始烧录 CHR……</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR 烧录完成。</translation>
    </message>
    <message>
        <source>Unknow operate!</source>
        <translation>未知的操作！</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>读取核心脚本出错
</translation>
    </message>
    <message>
        <source>Start dump PRG...</source>
        <translation>开始读取 PRG……</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG 读取完成。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>开始读取 CHR……</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR 读取完成。</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>开始读取 SRAM……</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM 读取完成。</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>开始写入 SRAM……</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM 写入完成。</translation>
    </message>
    <message>
        <source>The erase could not be followed: the dumper cannot be read.</source>
        <translation>无法跟踪擦除过程：读不到烧录器。</translation>
    </message>
    <message>
        <source>The erase did not finish: not a flash cartridge, or bad contact.</source>
        <translation>擦除没有完成：不是可擦写卡带，或接触不良。</translation>
    </message>
    <message>
        <source>Verify PRG...</source>
        <translation>校验 PRG……</translation>
    </message>
    <message>
        <source>Verify CHR...</source>
        <translation>校验 CHR……</translation>
    </message>
    <message>
        <source>Verify SRAM...</source>
        <translation>校验 SRAM……</translation>
    </message>
    <message>
        <source>Verify PRG finish.</source>
        <translation>PRG 校验完成。</translation>
    </message>
    <message>
        <source>Verify CHR finish.</source>
        <translation>CHR 校验完成。</translation>
    </message>
    <message>
        <source>SRAM verify finish.</source>
        <translation>SRAM 校验完成。</translation>
    </message>
    <message>
        <source>The script has no %1 function to verify with.</source>
        <translation>脚本中没有用于校验的 %1 函数。</translation>
    </message>
    <message>
        <source>The verifying read did not read what the first read did.</source>
        <translation>校验读取的内容范围与第一次读取不同。</translation>
    </message>
    <message>
        <source>Both reads agree.</source>
        <translation>两次读取结果一致。</translation>
    </message>
    <message>
        <source>The save RAM does not hold what was written: it differs from offset 0x%1.</source>
        <translation>存档 RAM 与写入的内容不符：从偏移 0x%1 开始不同。</translation>
    </message>
    <message>
        <source>The cartridge does not hold the file: %1 bank %2 (8 KiB) differs first.</source>
        <translation>卡带内容与文件不符：最先不同的是 %1 存储体 %2（8 KiB）。</translation>
    </message>
    <message>
        <source>The cartridge holds the file.</source>
        <translation>卡带内容与文件一致。</translation>
    </message>
    <message>
        <source>load_helper takes the plain name of a .nut file in the mapper folder, not &quot;%1&quot;.</source>
        <translation>load_helper 只接受 mapper 文件夹中 .nut 文件的文件名（不能带路径），而不是“%1”。</translation>
    </message>
    <message>
        <source>The helper script %1 is not in %2.</source>
        <translation>%2 中没有辅助脚本 %1。</translation>
    </message>
    <message>
        <source>The helper script %1 cannot be compiled.</source>
        <translation>无法编译辅助脚本 %1。</translation>
    </message>
    <message>
        <source>board_memory must return a table such as { prg_ram = 8192, chr_ram = 8192 }, sizes up to 2 MiB.</source>
        <translation>board_memory 必须返回形如 { prg_ram = 8192, chr_ram = 8192 } 的表，大小不超过 2 MiB。</translation>
    </message>
    <message>
        <source>The script has no %1 function, so it cannot flash this file; nothing was erased.</source>
        <translation>脚本没有 %1 函数，无法烧写此文件；未擦除任何内容。</translation>
    </message>
    <message>
        <source>The script calls functions more than %1 deep: recursion without end. It was stopped.</source>
        <translation>脚本的函数调用深度超过 %1 层：无尽递归。已将其停止。</translation>
    </message>
    <message>
        <source>The script ran for %1 s without touching the dumper: a loop without end. It was stopped.</source>
        <translation>脚本运行了 %1 秒而未访问转储器：无尽循环。已将其停止。</translation>
    </message>
    <message>
        <source>Cancelled: the script was stopped in a loop.</source>
        <translation>已取消：脚本在循环中被停止。</translation>
    </message>
    <message>
        <source>It reads as the byte 0x%1 throughout: no cartridge, or bad contact.</source>
        <translation>全部读出为字节 0x%1：没有卡带，或接触不良。</translation>
    </message>
    <message>
        <source>The script needs more than %1 MiB of memory: an array that large, or recursion without end. It was stopped.</source>
        <translation>脚本需要超过 %1 MiB 的内存：数组过大，或无尽递归。已将其停止。</translation>
    </message>
    <message>
        <source>The dumper was disconnected.</source>
        <translation>转储器已断开连接。</translation>
    </message>
    <message>
        <source>Contact test: %1 reads in %2 s, every 256-byte block read alike each time: the contacts look good.</source>
        <translation>触点测试：%2 秒内读取 %1 次，每个 256 字节块每次读出都相同：触点良好。</translation>
    </message>
    <message>
        <source>Contact test: %1 of %2 blocks of 256 bytes read differently (the worst, %3 $%4, in %5 % of %6 reads): clean the contacts or re-seat the cartridge.</source>
        <translation>触点测试：%2 个 256 字节块中有 %1 个读出不一致（最差的是 %3 $%4，%6 次读取中占 %5 %）：请清洁触点或重新插好卡带。</translation>
    </message>
    <message>
        <source>Contact test: CPU $E000-$FFFF reads as one byte or the open bus: no cartridge, or it does not answer.</source>
        <translation>触点测试：CPU $E000-$FFFF 读出的是同一字节或开路总线：没有卡带，或卡带没有响应。</translation>
    </message>
    <message>
        <source>PPU $0000-$1FFF reads as one byte or the open bus: only the CPU side is tested.</source>
        <translation>PPU $0000-$1FFF 读出的是同一字节或开路总线：只测试 CPU 一侧。</translation>
    </message>
    <message>
        <source>Read the unsettled PRG banks again, read %1 of at most %2...</source>
        <translation>重新读取未确定的 PRG 存储体，第 %1 次，最多 %2 次...</translation>
    </message>
    <message>
        <source>Read %1 of PRG finish.</source>
        <translation>PRG 第 %1 次读取完成。</translation>
    </message>
    <message>
        <source>Read the unsettled CHR banks again, read %1 of at most %2...</source>
        <translation>重新读取未确定的 CHR 存储体，第 %1 次，最多 %2 次...</translation>
    </message>
    <message>
        <source>Read %1 of CHR finish.</source>
        <translation>CHR 第 %1 次读取完成。</translation>
    </message>
    <message>
        <source>Read the unsettled SRAM banks again, read %1 of at most %2...</source>
        <translation>重新读取未确定的 SRAM 存储体，第 %1 次，最多 %2 次...</translation>
    </message>
    <message>
        <source>Read %1 of SRAM finish.</source>
        <translation>SRAM 第 %1 次读取完成。</translation>
    </message>
    <message>
        <source>Unstable %1 banks (8 KiB each), settled by read %3: %2</source>
        <translation>不稳定的 %1 存储体（每个 8 KiB），第 %3 次读取后确定：%2</translation>
    </message>
    <message>
        <source>%1 banks (8 KiB each) did not settle in %3 reads: %2. No two reads agreed on them, or only reads that a fault recurring every few reads lines up. Clean the cartridge&apos;s contacts and try again.</source>
        <translation>%1 存储体（每个 8 KiB）在 %3 次读取后仍未确定：%2。没有两次读取一致，或只有每隔几次读取就出现的故障能对齐的读取一致。请清洁卡带触点后重试。</translation>
    </message>
    <message>
        <source>The script has no %1 function.</source>
        <translation>脚本中没有 %1 函数。</translation>
    </message>
    <message>
        <source>The FLASH stopped while the PRG was being erased: the cartridge&apos;s PRG may be partly erased. Flash the file again before using the cartridge.</source>
        <translation>擦除 PRG 时 FLASH 中止：卡带的 PRG 可能已被部分擦除。使用卡带前请重新烧录该文件。</translation>
    </message>
    <message>
        <source>The FLASH stopped while the CHR was being erased: the PRG is erased and the CHR may be partly erased. Flash the file again before using the cartridge.</source>
        <translation>擦除 CHR 时 FLASH 中止：PRG 已被擦除，CHR 可能已被部分擦除。使用卡带前请重新烧录该文件。</translation>
    </message>
    <message>
        <source>The FLASH stopped while the cartridge was being written: it is erased and partly written. Flash the file again before using the cartridge.</source>
        <translation>写入卡带时 FLASH 中止：卡带已被擦除且只写入了一部分。使用卡带前请重新烧录该文件。</translation>
    </message>
    <message>
        <source>The script is saved as UTF-16 text; save it as UTF-8 or ASCII.</source>
        <translation>脚本以 UTF-16 保存；请另存为 UTF-8 或 ASCII。</translation>
    </message>
    <message>
        <source>The script holds a NUL byte at offset %1: it is not a text file.</source>
        <translation>脚本在偏移 %1 处含有 NUL 字节：它不是文本文件。</translation>
    </message>
    <message>
        <source>flash_id must return the two ID bytes as an array, or null when no chip answers.</source>
        <translation>flash_id 必须以数组返回两个 ID 字节，没有芯片应答时返回 null。</translation>
    </message>
    <message>
        <source>Flash chip: %1, %2 KiB (manufacturer %3, device %4).</source>
        <translation>闪存芯片：%1，%2 KiB（厂商 %3，器件 %4）。</translation>
    </message>
    <message>
        <source>The ID read gave manufacturer %1, device %2, which no flash chip this program knows has.</source>
        <translation>读到的 ID 为厂商 %1、器件 %2，不属于本程序已知的任何闪存芯片。</translation>
    </message>
    <message>
        <source>This cartridge has no rewritable chip that answers: is it a ROM cartridge?</source>
        <translation>这张卡带上没有应答的可重写芯片：它是 ROM 卡带吗？</translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>没有擦除任何内容。</translation>
    </message>
    <message>
        <source>The flash chip holds %1 KiB, less than the file&apos;s %2 KiB of PRG. Nothing was erased.</source>
        <translation>闪存芯片容量为 %1 KiB，小于文件的 %2 KiB PRG。没有擦除任何内容。</translation>
    </message>
    <message>
        <source>The script of this mapper reads no flash chip ID (flash_id): no rewritable board it knows has one.</source>
        <translation>此映射器的脚本不读取闪存芯片 ID（没有 flash_id）：它所知的基板都不可重写。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>Mapper 类型：</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>镜像方式：</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG 容量：</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR 容量：</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM 容量：</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>启用旧款 NES 转接器支持</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Read twice and compare; read writes back.</source>
        <translation>读取两次并比较；写入后读回。</translation>
    </message>
    <message>
        <source>NES 2.0 header</source>
        <translation>NES 2.0 文件头</translation>
    </message>
    <message>
        <source>Known-good list...</source>
        <translation>已知良好列表……</translation>
    </message>
    <message>
        <source>Known-good list</source>
        <translation>已知良好列表</translation>
    </message>
    <message>
        <source>Known-good lists (*.dat *.xml)</source>
        <translation>已知良好列表 (*.dat *.xml)</translation>
    </message>
    <message>
        <source>No known-good list</source>
        <translation>无已知良好列表</translation>
    </message>
    <message>
        <source>Report beside each dump</source>
        <translation>每次转储旁写报告</translation>
    </message>
    <message>
        <source>NAME.txt beside NAME.nes: checksums, settings, the list&apos;s verdict.</source>
        <translation>在 NAME.nes 旁写 NAME.txt：校验和、设置、列表结论。</translation>
    </message>
    <message>
        <source>Database folder...</source>
        <translation>数据库文件夹...</translation>
    </message>
    <message>
        <source>A folder with rom_table.tsv and release_table.tsv</source>
        <translation>包含 rom_table.tsv 和 release_table.tsv 的文件夹</translation>
    </message>
    <message>
        <source>Database folder</source>
        <translation>数据库文件夹</translation>
    </message>
    <message>
        <source>Built-in database</source>
        <translation>内置数据库</translation>
    </message>
    <message>
        <source>With Verify, banks whose reads differ are read again until two reads agree, at most this many times.</source>
        <translation>启用校验时，读取不一致的存储体会重新读取，直到两次读取一致，最多读取这么多次。</translation>
    </message>
    <message>
        <source>Reads at most:</source>
        <translation>最多读取次数：</translation>
    </message>
    <message>
        <source>No script for this mapper</source>
        <translation>此 Mapper 没有脚本</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>4-SCREEN</source>
        <translation>四屏</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Korvel Cartridge Driver/Dumper</source>
        <translation>vexa3 卡带读写器</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable - Copyright (c) 2003-2016 Alberto Demichelis, released under the MIT License
  Squirrel programming language by Alberto Demichelis

</source>
        <translation>* Squirrel 3.1 stable - 版权所有 (c) 2003-2016 Alberto Demichelis，依 MIT 许可证发布
  Squirrel 编程语言，作者 Alberto Demichelis

</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source> Copyright (C) The Qt Company Ltd. and other contributors, used under the GNU LGPL version 3
  published by The Qt Company</source>
        <translation> 版权所有 (C) The Qt Company Ltd. 及其他贡献者，依 GNU LGPL 第 3 版使用
  发行方 The Qt Company</translation>
    </message>
    <message>
        <source>Vexa Cartridge Dumper</source>
        <translation>vexa3，用于 Vexa 卡带读写器</translation>
    </message>
    <message>
        <source>Made by the vexa3 project. Free software, provided without any warranty.</source>
        <translation>由 vexa3 项目制作。自由软件，不提供任何担保。</translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>本程序与设备（合称套件）可以：
- 备份您拥有的卡带中的游戏并在电脑上游玩，
- 在卡带与电脑之间传输游戏存档，
- 直接在主机上测试您自己编写的游戏 
  （需要可重写卡带）。
</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>版本 %1，构建于 %2</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The vexa3 developers, released under the MIT licence</source>
        <translation>Copyright (c) 2026 The vexa3 developers，以 MIT 许可证发布</translation>
    </message>
    <message>
        <source>Documentation: </source>
        <translation>文档：</translation>
    </message>
    <message>
        <source>README.md beside the program (not found)</source>
        <translation>程序旁的 README.md（未找到）</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Vexa Driver 3.0 build - </source>
        <translation>vexa3 3.0 构建 - </translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Stopping cancels the FLASH erase at its next check. The cartridge is then partly erased and will not work until it is flashed again.</source>
        <translation>停止会在下次检查时取消烧录前的擦除。卡带将只被部分擦除，在重新烧录之前无法使用。</translation>
    </message>
    <message>
        <source>Stopping ends the program while the cartridge is being written. The cartridge is then partly written and will not work until it is flashed again.</source>
        <translation>停止会在写入卡带的过程中结束程序。卡带将只被部分写入，在重新烧录之前无法使用。</translation>
    </message>
    <message>
        <source>Stopping ends the program while the save is being written. The cartridge&apos;s save RAM is then partly written.</source>
        <translation>停止会在写入存档的过程中结束程序。卡带的存档 RAM 将只被部分写入。</translation>
    </message>
    <message>
        <source>Stopping ends the program; the file is not written.</source>
        <translation>停止会结束程序，文件不会被写入。</translation>
    </message>
    <message>
        <source>An operation is still running. Wait for it to end and then close the window?</source>
        <translation>操作仍在进行。要等待它结束后再关闭窗口吗？</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The window closes when the operation has ended.</source>
        <translation>操作结束后窗口将关闭。</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>保持窗口打开</translation>
    </message>
    <message>
        <source>Stopping ends the program; neither a file nor the cartridge changes.</source>
        <translation>停止将结束程序；文件和卡带都不会改变。</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>This version of vexa3 cannot update the dumper&apos;s firmware: nothing was sent to the dumper.</source>
        <translation>此版本的 vexa3 无法更新读写器的固件：没有向读写器发送任何内容。</translation>
    </message>
</context>
</TS>
