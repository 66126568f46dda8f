<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>cannot read &quot;%1&quot;: no such file</source>
        <translation>无法读取“%1”：文件不存在</translation>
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
        <source>       vexa3-cli check IN.nes --dat LIST
  dump also takes --dat LIST, --header ines|nes2 and --submapper N;
  every command also takes --verify
</source>
        <translation>       vexa3-cli check IN.nes --dat LIST
  dump 还接受 --dat LIST、--header ines|nes2 和 --submapper N；
  每个命令还接受 --verify
</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an allowed size; allowed: %3 (with --header nes2 also any multiple of 16K)</source>
        <translation>%1：“%2”不是允许的大小；允许：%3（使用 --header nes2 时也可为 16K 的任意倍数）</translation>
    </message>
    <message>
        <source>
Verified dumps:
  check IN.nes         look an existing dump up in a known-good list (--dat)
  --verify             read everything twice and settle differing 8 KiB banks
                       with a third read; read writes back and compare them
  --dat LIST           after a dump, look it up in a known-good list: an XML DAT
                       (&lt;game&gt;/&lt;rom crc sha1&gt;) or the NES 2.0 XML database
  --header ines|nes2   header of the dump (default ines); nes2 allows mappers
                       up to 4095 and any PRG size in steps of 16K
  --submapper N        NES 2.0 submapper, 0 to 15 (else the list&apos;s, on a match)
</source>
        <translation>
校验转储：
  check IN.nes         在已知良好列表（--dat）中查找已有的转储
  --verify             全部读取两次，不一致的 8 KiB 存储体读第三次裁定；
                       写入后读回并比较
  --dat LIST           转储后在已知良好列表中查找：XML DAT
                       （&lt;game&gt;/&lt;rom crc sha1&gt;）或 NES 2.0 XML 数据库
  --header ines|nes2   转储的文件头（默认 ines）；nes2 允许映射器
                       编号到 4095，PRG 可为 16K 的任意倍数
  --submapper N        NES 2.0 子映射器，0 到 15（否则在匹配时取列表中的值）
</translation>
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
        <source>The whole PRG reads as the byte 0x%1: no cartridge, or bad contact.</source>
        <translation>整个 PRG 读出的都是字节 0x%1：没有插入卡带，或接触不良。</translation>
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
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>按“更新固件”以更新固件。</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>开始更新固件，请稍候……</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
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
        <translation>Korvel FC/NES 驱动程序 3.0 已启动。</translation>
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
        <source>The operation was cancelled. The cartridge may be partly erased: flash it again before use.</source>
        <translation>操作已取消。卡带可能只被部分擦除：使用前请重新烧录。</translation>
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
        <source>Read PRG a third time...</source>
        <translation>第三次读取 PRG……</translation>
    </message>
    <message>
        <source>Read CHR a third time...</source>
        <translation>第三次读取 CHR……</translation>
    </message>
    <message>
        <source>Read SRAM a third time...</source>
        <translation>第三次读取 SRAM……</translation>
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
        <source>Third read of PRG finish.</source>
        <translation>PRG 第三次读取完成。</translation>
    </message>
    <message>
        <source>Third read of CHR finish.</source>
        <translation>CHR 第三次读取完成。</translation>
    </message>
    <message>
        <source>SRAM verify finish.</source>
        <translation>SRAM 校验完成。</translation>
    </message>
    <message>
        <source>Third read of SRAM finish.</source>
        <translation>SRAM 第三次读取完成。</translation>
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
        <source>Unstable %1 banks (8 KiB each), two of three reads agree: %2</source>
        <translation>不稳定的 %1 存储体（每个 8 KiB），三次读取中有两次一致：%2</translation>
    </message>
    <message>
        <source>%1 banks (8 KiB each) read differently three times: %2. Clean the cartridge&apos;s contacts and try again.</source>
        <translation>%1 存储体（每个 8 KiB）三次读取结果各不相同：%2。请清洁卡带触点后重试。</translation>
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
        <source>Read PRG a fourth time...</source>
        <translation>第四次读取 PRG...</translation>
    </message>
    <message>
        <source>Fourth read of PRG finish.</source>
        <translation>第四次读取 PRG 完成。</translation>
    </message>
    <message>
        <source>Read CHR a fourth time...</source>
        <translation>第四次读取 CHR...</translation>
    </message>
    <message>
        <source>Fourth read of CHR finish.</source>
        <translation>第四次读取 CHR 完成。</translation>
    </message>
    <message>
        <source>Read SRAM a fourth time...</source>
        <translation>第四次读取 SRAM...</translation>
    </message>
    <message>
        <source>Fourth read of SRAM finish.</source>
        <translation>第四次读取 SRAM 完成。</translation>
    </message>
    <message>
        <source>Unstable %1 banks (8 KiB each), settled by a fourth read: %2</source>
        <translation>不稳定的 %1 存储体（每个 8 KiB），由第四次读取确定：%2</translation>
    </message>
    <message>
        <source>%1 banks (8 KiB each) read alike only in reads that a fault recurring every few reads lines up: %2. Clean the cartridge&apos;s contacts and try again.</source>
        <translation>%1 存储体（每个 8 KiB）只在每隔几次读取重复出现的故障会对齐的读取之间一致：%2。请清洁卡带触点后重试。</translation>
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
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Korvel Cartridge Driver/Dumper</source>
        <translation>Korvel 卡带驱动/读写器</translation>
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
        <translation>Vexa 卡带读写器</translation>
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
        <translation>Vexa 驱动程序 3.0 构建 - </translation>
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
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Update firmware successful.</source>
        <translation>固件更新成功。</translation>
    </message>
</context>
</TS>
