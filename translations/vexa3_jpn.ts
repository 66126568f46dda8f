<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BankRow</name>
    <message>
        <source>Each square is an 8 KiB bank, the PRG&apos;s first, then the CHR&apos;s: green read as usual, yellow needed more reads, red never read alike.</source>
        <translation>各四角は 8 KiB のバンクで、PRG が先、CHR が後です：緑は通常どおり読めたもの、黄色は読み直しが必要だったもの、赤は一度も同じに読めなかったものです。</translation>
    </message>
</context>
<context>
    <name>CartridgeTables</name>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1：読み込めません：%2</translation>
    </message>
    <message>
        <source>%1:%2: %3; the row is skipped</source>
        <translation>%1:%2: %3。この行は飛ばします</translation>
    </message>
    <message>
        <source>The database folder %1 does not exist.</source>
        <translation>データベースフォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>Not added to your own table: the tables hold mappers 0 to 255 only.</source>
        <translation>自分の表に追加しませんでした：表に入れられるマッパーは 0～255 だけです。</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>フォルダー %1 を作れません。</translation>
    </message>
    <message>
        <source>Cannot write your own table in %1: %2</source>
        <translation>%1 にある自分の表を書き込めません：%2</translation>
    </message>
    <message>
        <source>Added to your own table (%1): Info will know this cartridge.</source>
        <translation>自分の表（%1）に追加しました：以後、Info でこのカートリッジを識別できます。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The database&apos;s %1 (%2) is not a value of the settings list; using %3.</source>
        <translation>データベースの%1（%2）は設定リストにない値です。%3 を使います。</translation>
    </message>
    <message>
        <source>PRG size</source>
        <translation>PRG サイズ</translation>
    </message>
    <message>
        <source>CHR size</source>
        <translation>CHR サイズ</translation>
    </message>
    <message>
        <source>mirroring</source>
        <translation>ミラーリング</translation>
    </message>
    <message>
        <source>save-RAM size</source>
        <translation>セーブ RAM サイズ</translation>
    </message>
    <message>
        <source>The cartridge is not in the built-in database: give --mapper and the sizes (--prg, --chr, --mirroring, --ram) to dump it.</source>
        <translation>このカートリッジは内蔵データベースにありません。ダンプするには --mapper とサイズ（--prg、--chr、--mirroring、--ram）を指定してください。</translation>
    </message>
    <message>
        <source>Cancelling: the erase stops at its next check.</source>
        <translation>キャンセル中：消去は次の確認時に止まります。</translation>
    </message>
    <message>
        <source>The operation cannot be cancelled here and runs to its end; press Ctrl-C again to stop at once.</source>
        <translation>この段階では操作をキャンセルできず、最後まで実行されます。すぐに止めるにはもう一度 Ctrl-C を押してください。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an allowed size; allowed: %3</source>
        <translation>%1：「%2」は使用できないサイズです。使用できる値：%3</translation>
    </message>
    <message>
        <source>--mapper: &quot;%1&quot; is not a mapper number (0 to 255)</source>
        <translation>--mapper：「%1」はマッパー番号（0～255）ではありません</translation>
    </message>
    <message>
        <source>--mirroring: &quot;%1&quot; is not one of auto, horizontal, vertical, 4screen</source>
        <translation>--mirroring：「%1」は auto、horizontal、vertical、4screen のいずれでもありません</translation>
    </message>
    <message>
        <source>--scripts: &quot;%1&quot; is not a folder</source>
        <translation>--scripts：「%1」はフォルダーではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a file name</source>
        <translation>「%1」はファイル名ではなくフォルダーです</translation>
    </message>
    <message>
        <source>cannot write into the folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」に書き込めません</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 では %2 を使えません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 にはファイル名が必要です</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>余分な引数「%1」</translation>
    </message>
    <message>
        <source>%1 needs --mapper N and --ram SIZE</source>
        <translation>%1 には --mapper N と --ram SIZE が必要です</translation>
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
        <translation>使い方：vexa3-cli info
        vexa3-cli dump OUT.nes [--mapper N] [--prg SIZE] [--chr SIZE]
                  [--mirroring auto|horizontal|vertical|4screen] [--ram SIZE]
        vexa3-cli read-ram OUT.sav --mapper N --ram SIZE
        vexa3-cli write-ram IN.sav --mapper N --ram SIZE
        vexa3-cli flash IN.nes
  どのコマンドでも --old-adapter、--scripts DIR、--quiet を指定できます。
  詳しくは vexa3-cli --help を参照してください
</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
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
        <translation>vexa3-cli：Vexa ダンパーで FC/NES カートリッジをダンプ、フラッシュ書き込み、バックアップします。

コマンド：
  info                 挿入されたカートリッジを内蔵データベースで識別します
  dump OUT.nes         PRG と CHR を iNES ファイルにダンプします。--mapper が
                       なければ先にカートリッジを識別し、マッパー、サイズ、
                       ミラーリング、セーブ RAM サイズをデータベースから取ります
                       （指定したオプションが優先されます）
  read-ram OUT.sav     バッテリーバックアップ RAM をファイルに読み込みます
  write-ram IN.sav     セーブファイルをバッテリーバックアップ RAM に書き込みます
  flash IN.nes         iNES イメージを書き換え可能なカートリッジにフラッシュ書き込みします
                       （マッパーはファイルのヘッダーから取ります）

オプション：
  --mapper N           iNES マッパー番号、0～255（既定値 0）
  --prg SIZE           PRG サイズ：%1（既定値 %2）
  --chr SIZE           CHR サイズ：%3（既定値 %4）
  --ram SIZE           セーブ RAM サイズ：%5（既定値 %6）
  --mirroring M        auto、horizontal、vertical、4screen（既定値 auto）
  --old-adapter        カートリッジを旧型 NES アダプターに挿している
  --scripts DIR        マッパースクリプト N.nut をプログラムの隣の mapper
                       フォルダーではなく DIR から読み込みます
  --dumper PATH        このダンパーだけを使います：そのマウントポイント
                       （Windows ではドライブ文字）。ダンパーでなければ失敗します。
                       既定：環境変数 VEXA_DUMPER、なければ最初に見つかったもの
  --quiet              エラーと結果だけを表示します
  --help, --version
SIZE はバイト数、または K か M を付けた数（256K など）です。CHR ROM や
セーブ RAM がない場合は 0 または none を指定します。

終了ステータス：0 成功、1 操作またはデバイスの失敗、2 使い方の誤り、
3 識別が必要なときにカートリッジがデータベースにない。
</translation>
    </message>
    <message>
        <source>--header: &quot;%1&quot; is not one of ines, nes2</source>
        <translation>--header: 「%1」は ines、nes2 のいずれでもありません</translation>
    </message>
    <message>
        <source>--submapper: &quot;%1&quot; is not a submapper (0 to 15)</source>
        <translation>--submapper: 「%1」はサブマッパー番号（0～15）ではありません</translation>
    </message>
    <message>
        <source>--submapper needs --header nes2</source>
        <translation>--submapper には --header nes2 が必要です</translation>
    </message>
    <message>
        <source>check needs --dat FILE, a known-good list</source>
        <translation>check には --dat FILE（既知の正常ダンプ一覧）が必要です</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an allowed size; allowed: %3 (with --header nes2 also any multiple of 16K)</source>
        <translation>%1: 「%2」は使えないサイズです。使えるサイズ: %3（--header nes2 なら 16K の任意の倍数も可）</translation>
    </message>
    <message>
        <source>The cartridge matches more than one database entry: give --mapper and the sizes (--prg, --chr, --mirroring, --ram) of the one inserted to dump it.</source>
        <translation>このカートリッジはデータベースの複数の項目に一致します。ダンプするには、挿入したものの --mapper とサイズ（--prg、--chr、--mirroring、--ram）を指定してください。</translation>
    </message>
    <message>
        <source>--script-time-limit: &quot;%1&quot; is not a number of seconds (1 to 86400)</source>
        <translation>--script-time-limit：「%1」は秒数（1～86400）ではありません</translation>
    </message>
    <message>
        <source>  --script-time-limit S  stop a mapper script that runs S seconds without
                       touching the dumper (default 60)
</source>
        <translation>  --script-time-limit S  ダンパーに触れずに S 秒動き続けたマッパースクリプトを
                       止めます（既定値 60）
</translation>
    </message>
    <message>
        <source>fix-header: the dump matches no entry of the list; nothing written.</source>
        <translation>fix-header：このダンプは一覧のどの項目とも一致しません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The header already agrees with the list; nothing written.</source>
        <translation>ヘッダーはすでに一覧と一致しています。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>fix-header: &quot;%1&quot; exists; name the output with -o to replace it.</source>
        <translation>fix-header：「%1」はすでにあります。置き換えるには -o で出力先を指定してください。</translation>
    </message>
    <message>
        <source>Header written: %1</source>
        <translation>ヘッダーを書き込みました：%1</translation>
    </message>
    <message>
        <source>Not added to your own table: the window at CPU $E000 did not read the same before and after the dump.</source>
        <translation>自分の表に追加しませんでした：CPU $E000 のウィンドウがダンプの前後で同じに読めませんでした。</translation>
    </message>
    <message>
        <source>fix-header needs --dat FILE, a known-good list</source>
        <translation>fix-header には --dat FILE（既知の正常ダンプ一覧）が必要です</translation>
    </message>
    <message>
        <source>       vexa3-cli fix-header IN.nes --dat LIST [-o OUT.nes] [--header ines|nes2]
  fix-header gives a dump the header of its entry in the list
</source>
        <translation>       vexa3-cli fix-header IN.nes --dat LIST [-o OUT.nes] [--header ines|nes2]
  fix-header は一覧にあるダンプの項目どおりのヘッダーを付けます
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
        <translation>  fix-header IN.nes    既知の正常ダンプ一覧（--dat）の項目どおりのヘッダーを
                       ダンプに付けます：マッパー、サブマッパー、ミラーリング、
                       バッテリー、ROM と RAM のサイズ、本体の種類とタイミング。
                       --header ines でなければ NES 2.0。IN.fixed.nes、または
                       -o OUT.nes に書き込みます（-o IN.nes で入力を置き換え）。
                       一覧にないダンプは断ります
  --no-report          ダンプの隣にレポートを書きません（NAME.nes には NAME.txt：
                       バージョン、ダンパー、設定、チェックサム、一覧の判定、読み込み回数、時間）
  --database DIR       DIR の rom_table.tsv と release_table.tsv も検索します
                       （既定：環境変数 VEXA_DATABASE_DIR）。自分の表の後、
                       内蔵の行の前に検索します
終了ステータス 4：既知の正常ダンプ一覧を読めないか、不正です。
</translation>
    </message>
    <message>
        <source>--max-reads: &quot;%1&quot; is not a number of reads (%2 to %3)</source>
        <translation>--max-reads：「%1」は読み込み回数（%2～%3）ではありません</translation>
    </message>
    <message>
        <source>--seconds: &quot;%1&quot; is not a number of seconds (1 to 3600)</source>
        <translation>--seconds：「%1」は秒数（1～3600）ではありません</translation>
    </message>
    <message>
        <source>       vexa3-cli check IN.nes --dat LIST
       vexa3-cli contact-test [--seconds N]
  dump also takes --dat LIST, --header ines|nes2 and --submapper N;
  every command also takes --verify
</source>
        <translation>       vexa3-cli check IN.nes --dat LIST
       vexa3-cli contact-test [--seconds N]
  dump は --dat LIST、--header ines|nes2、--submapper N も受け付けます。
  すべてのコマンドで --verify も使えます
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
検証付きダンプ:
  check IN.nes         既存のダンプを既知の正常ダンプ一覧（--dat）で調べる
  contact-test [--seconds N]  電源投入時の PRG と CHR のウィンドウを N 秒間
                       繰り返し読み（既定 20）、256 バイトの各ブロックの安定度を
                       表示する。カートリッジには何も書き込まない
  --verify             すべて 2 回読み、食い違うバンクは 2 回の読み込みが
                       一致するまで読み直す。書き込みは読み戻して比較する
  --max-reads N        --verify で 1 つのバンクを読む最大回数（既定 8）
  --dat LIST           ダンプ後に既知の正常ダンプ一覧で調べる: XML DAT
                       （&lt;game&gt;/&lt;rom crc sha1&gt;）または NES 2.0 XML データベース
  --header ines|nes2   ダンプのヘッダー（既定 ines）。nes2 ではマッパー番号
                       4095 まで、PRG は 16K 単位の任意のサイズ
  --submapper N        NES 2.0 サブマッパー、0～15（省略時は一致した一覧の値）
</translation>
    </message>
    <message>
        <source>The cartridge may be erased or partly written: flash the file again before using it.</source>
        <translation>カートリッジは消去されたか、一部だけ書き込まれた状態かもしれません。使う前にもう一度ファイルを書き込んでください。</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読めません：%2</translation>
    </message>
    <message>
        <source>flash-id needs --mapper N</source>
        <translation>flash-id には --mapper N が必要です</translation>
    </message>
    <message>
        <source>
  flash-id --mapper N  read the software ID of a rewritable cartridge&apos;s flash
                       chip with mapper N&apos;s script and name the chip
</source>
        <translation>
  flash-id --mapper N  マッパー N のスクリプトで書き換え可能カートリッジの
                       フラッシュチップのソフトウェア ID を読み、チップ名を表示
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>Save log...</source>
        <translation>ログを保存...</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>ログを消去</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>ログを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>DumpReport</name>
    <message>
        <source>The report %1 could not be written: %2</source>
        <translation>レポート %1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>レポート：%1</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Load file failed.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>不明な操作です。</translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG CRC：0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR CRC：0x</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>ファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Can not open Vexa Dumper.</source>
        <translation>Vexa ダンパーを開けません。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Not enough memory for the image.</source>
        <translation>イメージを確保するメモリが足りません。</translation>
    </message>
    <message>
        <source>The file is larger than any cartridge image: %1 bytes.</source>
        <translation>ファイルがどのカートリッジのイメージよりも大きすぎます：%1 バイト。</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of PRG are missing.</source>
        <translation>PRG の %2 バイトのうち %1 バイトが欠けています。</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of CHR are missing.</source>
        <translation>CHR の %2 バイトのうち %1 バイトが欠けています。</translation>
    </message>
    <message>
        <source>%1 of the %2 bytes of save RAM are missing.</source>
        <translation>セーブ RAM の %2 バイトのうち %1 バイトが欠けています。</translation>
    </message>
    <message>
        <source>The dumper did not answer the key request.</source>
        <translation>ダンパーが鍵の要求に応答しませんでした。</translation>
    </message>
    <message>
        <source>The PRG CRC matches the database&apos;s entry.</source>
        <translation>PRG CRC はデータベースの項目と一致します。</translation>
    </message>
    <message>
        <source>The PRG CRC differs from the database&apos;s entry (0x%1): a bad dump, or another version.</source>
        <translation>PRG CRC がデータベースの項目（0x%1）と異なります: 不良ダンプか、別のバージョンです。</translation>
    </message>
    <message>
        <source>The save RAM reads as empty: wrong size, or no battery RAM on this board?</source>
        <translation>セーブ RAM が空として読めました：サイズが違うか、この基板にはバッテリーバックアップ RAM がないのでは？</translation>
    </message>
    <message>
        <source>Every byte reads 0x%1; nothing was saved.</source>
        <translation>すべてのバイトが 0x%1 です。何も保存していません。</translation>
    </message>
    <message>
        <source>Each 256-byte page reads as the high byte of its address (open bus); nothing was saved.</source>
        <translation>256 バイトの各ページがそのアドレスの上位バイトとして読めます（オープンバス）。何も保存していません。</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>カートリッジの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>No cartridge answers: CPU $E000-$FFFF reads as the byte 0x%1. Nothing was written.</source>
        <translation>カートリッジが応答しません：CPU $E000-$FFFF がバイト 0x%1 として読めます。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>No cartridge answers: CPU $E000-$FFFF reads as the open bus. Nothing was written.</source>
        <translation>カートリッジが応答しません：CPU $E000-$FFFF がオープンバスとして読めます。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings came from that entry. Set them by hand to keep a dump that differs from it.</source>
        <translation>何も保存していません：設定はその項目から取ったものです。項目と異なるダンプを残すには、設定を手動で選んでください。</translation>
    </message>
    <message>
        <source>The whole %1 reads as the byte 0x%2: no cartridge, or it does not answer.</source>
        <translation>%1 全体がバイト 0x%2 として読めます：カートリッジがないか、応答していません。</translation>
    </message>
    <message>
        <source>Each 8 KiB of the %1 reads as one byte or as the open bus: no cartridge, or it does not answer.</source>
        <translation>%1 の 8 KiB ごとが 1 つのバイトかオープンバスとして読めます：カートリッジがないか、応答していません。</translation>
    </message>
    <message>
        <source>%1 data line D%2 always reads %3: clean the contacts or check the cartridge</source>
        <translation>%1 のデータ線 D%2 が常に %3 と読めます：端子を掃除するか、カートリッジを確認してください</translation>
    </message>
    <message>
        <source>The second half of the %1 repeats the first: the cartridge probably holds %2 KiB (CRC 0x%3), not %4 KiB. The dump keeps the size asked.</source>
        <translation>%1 の後半が前半の繰り返しです：カートリッジは %4 KiB ではなく、おそらく %2 KiB（CRC 0x%3）です。ダンプは指定したサイズのまま残します。</translation>
    </message>
    <message>
        <source>The database knows that %1 KiB %2 as &quot;%3&quot;.</source>
        <translation>データベースではその %1 KiB の %2 は「%3」です。</translation>
    </message>
    <message>
        <source>%1 address line A%2 looks stuck: every byte reads the same as the one that differs from it in that line alone. Clean the contacts or check the cartridge.</source>
        <translation>%1 のアドレス線 A%2 が固定されているようです：どのバイトも、その線だけが異なるアドレスのバイトと同じに読めます。端子を掃除するか、カートリッジを確認してください。</translation>
    </message>
    <message>
        <source>The known-good list knows the smaller image as &quot;%1&quot;.</source>
        <translation>既知の正常ダンプ一覧では、その小さいイメージは「%1」です。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes; its first %2 are written, the rest is left out.</source>
        <translation>ファイルは %1 バイトあります。先頭の %2 バイトを書き込み、残りは書き込みません。</translation>
    </message>
    <message>
        <source>The file is too short for a header: %1 bytes.</source>
        <translation>ファイルがヘッダーより短すぎます：%1 バイト。</translation>
    </message>
    <message>
        <source>The file&apos;s header announces no PRG ROM.</source>
        <translation>ファイルのヘッダーに PRG ROM がありません。</translation>
    </message>
    <message>
        <source>The file&apos;s header announces a ROM larger than any file can hold.</source>
        <translation>ファイルのヘッダーが示す ROM は、どのファイルにも収まらない大きさです。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, fewer than the %2 its header announces.</source>
        <translation>ファイルは %1 バイトで、ヘッダーが示す %2 バイトより短いです。</translation>
    </message>
    <message>
        <source>Nothing was saved: no .nes header can state these ROM sizes.</source>
        <translation>何も保存していません: この ROM サイズを表せる .nes ヘッダーがありません。</translation>
    </message>
    <message>
        <source>The header is NES 2.0: an iNES header cannot state this mapper or these ROM sizes.</source>
        <translation>ヘッダーは NES 2.0 です: iNES ヘッダーではこのマッパー番号または ROM サイズを表せません。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作に失敗しました。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました！</translation>
    </message>
    <message>
        <source>This version of vexa3 cannot update the dumper&apos;s firmware.</source>
        <translation>このバージョンの vexa3 ではダンパーのファームウェアを更新できません。</translation>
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
        <translation>4 画面</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>値が数値ではありません</translation>
    </message>
    <message>
        <source>The known-good list is malformed at line %1: %2</source>
        <translation>既知の正常ダンプ一覧の %1 行目が不正です: %2</translation>
    </message>
    <message>
        <source>The known-good list holds no game.</source>
        <translation>既知の正常ダンプ一覧にゲームがありません。</translation>
    </message>
    <message>
        <source>Cannot read the known-good list %1: %2</source>
        <translation>既知の正常ダンプ一覧 %1 を読めません: %2</translation>
    </message>
    <message>
        <source>ROM without header: CRC-32 %1, SHA-1 %2</source>
        <translation>ヘッダーなしの ROM: CRC-32 %1、SHA-1 %2</translation>
    </message>
    <message>
        <source>Whole file: CRC-32 %1, SHA-1 %2</source>
        <translation>ファイル全体: CRC-32 %1、SHA-1 %2</translation>
    </message>
    <message>
        <source>Not in the list: a bad dump, or a version the list lacks</source>
        <translation>一覧にありません: 不良ダンプか、一覧にないバージョンです</translation>
    </message>
    <message>
        <source>Known good: %1</source>
        <translation>既知の正常ダンプ: %1</translation>
    </message>
    <message>
        <source>The list gives mapper %1; the dump used %2.</source>
        <translation>一覧のマッパーは %1 ですが、ダンプでは %2 を使いました。</translation>
    </message>
    <message>
        <source>The list gives %1 mirroring; the dump used %2.</source>
        <translation>一覧のミラーリングは%1ですが、ダンプでは%2を使いました。</translation>
    </message>
    <message>
        <source>The list gives a battery; the dump has no save RAM.</source>
        <translation>一覧ではバッテリーありですが、ダンプにはセーブ RAM がありません。</translation>
    </message>
    <message>
        <source>The list gives no battery; the dump has save RAM.</source>
        <translation>一覧ではバッテリーなしですが、ダンプにはセーブ RAM があります。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>The header now gives submapper %1, from the list.</source>
        <translation>ヘッダーにリストのサブマッパー %1 を書き込みました。</translation>
    </message>
    <message>
        <source>The known-good list declares XML entities (line %1); a list has no use for them, so it is not read.</source>
        <translation>既知の正常ダンプ一覧が XML エンティティを宣言しています（%1 行目）。一覧には不要なものなので、読み込みません。</translation>
    </message>
    <message>
        <source>a block name was expected</source>
        <translation>ブロック名が必要です</translation>
    </message>
    <message>
        <source>&quot;(&quot; was expected after %1</source>
        <translation>%1 の後に「(」が必要です</translation>
    </message>
    <message>
        <source>a name was expected</source>
        <translation>名前が必要です</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 に値がありません</translation>
    </message>
    <message>
        <source>blocks are nested too deeply</source>
        <translation>ブロックの入れ子が深すぎます</translation>
    </message>
    <message>
        <source>a quoted text does not end on its line</source>
        <translation>引用符で囲んだ文字列がその行で終わっていません</translation>
    </message>
    <message>
        <source>the file ends inside a block</source>
        <translation>ブロックの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>no</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Mapper</source>
        <translation>マッパー</translation>
    </message>
    <message>
        <source>Submapper</source>
        <translation>サブマッパー</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>ミラーリング</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Console type</source>
        <translation>本体の種類</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>The list&apos;s entry gives no mapper or ROM sizes to write a header from (the NES 2.0 XML database does).</source>
        <translation>一覧の項目にはヘッダーを書くためのマッパーや ROM サイズがありません（NES 2.0 XML データベースにはあります）。</translation>
    </message>
    <message>
        <source>The list&apos;s sizes (PRG %1, CHR %2) need %3 bytes; the file holds %4.</source>
        <translation>一覧のサイズ（PRG %1、CHR %2）には %3 バイト必要ですが、ファイルは %4 バイトです。</translation>
    </message>
    <message>
        <source>A NES 2.0 header cannot hold the list&apos;s entry (mapper %1, PRG %2, CHR %3).</source>
        <translation>NES 2.0 ヘッダーでは一覧の項目（マッパー %1、PRG %2、CHR %3）を表せません。</translation>
    </message>
    <message>
        <source>An iNES header cannot hold the list&apos;s entry (mapper %1, PRG %2, CHR %3); use a NES 2.0 header.</source>
        <translation>iNES ヘッダーでは一覧の項目（マッパー %1、PRG %2、CHR %3）を表せません。NES 2.0 ヘッダーを使ってください。</translation>
    </message>
    <message>
        <source>The header now follows the list:</source>
        <translation>ヘッダーを一覧どおりにしました：</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--カートリッジ情報--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>説明：</translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>発売元：</translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>発売日：</translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG サイズ：</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR サイズ：</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>空のカートリッジを検出しました。</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>カートリッジが壊れているか、挿入されていない可能性もあります。</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>内蔵データベースにこのカートリッジの情報がありません。</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>手動で設定してからダンプしてください。</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>デバッグ情報：</translation>
    </message>
    <message>
        <source>Can not open Vexa Dumper.</source>
        <translation>Vexa ダンパーを開けません。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>カートリッジの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>カートリッジの接触が不安定です。挿し直してください。</translation>
    </message>
    <message>
        <source>Korvel Driver Series for FC/NES 3.0 started.</source>
        <translation>vexa3（FC/NES 用）3.0 を起動しました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>ダンプ</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>RAM 読み込み</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>フラッシュ書き込み</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>RAM 書き込み</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>カートリッジ情報を表示します！</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>カートリッジから ROM をダンプします！</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>カートリッジから SRAM を読み込みます！</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>書き換え可能なカートリッジに ROM をフラッシュ書き込みします！</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>カートリッジに SRAM を書き込みます！</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作に失敗しました。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました！</translation>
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
        <translation>スクリプトファイルがありません：</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>RAM サイズを設定してください。</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>ROM の保存先...</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>ROM からファイルへ読み込み中：</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>SRAM の保存先...</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES セーブ (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>セーブデータをファイルへ読み込み中：</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>セーブファイルを選択</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES セーブファイル (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>ファイルからカートリッジへセーブデータを書き込み中：</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>ROM ファイルを選択</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM ファイル (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM ファイルの長さが正しくありません。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>この ROM ファイル形式には対応していません。</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>ファイルからカートリッジへ ROM をフラッシュ書き込み中：</translation>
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
        <translation>セーブ RAM</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>This operation cannot be cancelled once started; it runs to its end.</source>
        <translation>この操作は開始後にキャンセルできません。最後まで実行されます。</translation>
    </message>
    <message>
        <source>Cancelling: the erase stops at its next check.</source>
        <translation>キャンセル中：消去は次の確認時に止まります。</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>%1 dumpers are attached; using %2.</source>
        <translation>ダンパーが %1 台接続されています。%2 を使います。</translation>
    </message>
    <message>
        <source>Using dumper %1</source>
        <translation>ダンパー %1 を使います</translation>
    </message>
    <message>
        <source>The dumper is busy: another program is using it.</source>
        <translation>ダンパーは使用中です：別のプログラムが使っています。</translation>
    </message>
    <message>
        <source>The dumper is busy: %1 is using it.</source>
        <translation>ダンパーは使用中です：%1 が使っています。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Which cartridge?</source>
        <translation>どのカートリッジですか？</translation>
    </message>
    <message>
        <source>The window checksum belongs to several cartridges. Which one is inserted?</source>
        <translation>このウィンドウのチェックサムは複数のカートリッジに該当します。挿入されているのはどれですか？</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>選択：%1</translation>
    </message>
    <message>
        <source>None chosen: set the cartridge&apos;s settings by hand.</source>
        <translation>選択されませんでした：カートリッジの設定を手動で選んでください。</translation>
    </message>
    <message>
        <source>%1: mapper %2, PRG %3KB, CHR %4KB</source>
        <translation>%1：マッパー %2、PRG %3KB、CHR %4KB</translation>
    </message>
    <message>
        <source>The cartridge&apos;s window checksum (%1) belongs to %2 cartridges of the database:</source>
        <translation>カートリッジのウィンドウのチェックサム（%1）はデータベースの %2 本のカートリッジに該当します：</translation>
    </message>
    <message>
        <source>(found in your own table)</source>
        <translation>（自分の表で見つかりました）</translation>
    </message>
    <message>
        <source>CHR: RAM (bytes written to PPU $0000 read back; they were put back).</source>
        <translation>CHR：RAM（PPU $0000 に書いたバイトが読み戻せました。元に戻してあります）。</translation>
    </message>
    <message>
        <source>CHR: ROM (bytes written to PPU $0000 are ignored).</source>
        <translation>CHR：ROM（PPU $0000 への書き込みは無視されます）。</translation>
    </message>
    <message>
        <source>CHR: unclear (PPU $0000 read back neither as written nor as before).</source>
        <translation>CHR：不明（PPU $0000 が書いた値とも元の値とも違って読めました）。</translation>
    </message>
    <message>
        <source>The window at CPU $E000 reads the same twice (CRC-32 %1): the contacts are good.</source>
        <translation>CPU $E000 のウィンドウは 2 回とも同じに読めました（CRC-32 %1）：接触は良好です。</translation>
    </message>
    <message>
        <source>Next: set the mapper and sizes by hand (the board&apos;s name and chips tell them), then dump with Verify and a known-good list; a dump the list knows goes into your own table, and Info knows the cartridge from then on.</source>
        <translation>次に：マッパーとサイズを手で設定し（基板の名前とチップからわかります）、検証と既知の正常ダンプ一覧を使ってダンプしてください。一覧にあるダンプは自分の表に入り、以後 Info でこのカートリッジを識別できます。</translation>
    </message>
    <message>
        <source>Contact test</source>
        <translation>接触テスト</translation>
    </message>
    <message>
        <source>Read the cartridge again and again for 20 seconds and show how stable each 256-byte block is, while you clean or re-seat it. Nothing is written.</source>
        <translation>カートリッジを 20 秒間繰り返し読み、256 バイトの各ブロックがどれだけ安定しているかを表示します。その間に端子を掃除したり挿し直したりできます。何も書き込みません。</translation>
    </message>
    <message>
        <source>One character per 256-byte block: &apos;.&apos; every read alike, 1-9 up to 10 %-90 % of reads differ, &apos;#&apos; more.</source>
        <translation>256 バイトのブロックごとに 1 文字：&apos;.&apos; は毎回同じ、1～9 は 10 %～90 % の読み込みが異なる、&apos;#&apos; はそれ以上。</translation>
    </message>
    <message>
        <source>Stop contact test</source>
        <translation>接触テストを停止</translation>
    </message>
    <message>
        <source>The interpreter&apos;s full report could not be kept in %1.</source>
        <translation>インタプリタの詳しいレポートを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>The interpreter&apos;s full report is in %1.</source>
        <translation>インタプリタの詳しいレポートは %1 にあります。</translation>
    </message>
    <message>
        <source>The file was written, but the known-good list does not confirm it.</source>
        <translation>ファイルは書き込みましたが、既知の正常ダンプ一覧では確認できません。</translation>
    </message>
    <message>
        <source>Overwrite the save on the cartridge with %1?</source>
        <translation>カートリッジのセーブを %1 で上書きしますか?</translation>
    </message>
    <message>
        <source>The save now on the cartridge is first read into %1.</source>
        <translation>いまカートリッジにあるセーブは、先に %1 に読み出します。</translation>
    </message>
    <message>
        <source>Back up and write</source>
        <translation>バックアップして書き込む</translation>
    </message>
    <message>
        <source>Everything on the cartridge&apos;s PRG flash (%1 KiB) and CHR flash (%2 KiB) is erased.</source>
        <translation>カートリッジの PRG フラッシュ (%1 KiB) と CHR フラッシュ (%2 KiB) の内容はすべて消去されます。</translation>
    </message>
    <message>
        <source>Everything on the cartridge&apos;s PRG flash (%1 KiB) is erased.</source>
        <translation>カートリッジの PRG フラッシュ (%1 KiB) の内容はすべて消去されます。</translation>
    </message>
    <message>
        <source>Erase the cartridge and write %1 into it?</source>
        <translation>カートリッジを消去して %1 を書き込みますか?</translation>
    </message>
    <message>
        <source>Erase and write</source>
        <translation>消去して書き込む</translation>
    </message>
    <message>
        <source>Backing up the cartridge&apos;s save to file:</source>
        <translation>カートリッジのセーブを次のファイルにバックアップしています:</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save was backed up to %1.</source>
        <translation>カートリッジのセーブを %1 にバックアップしました。</translation>
    </message>
    <message>
        <source>The save on the cartridge could not be backed up.</source>
        <translation>カートリッジのセーブをバックアップできませんでした。</translation>
    </message>
    <message>
        <source>Write %1 into it anyway? What the cartridge holds now is then lost.</source>
        <translation>それでも %1 を書き込みますか? カートリッジにいまあるセーブは失われます。</translation>
    </message>
    <message>
        <source>Write without a backup</source>
        <translation>バックアップせずに書き込む</translation>
    </message>
    <message>
        <source>Nothing was written to the cartridge.</source>
        <translation>カートリッジには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Script error: %1</source>
        <translation>スクリプトエラー: %1</translation>
    </message>
    <message>
        <source>Script error in %1, line %2: %3</source>
        <translation>スクリプト %1 の %2 行目でエラー: %3</translation>
    </message>
    <message>
        <source>the dumper was disconnected</source>
        <translation>ダンパーが取り外されました</translation>
    </message>
    <message>
        <source>the dumper is busy with another program</source>
        <translation>ダンパーは別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>no removable volume answers as the dumper</source>
        <translation>ダンパーとして応答するリムーバブルボリュームがありません</translation>
    </message>
    <message>
        <source>%1 is not a dumper: %2</source>
        <translation>%1 はダンパーではありません: %2</translation>
    </message>
    <message>
        <source>%1 is not a dumper</source>
        <translation>%1 はダンパーではありません</translation>
    </message>
    <message>
        <source>%1 is not an attached drive</source>
        <translation>%1 は接続されているドライブではありません</translation>
    </message>
    <message>
        <source>%1 is mounted but not a removable volume</source>
        <translation>%1 はマウントされていますがリムーバブルボリュームではありません</translation>
    </message>
    <message>
        <source>%1 is not a mounted volume</source>
        <translation>%1 はマウントされたボリュームではありません</translation>
    </message>
    <message>
        <source>%1: is not a mounted removable volume</source>
        <translation>%1: はマウントされたリムーバブルボリュームではありません</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>short read: %1 of %2 bytes</source>
        <translation>読み込みが不足: %2 バイト中 %1 バイト</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is not a valid file name</source>
        <translation>%1 は有効なファイル名ではありません</translation>
    </message>
    <message>
        <source>%1 is not a drive letter</source>
        <translation>%1 はドライブ文字ではありません</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>No dumper found</source>
        <translation>ダンパーが見つかりません</translation>
    </message>
    <message>
        <source>Dumper ready: %1</source>
        <translation>ダンパー準備完了: %1</translation>
    </message>
    <message>
        <source>slot empty</source>
        <translation>スロットは空です</translation>
    </message>
    <message>
        <source>cartridge not in the database</source>
        <translation>データベースにないカートリッジ</translation>
    </message>
    <message>
        <source>cartridge identified as %1</source>
        <translation>カートリッジ: %1</translation>
    </message>
    <message>
        <source>Back up cartridge</source>
        <translation>カートリッジをバックアップ</translation>
    </message>
    <message>
        <source>Identify the cartridge, dump its ROM and save into a folder, then wait for the next one</source>
        <translation>カートリッジを識別し、ROM とセーブをフォルダーにダンプして、次のカートリッジを待ちます</translation>
    </message>
    <message>
        <source>Back up cartridges into</source>
        <translation>カートリッジのバックアップ先</translation>
    </message>
    <message>
        <source>End backup</source>
        <translation>バックアップを終了</translation>
    </message>
    <message>
        <source>Backing up cartridges into %1.</source>
        <translation>カートリッジを %1 にバックアップします。</translation>
    </message>
    <message>
        <source>not identified: skipped</source>
        <translation>識別できないため飛ばしました</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>ROM written, save failed</source>
        <translation>ROM は書き込み済み、セーブは失敗</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Waiting for the next cartridge (%1 backed up so far)...</source>
        <translation>次のカートリッジを待っています（ここまで %1 本をバックアップ）...</translation>
    </message>
    <message>
        <source>Backup ended: %1 cartridges.</source>
        <translation>バックアップを終了しました: %1 本。</translation>
    </message>
    <message>
        <source>Backup summary</source>
        <translation>バックアップの一覧</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>ROM file</source>
        <translation>ROM ファイル</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>セーブファイル</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Use a recently used file again: flash an image, write a save or choose a known-good list</source>
        <translation>最近使ったファイルをもう一度使います：イメージの書き込み、セーブの書き込み、既知の正常ダンプ一覧の選択</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップID</translation>
    </message>
    <message>
        <source>Read the software ID of a rewritable cartridge&apos;s flash chip with the selected mapper&apos;s script. Nothing is written.</source>
        <translation>選択したマッパーのスクリプトで、書き換え可能なカートリッジのフラッシュチップのソフトウェアIDを読み取ります。何も書き込みません。</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>最近使ったファイルはありません</translation>
    </message>
    <message>
        <source>Known-good list</source>
        <translation>既知の正常ダンプ一覧</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Reading the flash chip&apos;s ID with the script of mapper %1:</source>
        <translation>マッパー %1 のスクリプトでフラッシュチップのIDを読み取っています：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start erase PRG...</source>
        <translation>PRG の消去を開始...</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG の消去が完了しました。</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>CHR の消去を開始...</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR の消去が完了しました。</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>PRG のフラッシュ書き込みを開始...</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG のフラッシュ書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>CHR のフラッシュ書き込みを開始...</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR のフラッシュ書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Unknow operate!</source>
        <translation>不明な操作です！</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>ダンプ用コアスクリプトのエラー
</translation>
    </message>
    <message>
        <source>Start dump PRG...</source>
        <translation>PRG のダンプを開始...</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG のダンプが完了しました。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>CHR のダンプを開始...</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR のダンプが完了しました。</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>SRAM の読み込みを開始...</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM の読み込みが完了しました。</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>SRAM の書き込みを開始...</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM の書き込みが完了しました。</translation>
    </message>
    <message>
        <source>The erase could not be followed: the dumper cannot be read.</source>
        <translation>消去の進行を確認できません：ダンパーを読み取れません。</translation>
    </message>
    <message>
        <source>The erase did not finish: not a flash cartridge, or bad contact.</source>
        <translation>消去が終わりませんでした：フラッシュカートリッジではないか、接触不良です。</translation>
    </message>
    <message>
        <source>Verify PRG...</source>
        <translation>PRG を検証中...</translation>
    </message>
    <message>
        <source>Verify CHR...</source>
        <translation>CHR を検証中...</translation>
    </message>
    <message>
        <source>Verify SRAM...</source>
        <translation>SRAM を検証中...</translation>
    </message>
    <message>
        <source>Verify PRG finish.</source>
        <translation>PRG の検証完了。</translation>
    </message>
    <message>
        <source>Verify CHR finish.</source>
        <translation>CHR の検証完了。</translation>
    </message>
    <message>
        <source>SRAM verify finish.</source>
        <translation>SRAM の検証完了。</translation>
    </message>
    <message>
        <source>The script has no %1 function to verify with.</source>
        <translation>スクリプトに検証用の %1 関数がありません。</translation>
    </message>
    <message>
        <source>The verifying read did not read what the first read did.</source>
        <translation>検証の読み込みが 1 回目と同じ範囲を読みませんでした。</translation>
    </message>
    <message>
        <source>Both reads agree.</source>
        <translation>2 回の読み込みが一致しました。</translation>
    </message>
    <message>
        <source>The save RAM does not hold what was written: it differs from offset 0x%1.</source>
        <translation>セーブ RAM が書き込んだ内容と一致しません: オフセット 0x%1 から異なります。</translation>
    </message>
    <message>
        <source>The cartridge does not hold the file: %1 bank %2 (8 KiB) differs first.</source>
        <translation>カートリッジの内容がファイルと一致しません: 最初に異なるのは %1 バンク %2（8 KiB）です。</translation>
    </message>
    <message>
        <source>The cartridge holds the file.</source>
        <translation>カートリッジの内容はファイルと一致します。</translation>
    </message>
    <message>
        <source>load_helper takes the plain name of a .nut file in the mapper folder, not &quot;%1&quot;.</source>
        <translation>load_helper に渡せるのは mapper フォルダーにある .nut ファイルの名前だけです（パスは不可）: &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>The helper script %1 is not in %2.</source>
        <translation>ヘルパースクリプト %1 が %2 にありません。</translation>
    </message>
    <message>
        <source>The helper script %1 cannot be compiled.</source>
        <translation>ヘルパースクリプト %1 をコンパイルできません。</translation>
    </message>
    <message>
        <source>board_memory must return a table such as { prg_ram = 8192, chr_ram = 8192 }, sizes up to 2 MiB.</source>
        <translation>board_memory は { prg_ram = 8192, chr_ram = 8192 } のようなテーブルを返す必要があります（サイズは 2 MiB まで）。</translation>
    </message>
    <message>
        <source>The script has no %1 function, so it cannot flash this file; nothing was erased.</source>
        <translation>スクリプトに %1 関数がないため、このファイルは書き込めません。何も消去していません。</translation>
    </message>
    <message>
        <source>The script calls functions more than %1 deep: recursion without end. It was stopped.</source>
        <translation>スクリプトの関数呼び出しが %1 段を超えました：終わらない再帰です。停止しました。</translation>
    </message>
    <message>
        <source>The script ran for %1 s without touching the dumper: a loop without end. It was stopped.</source>
        <translation>スクリプトがダンパーに触れずに %1 秒動き続けました：終わらないループです。停止しました。</translation>
    </message>
    <message>
        <source>Cancelled: the script was stopped in a loop.</source>
        <translation>キャンセル：ループ中のスクリプトを停止しました。</translation>
    </message>
    <message>
        <source>It reads as the byte 0x%1 throughout: no cartridge, or bad contact.</source>
        <translation>全体がバイト 0x%1 として読めます：カートリッジが挿さっていないか、接触不良です。</translation>
    </message>
    <message>
        <source>The script needs more than %1 MiB of memory: an array that large, or recursion without end. It was stopped.</source>
        <translation>スクリプトが %1 MiB を超えるメモリを必要としました：大きすぎる配列か、終わらない再帰です。停止しました。</translation>
    </message>
    <message>
        <source>The dumper was disconnected.</source>
        <translation>ダンパーの接続が切れました。</translation>
    </message>
    <message>
        <source>Contact test: %1 reads in %2 s, every 256-byte block read alike each time: the contacts look good.</source>
        <translation>接触テスト：%2 秒で %1 回読み込み、256 バイトの各ブロックは毎回同じに読めました：端子は良好です。</translation>
    </message>
    <message>
        <source>Contact test: %1 of %2 blocks of 256 bytes read differently (the worst, %3 $%4, in %5 % of %6 reads): clean the contacts or re-seat the cartridge.</source>
        <translation>接触テスト：256 バイトのブロック %2 個のうち %1 個が読むたびに変わりました（最も悪いのは %3 $%4 で、%6 回中 %5 %）：端子を掃除するか、カートリッジを挿し直してください。</translation>
    </message>
    <message>
        <source>Contact test: CPU $E000-$FFFF reads as one byte or the open bus: no cartridge, or it does not answer.</source>
        <translation>接触テスト：CPU $E000-$FFFF が 1 つのバイトかオープンバスとして読めます：カートリッジがないか、応答していません。</translation>
    </message>
    <message>
        <source>PPU $0000-$1FFF reads as one byte or the open bus: only the CPU side is tested.</source>
        <translation>PPU $0000-$1FFF が 1 つのバイトかオープンバスとして読めます：CPU 側だけをテストします。</translation>
    </message>
    <message>
        <source>Read the unsettled PRG banks again, read %1 of at most %2...</source>
        <translation>定まらない PRG バンクを再読み込み中（%1 回目、最大 %2 回）...</translation>
    </message>
    <message>
        <source>Read %1 of PRG finish.</source>
        <translation>PRG の %1 回目の読み込みが完了しました。</translation>
    </message>
    <message>
        <source>Read the unsettled CHR banks again, read %1 of at most %2...</source>
        <translation>定まらない CHR バンクを再読み込み中（%1 回目、最大 %2 回）...</translation>
    </message>
    <message>
        <source>Read %1 of CHR finish.</source>
        <translation>CHR の %1 回目の読み込みが完了しました。</translation>
    </message>
    <message>
        <source>Read the unsettled SRAM banks again, read %1 of at most %2...</source>
        <translation>定まらない SRAM バンクを再読み込み中（%1 回目、最大 %2 回）...</translation>
    </message>
    <message>
        <source>Read %1 of SRAM finish.</source>
        <translation>SRAM の %1 回目の読み込みが完了しました。</translation>
    </message>
    <message>
        <source>Unstable %1 banks (8 KiB each), settled by read %3: %2</source>
        <translation>不安定な %1 バンク（各 8 KiB）、%3 回目の読み込みで確定：%2</translation>
    </message>
    <message>
        <source>%1 banks (8 KiB each) did not settle in %3 reads: %2. No two reads agreed on them, or only reads that a fault recurring every few reads lines up. Clean the cartridge&apos;s contacts and try again.</source>
        <translation>%1 バンク（各 8 KiB）が %3 回の読み込みで確定しませんでした：%2。一致する 2 回の読み込みがないか、数回ごとに起きる障害がそろえうる読み込みだけが一致しました。カートリッジの端子を掃除してやり直してください。</translation>
    </message>
    <message>
        <source>The script has no %1 function.</source>
        <translation>スクリプトに %1 関数がありません。</translation>
    </message>
    <message>
        <source>The FLASH stopped while the PRG was being erased: the cartridge&apos;s PRG may be partly erased. Flash the file again before using the cartridge.</source>
        <translation>PRG の消去中に FLASH が止まりました。カートリッジの PRG は一部消去されているかもしれません。カートリッジを使う前にもう一度ファイルを書き込んでください。</translation>
    </message>
    <message>
        <source>The FLASH stopped while the CHR was being erased: the PRG is erased and the CHR may be partly erased. Flash the file again before using the cartridge.</source>
        <translation>CHR の消去中に FLASH が止まりました。PRG は消去済みで、CHR は一部消去されているかもしれません。カートリッジを使う前にもう一度ファイルを書き込んでください。</translation>
    </message>
    <message>
        <source>The FLASH stopped while the cartridge was being written: it is erased and partly written. Flash the file again before using the cartridge.</source>
        <translation>カートリッジへの書き込み中に FLASH が止まりました。消去済みで一部だけ書き込まれています。カートリッジを使う前にもう一度ファイルを書き込んでください。</translation>
    </message>
    <message>
        <source>The script is saved as UTF-16 text; save it as UTF-8 or ASCII.</source>
        <translation>スクリプトが UTF-16 で保存されています。UTF-8 か ASCII で保存し直してください。</translation>
    </message>
    <message>
        <source>The script holds a NUL byte at offset %1: it is not a text file.</source>
        <translation>スクリプトのオフセット %1 に NUL バイトがあります。テキストファイルではありません。</translation>
    </message>
    <message>
        <source>flash_id must return the two ID bytes as an array, or null when no chip answers.</source>
        <translation>flash_id は 2 バイトの ID を配列で返すか、チップが応答しないときは null を返す必要があります。</translation>
    </message>
    <message>
        <source>Flash chip: %1, %2 KiB (manufacturer %3, device %4).</source>
        <translation>フラッシュチップ: %1、%2 KiB (メーカー %3、デバイス %4)。</translation>
    </message>
    <message>
        <source>The ID read gave manufacturer %1, device %2, which no flash chip this program knows has.</source>
        <translation>ID はメーカー %1、デバイス %2 でした。このプログラムが知っているフラッシュチップではありません。</translation>
    </message>
    <message>
        <source>This cartridge has no rewritable chip that answers: is it a ROM cartridge?</source>
        <translation>このカートリッジには応答する書き換え可能なチップがありません: ROM カートリッジではありませんか?</translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>何も消去していません。</translation>
    </message>
    <message>
        <source>The flash chip holds %1 KiB, less than the file&apos;s %2 KiB of PRG. Nothing was erased.</source>
        <translation>フラッシュチップの容量は %1 KiB で、ファイルの PRG %2 KiB より小さいです。何も消去していません。</translation>
    </message>
    <message>
        <source>The script of this mapper reads no flash chip ID (flash_id): no rewritable board it knows has one.</source>
        <translation>このマッパーのスクリプトはフラッシュチップの ID を読みません (flash_id がありません): 対応する書き換え可能な基板はありません。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>マッパー種別：</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>ミラーリング：</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG サイズ：</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR サイズ：</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM サイズ：</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>旧型 NES アダプターに対応する</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Read twice and compare; read writes back.</source>
        <translation>2 回読んで比較し、書き込みは読み戻します。</translation>
    </message>
    <message>
        <source>NES 2.0 header</source>
        <translation>NES 2.0 ヘッダー</translation>
    </message>
    <message>
        <source>Known-good list...</source>
        <translation>既知の正常ダンプ一覧...</translation>
    </message>
    <message>
        <source>Known-good list</source>
        <translation>既知の正常ダンプ一覧</translation>
    </message>
    <message>
        <source>Known-good lists (*.dat *.xml)</source>
        <translation>既知の正常ダンプ一覧 (*.dat *.xml)</translation>
    </message>
    <message>
        <source>No known-good list</source>
        <translation>既知の正常ダンプ一覧なし</translation>
    </message>
    <message>
        <source>Report beside each dump</source>
        <translation>ダンプごとにレポートを書く</translation>
    </message>
    <message>
        <source>NAME.txt beside NAME.nes: checksums, settings, the list&apos;s verdict.</source>
        <translation>NAME.nes の隣に NAME.txt：チェックサム、設定、一覧の判定。</translation>
    </message>
    <message>
        <source>Database folder...</source>
        <translation>データベースフォルダー...</translation>
    </message>
    <message>
        <source>A folder with rom_table.tsv and release_table.tsv</source>
        <translation>rom_table.tsv と release_table.tsv があるフォルダー</translation>
    </message>
    <message>
        <source>Database folder</source>
        <translation>データベースフォルダー</translation>
    </message>
    <message>
        <source>Built-in database</source>
        <translation>内蔵データベース</translation>
    </message>
    <message>
        <source>With Verify, banks whose reads differ are read again until two reads agree, at most this many times.</source>
        <translation>検証ありでは、読み込みが食い違うバンクを 2 回の読み込みが一致するまで読み直します。この回数が上限です。</translation>
    </message>
    <message>
        <source>Reads at most:</source>
        <translation>最大読み込み回数：</translation>
    </message>
    <message>
        <source>No script for this mapper</source>
        <translation>このマッパーのスクリプトはありません</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動</translation>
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
        <translation>4 画面</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Korvel Cartridge Driver/Dumper</source>
        <translation>vexa3 カートリッジ ダンパー</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable - Copyright (c) 2003-2016 Alberto Demichelis, released under the MIT License
  Squirrel programming language by Alberto Demichelis

</source>
        <translation>* Squirrel 3.1 stable - Copyright (c) 2003-2016 Alberto Demichelis、MIT ライセンスで公開
  Squirrel プログラミング言語 作者 Alberto Demichelis

</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source> Copyright (C) The Qt Company Ltd. and other contributors, used under the GNU LGPL version 3
  published by The Qt Company</source>
        <translation> Copyright (C) The Qt Company Ltd. および他の貢献者、GNU LGPL バージョン 3 で使用
  発行元 The Qt Company</translation>
    </message>
    <message>
        <source>Vexa Cartridge Dumper</source>
        <translation>vexa3（Vexa カートリッジ ダンパー用）</translation>
    </message>
    <message>
        <source>Made by the vexa3 project. Free software, provided without any warranty.</source>
        <translation>vexa3 プロジェクト製。フリーソフトウェアであり、いかなる保証もありません。</translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>このプログラムとデバイス（セット）でできること：
- 所有するカートリッジのゲームをバックアップして PC で遊ぶ
- カートリッジと PC の間でセーブデータを移す
- 自作ゲームを実機で直接テストする 
  （書き換え可能なカートリッジが必要）
</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>バージョン %1（ビルド日 %2）</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The vexa3 developers, released under the MIT licence</source>
        <translation>Copyright (c) 2026 The vexa3 developers、MIT ライセンスで公開</translation>
    </message>
    <message>
        <source>Documentation: </source>
        <translation>説明書：</translation>
    </message>
    <message>
        <source>README.md beside the program (not found)</source>
        <translation>プログラムと同じ場所の README.md（見つかりません）</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Vexa Driver 3.0 build - </source>
        <translation>vexa3 3.0 ビルド - </translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Stopping cancels the FLASH erase at its next check. The cartridge is then partly erased and will not work until it is flashed again.</source>
        <translation>中止すると、フラッシュ書き込みの消去が次の確認時に取り消されます。カートリッジは一部だけ消去された状態になり、もう一度フラッシュ書き込みするまで動きません。</translation>
    </message>
    <message>
        <source>Stopping ends the program while the cartridge is being written. The cartridge is then partly written and will not work until it is flashed again.</source>
        <translation>中止するとカートリッジへの書き込み中にプログラムを終了します。カートリッジは一部だけ書き込まれた状態になり、もう一度フラッシュ書き込みするまで動きません。</translation>
    </message>
    <message>
        <source>Stopping ends the program while the save is being written. The cartridge&apos;s save RAM is then partly written.</source>
        <translation>中止するとセーブデータの書き込み中にプログラムを終了します。カートリッジのセーブ RAM は一部だけ書き込まれた状態になります。</translation>
    </message>
    <message>
        <source>Stopping ends the program; the file is not written.</source>
        <translation>中止するとプログラムを終了します。ファイルは書き込まれません。</translation>
    </message>
    <message>
        <source>An operation is still running. Wait for it to end and then close the window?</source>
        <translation>操作を実行中です。終わるのを待ってからウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待つ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>The window closes when the operation has ended.</source>
        <translation>操作が終わるとウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>ウィンドウを開いたままにする</translation>
    </message>
    <message>
        <source>Stopping ends the program; neither a file nor the cartridge changes.</source>
        <translation>中止するとプログラムを終了します。ファイルもカートリッジも変更されません。</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>This version of vexa3 cannot update the dumper&apos;s firmware: nothing was sent to the dumper.</source>
        <translation>このバージョンの vexa3 ではダンパーのファームウェアを更新できません。ダンパーには何も送信していません。</translation>
    </message>
</context>
</TS>
