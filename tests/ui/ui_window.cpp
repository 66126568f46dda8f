// The window, the firmware update and About tabs, the build date and the catalogue choice.

#include "build_date.h"
#include "catalogue.h"
#include "console.h"
#include "dumper_lines.h"
#include "firmware_update_tab.h"
#include "main_tab.h"
#include "qt_catalogue.h"
#include "settings.h"
#include "script_error_lines.h"
#include "tab_about.h"
#include "tab_dialog.h"
#include "ui_test_support.h"
#include "update_thread.h"

#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QFontDatabase>
#include <QtTest>

namespace {

// This is the text logLines() gives for a paragraph with a horizontal rule, so the expected logs
// below can be compared with its result as plain lists of strings.
const QString RULE = QStringLiteral("<hr>");
const QString BIN_DIR = QStringLiteral(VEXA_BIN_DIR);
const QString TS_DIR = QStringLiteral(VEXA_TS_DIR);

// (context, source text) of every message in a catalogue source file.
QList<QPair<QString, QString>> catalogueMessages(const QString& tsPath) {
    QList<QPair<QString, QString>> messages;
    QFile file(tsPath);
    // A file that cannot be opened gives an empty list, not a failure here, so the caller has to
    // check that it got messages.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    bool inSource = false;
    // atEnd() also turns true on malformed XML, so the loop ends there and the list holds the
    // messages completed before the error.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
            // The context stays set until the next <name> element, so it is paired with all the
            // sources that follow it. readElementText() also consumes the closing tag.
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source.clear();
            // A <source> may hold <byte> child elements, which readElementText() would treat as an
            // error. Its text is therefore gathered piece by piece until the closing tag, and the
            // flag keeps the text of other elements out of it.
            inSource = true;
        } else if (inSource && xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            // Control characters are written as <byte value="xd"/>.
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            // The leading x is dropped and the rest read as hexadecimal: "xd" leaves "d", which is
            // 13, a carriage return. Without this the source would lack that character and its
            // translation would not be found.
            source += QChar(value.mid(1).toInt(nullptr, 16));
        } else if (inSource && xml.isCharacters()) {
            source += xml.text();
        } else if (inSource && xml.isEndElement() && xml.name() == QLatin1String("source")) {
            inSource = false;
            messages.append({context, source});
        }
    }
    return messages;
}

// The titles come in tab order, in the language they had when the window set them. The window must
// contain a tab widget, because the pointer is used without a check.
QStringList tabTitles(const TabDialog& window) {
    auto* tabs = window.findChild<QTabWidget*>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without that ending then runs once per row, fetching the columns
// by name and type. Translators, the default locale and environment variables belong to the whole
// process, so a test that changes them has to put them back or the tests after it see other words.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // The standard __DATE__ macro fills a one-digit day with a blank, as in "Oct  3 2019", which
    // has two blanks in a row. The second row checks that a two-digit day passes through
    // unchanged.
    void buildDateDropsThePaddingBlank_data() {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("shown");
        QTest::newRow("single-digit day") << "Oct  3 2019"
                                          << "Oct 3 2019";
        QTest::newRow("two-digit day") << "Oct 13 2019"
                                       << "Oct 13 2019";
    }

    void buildDateDropsThePaddingBlank() {
        QFETCH(QString, compiler);
        QFETCH(QString, shown);
        // The QByteArray made by toLatin1() is a temporary that lives until the end of the full
        // expression, so the pointer stays valid during the call. Keeping that pointer in a
        // variable of its own would leave it dangling.
        QCOMPARE(formatBuildDate(compiler.toLatin1().constData()), shown);
    }

    // About writes the build date as the interface language does; the title keeps the
    // compiler's English form.
    void buildDateInTheInterfaceLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("english");
        QTest::newRow("C") << QLocale::c() << true;
        // German has no catalogue of its own and takes the English one, as catalogueChoice shows,
        // so its date must keep the English form rather than follow German habits.
        QTest::newRow("German (English interface)") << QLocale(QLocale::German) << true;
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << false;
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << false;
    }

    void buildDateInTheInterfaceLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(bool, english);
        const QDate date = parseBuildDate(buildDate());
        QVERIFY(date.isValid());
        // A fixed date is checked as well, because the date of the build changes: "Oct 3 2019"
        // must give year 2019, month 10, day 3.
        QCOMPARE(parseBuildDate(QStringLiteral("Oct 3 2019")), QDate(2019, 10, 3));
        const QString shown = buildDateIn(locale);
        if (english) {
            QCOMPARE(shown, buildDate());
        } else {
            // Both the year in digits and the year sign must appear. For a build made in 2019 the
            // text has to contain "2019" and the character U+5E74.
            QVERIFY2(shown.contains(QString::number(date.year())) &&
                         shown.contains(QChar(0x5E74)), // 年
                     qPrintable(shown));
        }
    }

    void windowHoldsThreeTabs() {
        TabDialog window;
        // The day must begin with 1 to 9 and may have one more digit, so "Oct 3 2019" fits, while
        // "Oct 03 2019" and a day padded with a second blank do not. The anchors refuse extra text
        // on either side.
        const QRegularExpression title(
            QStringLiteral("^Vexa Driver 3\\.0 build - [A-Z][a-z]{2} [1-9][0-9]? [0-9]{4}$"));
        QVERIFY2(title.match(window.windowTitle()).hasMatch(), qPrintable(window.windowTitle()));
        QCOMPARE(tabTitles(window), (QStringList{"FC", "Update", "About"}));
        QCOMPARE(window.findChild<QTabWidget*>()->currentIndex(), 0);
    }

    void catalogueChoice_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("chosen");
        // Each row gives a language, the files present in the folder and the file expected. An
        // empty expectation means that no catalogue is chosen and the source texts are shown.
        const QStringList all{"vexa3_chs.qm", "vexa3_jpn.qm", "vexa3_en.qm"};
        QTest::newRow("Japanese") << QLocale::Japanese << all << "vexa3_jpn.qm";
        QTest::newRow("Chinese") << QLocale::Chinese << all << "vexa3_chs.qm";
        QTest::newRow("German takes English") << QLocale::German << all << "vexa3_en.qm";
        QTest::newRow("English") << QLocale::English << all << "vexa3_en.qm";
        QTest::newRow("C locale: the source texts") << QLocale::C << all << "";
        // The English catalogue stands in for languages such as German, but not for Japanese or
        // Chinese. When their own file is absent the choice is empty, even with vexa3_en.qm
        // present.
        QTest::newRow("Japanese without its catalogue, no fallback")
            << QLocale::Japanese << QStringList{"vexa3_en.qm", "vexa3_chs.qm"} << "";
        QTest::newRow("Chinese without its catalogue, no fallback")
            << QLocale::Chinese << QStringList{"vexa3_en.qm"} << "";
        QTest::newRow("nothing present") << QLocale::French << QStringList{} << "";
    }

    void catalogueChoice() {
        QFETCH(QLocale::Language, language);
        QFETCH(QStringList, present);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        // The files are created empty, so the choice has to rest on their names and presence, not
        // on whether they load. Each one is closed when its QFile goes out of scope at the end of
        // the pass.
        for (const QString& name : present) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // An empty name is kept apart because joining it to the folder would give a folder path
        // instead of the empty string expected when nothing is chosen.
        const QString expected = chosen.isEmpty() ? QString() : folder.filePath(chosen);
        QCOMPARE(chooseCatalogue(language, folder.path()), expected);
    }

    // The window chooses its words as the command line does: the source texts under the C
    // locale, where no language was chosen; the English catalogue's plain English under an
    // English one.
    void localeChoosesTheWindowsWords_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("titleStart");
        QTest::addColumn<QString>("banner");
        const QString sourceTitle = QStringLiteral("Vexa Driver 3.0 build - ");
        const QString sourceBanner = QStringLiteral("Korvel Driver Series for FC/NES 3.0 started.");
        const QString plainTitle = QStringLiteral("vexa3 3.0, built ");
        const QString plainBanner = QStringLiteral("vexa3 for FC/NES 3.0 started.");
        QTest::newRow("C") << QLocale::c() << false << sourceTitle << sourceBanner;
        // QLocale reads the name POSIX as the C locale, so this row expects the same words as the
        // one above, with no catalogue installed.
        QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX")) << false << sourceTitle
                               << sourceBanner;
        QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << true << plainTitle
                               << plainBanner;
        QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB")) << true << plainTitle
                               << plainBanner;
    }

    void localeChoosesTheWindowsWords() {
        QFETCH(QLocale, locale);
        QFETCH(bool, installed);
        QFETCH(QString, titleStart);
        QFETCH(QString, banner);
        QTranslator own;
        QTranslator qt;
        // The application keeps only pointers to installed translators, so both objects are
        // declared outside the inner block and outlive the window. The result must be false under
        // the C locale, where there is nothing to install.
        QCOMPARE(installCatalogues(locale.language(), BIN_DIR, BIN_DIR, own, qt), installed);
        {
            // The window is built after the catalogues are installed, so that its title and banner
            // are made with them. The block destroys it before the translators are removed, so it
            // never sees the language change back.
            TabDialog window;
            QCOMPARE(window.windowTitle(), titleStart + buildDate());
            const auto* operations = window.findChild<MainTab*>();
            QVERIFY(operations != nullptr);
            // value(0) gives an empty string when the log has no lines, so a missing banner shows
            // as a failed comparison and not as an access out of range.
            QCOMPARE(logLines(operations->findChild<Console*>()).value(0), banner);
        }
        // These translators would otherwise still apply to later checks. Removing one that was not
        // installed does no harm: removeTranslator() just returns false.
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
    }

    // LC_ALL, LC_MESSAGES and LANG naming the C locale choose the source texts on every
    // platform; any other value leaves the choice to the system's language.
    void cLocaleVariablesChooseNoLanguage_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("sourceTexts");
        // The first variable that is set decides, in the order LC_ALL, LC_MESSAGES, LANG. Here
        // LC_ALL=C wins over a Japanese LANG, while in the rows further down a language in an
        // earlier variable hides LANG=C.
        QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray() << QByteArray("ja_JP.UTF-8")
                                  << true;
        // An encoding after the name does not change the meaning: C.UTF-8 counts as the C locale
        // just as C does.
        QTest::newRow("LC_ALL=C.UTF-8")
            << QByteArray("C.UTF-8") << QByteArray("ja_JP.UTF-8") << QByteArray() << true;
        QTest::newRow("LC_MESSAGES=POSIX")
            << QByteArray() << QByteArray("POSIX") << QByteArray("zh_CN.UTF-8") << true;
        QTest::newRow("LANG=C") << QByteArray() << QByteArray() << QByteArray("C") << true;
        QTest::newRow("LC_ALL over LANG=C")
            << QByteArray("en_US.UTF-8") << QByteArray() << QByteArray("C") << false;
        QTest::newRow("LC_MESSAGES over LANG=C")
            << QByteArray() << QByteArray("de_DE.UTF-8") << QByteArray("C") << false;
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << false;
    }

    void cLocaleVariablesChooseNoLanguage() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, sourceTexts);
        const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        const QByteArray values[] = {lcAll, lcMessages, lang};
        QByteArray before[3];
        for (int i = 0; i < 3; ++i) {
            // The old value is saved before the change. qgetenv() gives an empty result both for
            // an unset variable and for one set to nothing, so both cases are restored as unset.
            before[i] = qgetenv(names[i]);
            if (values[i].isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], values[i]);
        }
        // Otherwise the program's locale speaks, here German, whatever the variables name.
        const QLocale program;
        // The default is replaced only after the QLocale above has copied the current one. German
        // is named by none of the rows' C or English values, so getting it back shows that the
        // choice came from the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QLocale::Language chosen = interfaceLanguage();
        // The locale and the variables are restored before the comparison, because a failing
        // QCOMPARE returns from the function at once and would leave the changed settings to the
        // tests after it.
        QLocale::setDefault(program);
        for (int i = 0; i < 3; ++i) {
            if (before[i].isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], before[i]);
        }
        // For example, LC_ALL=en_US.UTF-8 with LANG=C must give German: the variables only decide
        // whether the C locale was asked for, and do not supply the language.
        QCOMPARE(chosen, sourceTexts ? QLocale::C : QLocale::German);
    }

    // language() drops script and territory, so all three names arrive as plain Chinese. The
    // folder /x is not created here and only supplies the start of the expected path.
    void catalogueChoiceFollowsLocaleScripts() {
        // Traditional script and Taiwan are Chinese too: only the one Chinese catalogue.
        for (const char* name : {"zh_CN", "zh_TW", "zh_HK"})
            QCOMPARE(catalogueCandidate(QLocale(QString::fromLatin1(name)).language(), "/x"),
                     QStringLiteral("/x/vexa3_chs.qm"));
    }

    void catalogueTranslatesTheWindow_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("Simplified Chinese") << "vexa3_chs.qm" << QStringList{"FC", "更新", "关于"};
        QTest::newRow("Japanese") << "vexa3_jpn.qm" << QStringList{"FC", "更新", "バージョン情報"};
        QTest::newRow("English") << "vexa3_en.qm" << QStringList{"FC", "Update", "About"};
    }

    void catalogueTranslatesTheWindow() {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, tabs);
        QTranslator translator;
        QVERIFY(translator.load(BIN_DIR + QLatin1Char('/') + catalogue));
        QCoreApplication::installTranslator(&translator);
        {
            // The window lives only inside this block: it is made while the catalogue is installed
            // and gone before the translator is removed.
            TabDialog window;
            QCOMPARE(tabTitles(window), tabs);
            // The build date must end the title in its English form in every catalogue tested. The
            // length check then makes sure that there is a translated part in front of it.
            QVERIFY(window.windowTitle().endsWith(buildDate()));
            QVERIFY(window.windowTitle().length() > buildDate().length());
        }
        // The script path parts must stay paths in every language.
        QCOMPARE(QCoreApplication::translate("MainTab", "/mapper/"), QStringLiteral("/mapper/"));
        QCOMPARE(QCoreApplication::translate("MainTab", ".nut"), QStringLiteral(".nut"));
        QCoreApplication::removeTranslator(&translator);
    }

    void everyMessageIsTranslated_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("Simplified Chinese") << "vexa3_chs.qm";
        QTest::newRow("Japanese") << "vexa3_jpn.qm";
    }

    void everyMessageIsTranslated() {
        QFETCH(QString, catalogue);
        // The English source lists every message of the code (ui_translations_current).
        const auto messages = catalogueMessages(TS_DIR + QStringLiteral("/vexa3_en.ts"));
        // An empty list would let the loop below pass without checking a single message, so an
        // unreadable source file has to fail here.
        QVERIFY(!messages.isEmpty());
        // Paths, names and units that read the same in every language.
        const QStringList same{"/mapper/", ".nut", "FC", "KB", "* Qt ", "PRG", "CHR"};
        QTranslator translator;
        QVERIFY(translator.load(BIN_DIR + QLatin1Char('/') + catalogue));
        QCoreApplication::installTranslator(&translator);
        QStringList wrong;
        for (const auto& message : messages) {
            // translate() returns the source text when it finds no translation, which is how a
            // missing one is noticed. The context and the text must match the catalogue exactly,
            // since together they are the key.
            const QString shown = QCoreApplication::translate(message.first.toUtf8().constData(),
                                                              message.second.toUtf8().constData());
            // A message is wrong if it stayed the same without being listed, or changed although
            // listed. "FC" shown as "FC" gives true on both sides and passes, while "About" shown
            // as "About" gives true against false and is reported. All offenders are collected, so
            // one run names them together.
            if ((shown == message.second) != same.contains(message.second))
                wrong << message.first + QStringLiteral(": ") + message.second;
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('|'))));
    }

    // This version has no way to update the dumper's firmware: the tab says so, and nothing it
    // does reports an update as done.
    void firmwareTabSaysItCannotUpdate() {
        FirmwareUpdateTab tab;
        const QString cannot =
            QStringLiteral("This version of vexa3 cannot update the dumper's firmware.");
        // The line is already in the log when the tab has just been built, without any press. The
        // later firmware tests count on it as the first line.
        QCOMPARE(logLines(tab.findChild<Console*>()), QStringList{cannot});
        auto* bar = tab.findChild<QProgressBar*>();
        // The bar rests at 0 of 1, which draws as empty. A maximum of 0 would make QProgressBar
        // show its moving busy indicator, as if work were going on.
        QCOMPARE(bar->maximum(), 1);
        QCOMPARE(bar->value(), 0);
        auto* button = tab.findChild<QPushButton*>();
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), cannot);
    }

    void firmwareRunNeverClaimsSuccess() {
        FirmwareUpdateTab tab;
        auto* bar = tab.findChild<QProgressBar*>();
        // Both spies are attached before the first run, so that no change of the bar and no end of
        // a run is missed.
        QSignalSpy progress(bar, &QProgressBar::valueChanged);
        QSignalSpy ends(tab.worker(), &UpdateThread::error);
        // Run as a press would, past the disabled button, twice.
        for (int press = 0; press < 2; ++press) {
            tab.push_update();
            // The end is reported by the worker, so the test keeps the event loop running until it
            // arrives or the wait times out. The second run starts only once the first has
            // reported its end and its three lines are in the log: 4 lines after the first run, 7
            // after the second.
            QTRY_COMPARE(ends.count(), press + 1);
            // Each run adds three lines, the last a rule: the first run's rule ends the log too.
            QTRY_COMPARE(logLines(tab.findChild<Console*>()).size(), 1 + 3 * (press + 1));
        }
        const QStringList run{"This version of vexa3 cannot update the dumper's firmware: nothing "
                              "was sent to the dumper.",
                              ">Operation failure.", RULE};
        QCOMPARE(logLines(tab.findChild<Console*>()),
                 QStringList{"This version of vexa3 cannot update the dumper's firmware."} + run +
                     run);
        // The worker's error signal also carries the outcome: 0 is the value that print_error()
        // shows as a failure, and 1 would show as success.
        QCOMPARE(ends.at(0).at(0).toInt(), 0);
        QVERIFY(!tab.findChild<QPushButton*>()->isEnabled());
        // The bar never shows a full, finished-looking update.
        for (const QList<QVariant>& call : progress)
            QCOMPARE(call.at(0).toInt(), 0);
    }

    void firmwarePrintError_data() {
        QTest::addColumn<int>("err");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("failure") << 0 << QStringList{">Operation failure.", RULE};
        QTest::newRow("success") << 1 << QStringList{">Success!", RULE};
        // A value other than 0 and 1 gets no words of its own, but the rule that closes a run is
        // still written.
        QTest::newRow("other") << 7 << QStringList{RULE};
    }

    void firmwarePrintError() {
        QFETCH(int, err);
        QFETCH(QStringList, lines);
        FirmwareUpdateTab tab;
        tab.setEnabledButtons(false);
        // The bar is moved to 3 of 9 first. Without this it would still be at its starting 0 of 1,
        // and the checks below could not tell whether print_error() resets it.
        tab.setProgress(3, 9);
        tab.print_error(err);
        // mid(1) leaves out the line that the tab writes when it is built.
        QCOMPARE(logLines(tab.findChild<Console*>()).mid(1), lines);
        QCOMPARE(tab.findChild<QProgressBar*>()->value(), 0);
        QCOMPARE(tab.findChild<QProgressBar*>()->maximum(), 1);
    }

    // The interpreter's report, a line per call of its print function as it arrives, and what
    // the log shows of it.
    void scriptErrorsShowAsOneLine_data() {
        QTest::addColumn<QStringList>("arriving");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("reported"); // the full report is kept
        QTest::newRow("run-time error in a native call")
            << QStringList{"Start dump PRG...",
                           "\nAN ERROR HAS OCCURRED [argument number error]\n",
                           "\nCALLSTACK\n",
                           "*FUNCTION [cpu_read()] NATIVE line [-1]\n",
                           "*FUNCTION [cpu_dump()] /opt/vexa3/mapper/4.nut line [12]\n",
                           "\nLOCALS\n",
                           "[d] USERPOINTER\n",
                           "[size] 262144\n",
                           "Dump PRG finish."}
            << QStringList{"Start dump PRG...",
                           "Script error in 4.nut, line 12: argument number error",
                           "Dump PRG finish."}
            << true;
        // The heading is spelled OCCURED here and OCCURRED in the row above, and both must be
        // recognised. No ordinary line follows to mark the end of the report, so the error has to
        // be out by the time finish() returns.
        QTest::newRow("error thrown at the top level, nothing after it")
            << QStringList{"\nAN ERROR HAS OCCURED [top]\n", "\nCALLSTACK\n",
                           "*FUNCTION [main()] /m/1.nut line [3]\n", "\nLOCALS\n", "[this] TABLE\n"}
            << QStringList{"Script error in 1.nut, line 3: top"} << true;
        QTest::newRow("compile error")
            << QStringList{"/m/2.nut line = (2) column = (9) : error expression expected\n",
                           "dump core script error\n"}
            << QStringList{"Script error in 2.nut, line 2: expression expected",
                           "dump core script error\n"}
            << true;
        QTest::newRow("no script frame")
            << QStringList{"\nAN ERROR HAS OCCURRED [the dumper was disconnected]\n",
                           "\nCALLSTACK\n", "*FUNCTION [cpu_read()] NATIVE line [-1]\n"}
            << QStringList{"Script error: the dumper was disconnected"} << true;
        // Square brackets or the word CALLSTACK alone do not begin a report, so a script may print
        // them and no report is kept.
        QTest::newRow("a script's own lines pass")
            << QStringList{"[MMC3] bank 4", "CALLSTACK"}
            << QStringList{"[MMC3] bank 4", "CALLSTACK"} << false;
    }

    void scriptErrorsShowAsOneLine() {
        QFETCH(QStringList, arriving);
        QFETCH(QStringList, shown);
        QFETCH(bool, reported);
        ScriptErrorLines fold;
        QStringList log;
        for (const QString& line : arriving)
            log << fold.take(line);
        // finish() hands over what is still held back when the output stops, so a report at the
        // very end is not lost.
        log << fold.finish();
        QCOMPARE(log, shown);
        // The log holds the short line, while the full text is fetched separately. It is
        // recognised by its call stack or, for a compile error, by the column that the short line
        // omits.
        const QString report = fold.takeReports();
        QCOMPARE(!report.isEmpty(), reported);
        if (reported)
            QVERIFY2(report.contains(QStringLiteral("CALLSTACK")) ||
                         report.contains(QStringLiteral("column")),
                     qPrintable(report));
        // Taking the reports also empties the store, so the same report is not handed out twice.
        QCOMPARE(fold.takeReports(), QString());
    }

    // The device link's reasons read in the user's language; the names in them stay.
    void dumperReasonsAreTranslated_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("disconnected") << "the dumper was disconnected" << QStringList{};
        QTest::newRow("busy") << "the dumper is busy with another program" << QStringList{};
        QTest::newRow("none found") << "no removable volume answers as the dumper" << QStringList{};
        // One reason is nested in another here, and both halves contain words to translate, while
        // the volume and the file path must come through unchanged.
        QTest::newRow("not a dumper, nested")
            << "E: (/media/usb) is not a dumper: /media/usb/K-DRIVER.DMP cannot be read"
            << QStringList{"E: (/media/usb)", "/media/usb/K-DRIVER.DMP"};
        QTest::newRow("not mounted") << "/tmp/x is not a mounted volume" << QStringList{"/tmp/x"};
        QTest::newRow("short read")
            << "short read: 512 of 8192 bytes" << QStringList{"512", "8192"};
        QTest::newRow("not a file")
            << "/tmp/a.sav is not a regular file" << QStringList{"/tmp/a.sav"};
    }

    void dumperReasonsAreTranslated() {
        QFETCH(QString, reason);
        QFETCH(QStringList, kept);
        QCOMPARE(translatedReason(reason), reason); // no catalogue: as the device link said
        for (const char* catalogue : {"vexa3_jpn.qm", "vexa3_chs.qm"}) {
            QTranslator translator;
            QVERIFY(translator.load(BIN_DIR + QLatin1Char('/') + QLatin1String(catalogue)));
            QCoreApplication::installTranslator(&translator);
            const QString shown = translatedReason(reason);
            // The translator is removed before the checks, because a failing one returns from the
            // function at once.
            QCoreApplication::removeTranslator(&translator);
            // Three things are required: the text changed, no English " is not " is left from a
            // reason translated only in part, and no % remains from a placeholder such as %1 that
            // was not filled in.
            QVERIFY2(shown != reason && !shown.contains(QLatin1String(" is not ")) &&
                         !shown.contains(QLatin1String("%")),
                     qPrintable(shown));
            for (const QString& part : kept)
                QVERIFY2(shown.contains(part), qPrintable(shown));
        }
        // A text that is not one of the known reasons, such as a message from the operating
        // system, is passed on as it came.
        QCOMPARE(translatedReason(QStringLiteral("No space left on device")),
                 QStringLiteral("No space left on device"));
    }

    // AUTO, NONE and the other words of the lists read in the user's language; sizes stay.
    void listWordsAreTranslated() {
        QTranslator translator;
        QVERIFY(translator.load(BIN_DIR + QStringLiteral("/vexa3_jpn.qm")));
        QCoreApplication::installTranslator(&translator);
        // The lists are filled while the panel is built, so the catalogue is needed only for this
        // line and can be removed before the entries are read.
        Settings panel;
        QCoreApplication::removeTranslator(&translator);
        auto* mirroring = panel.findChild<QComboBox*>(QStringLiteral("mirList"));
        // Four capitals in a row, as in AUTO or NONE, give away a word left untranslated. Shorter
        // abbreviations and sizes do not match.
        for (int row = 0; row < mirroring->count(); ++row)
            QVERIFY2(!mirroring->itemText(row).contains(QRegularExpression("[A-Z]{4}")),
                     qPrintable(mirroring->itemText(row)));
        auto* chr = panel.findChild<QComboBox*>(QStringLiteral("chrList"));
        QVERIFY(chr->itemText(0) != QStringLiteral("NONE"));
        QCOMPARE(chr->itemText(1), QStringLiteral("8 K"));
        // The stored values do not depend on the words.
        QCOMPARE(panel.getMirType(), 3);
    }

    // The log saved as plain text, a line a paragraph, the rule as an empty line.
    void logSavesAsText() {
        QTemporaryDir dir;
        Console log;
        log.appendLine(QStringLiteral("Start dump PRG..."));
        log.appendLine(QStringLiteral("<hr><br>"));
        log.appendLine(QStringLiteral("PRG CRC: 0x1234"));
        QVERIFY(log.saveTo(dir.filePath(QStringLiteral("log.txt"))));
        QFile saved(dir.filePath(QStringLiteral("log.txt")));
        // Text mode turns the line ends of Windows into a plain newline, so the same comparisons
        // hold on every platform.
        QVERIFY(saved.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(saved.readAll());
        QVERIFY2(text.startsWith(QStringLiteral("Start dump PRG...\n")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("PRG CRC: 0x1234\n")), qPrintable(text));
        // Saving into a folder that does not exist must be reported as false, so that a caller can
        // tell the user that nothing was written.
        QVERIFY(!log.saveTo(dir.filePath(QStringLiteral("no/such/folder/log.txt"))));
    }

    void aboutTabCreditsAndLinks() {
        TabAbout about;
        // From here on the labels are told apart by their position in this list: 0 holds the
        // credits, 1 the name, 3 the version, 4 the links and 5 the description. Adding or moving
        // a label in the tab shifts these numbers.
        const QList<QLabel*> labels = about.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 6);
        const QString credits = labels.at(0)->text();
        QVERIFY(credits.startsWith(QStringLiteral("* Squirrel 3.1 stable")));
        QVERIFY(credits.contains(QStringLiteral("Alberto Demichelis")));
        QVERIFY(credits.contains(QStringLiteral("* Qt ") + QStringLiteral(QT_VERSION_STR)));
        QCOMPARE(labels.at(1)->text(), QStringLiteral("Vexa Cartridge Dumper"));
        QCOMPARE(labels.at(3)->text(), QStringLiteral("Version 3.0, built ") + buildDate());
        QCOMPARE(labels.at(5)->text(),
                 QStringLiteral("This program and device, called set, enables to:\n- make game "
                                "backups from owned cartridges and play them on PC,\n- transfer "
                                "game saves between cartridge and PC,\n- test written by "
                                "yourself games directly on console \n  (rewritable cartridge "
                                "required).\n"));
        // No made-up addresses: the licence and the README, both files on this machine.
        const QString links = labels.at(4)->text();
        QVERIFY(labels.at(4)->openExternalLinks());
        QVERIFY2(links.contains(QStringLiteral("MIT licence")), qPrintable(links));
        const QRegularExpression target(QStringLiteral("href=\"([^\"]+)\""));
        QStringList targets;
        // Each match gives the text between the quotes of one href. The loop has no step of its
        // own, because match.next() moves on.
        for (auto match = target.globalMatch(links); match.hasNext();)
            targets << match.next().captured(1);
        QCOMPARE(targets.size(), 2);
        // toLocalFile() gives an empty path for an address that is not a file URL, so a web link
        // fails here just as a missing file does.
        for (const QString& url : targets)
            QVERIFY2(QFileInfo(QUrl(url).toLocalFile()).isFile(), qPrintable(url));
        QVERIFY(targets.at(0).endsWith(QStringLiteral("/LICENSE")));
        QVERIFY(targets.at(1).endsWith(QStringLiteral("/README.md")));
        for (QLabel* label : labels) {
            QVERIFY(!label->text().contains(QStringLiteral("example.org")));
            if (label != labels.at(4))
                QVERIFY(!label->text().contains(QStringLiteral("<a ")));
        }
    }

    void documentsFoundBesideTheProgramFirst() {
        QTemporaryDir folder;
        QFile readme(folder.filePath(QStringLiteral("README.md")));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.close();
        // The expected path is the canonical one, with symbolic links resolved, because the
        // temporary folder may itself be reached through a link. The file has to exist for this,
        // which is why it was created above.
        QCOMPARE(TabAbout::findDocument(folder.path(), QStringLiteral("README.md")),
                 QFileInfo(readme).canonicalFilePath());
        const QStringList candidates =
            TabAbout::documentCandidates(folder.path(), QStringLiteral("README.md"));
        QVERIFY(candidates.contains(QStringLiteral("/usr/share/doc/vexa3/README.md")));
        // A document found in none of the candidate places gives an empty string, not a path that
        // leads nowhere.
        QCOMPARE(TabAbout::findDocument(folder.path(), QStringLiteral("no-such-document")),
                 QString());
    }

    // The window fits a 1366x768 screen at 100 % and a 1920x1080 screen at 150 % (1280x720)
    // with a taskbar (48) and a title bar (32), and opens no larger than its screen.
    void windowFitsSmallScreens() {
        // Without a font the widths of texts are guesses (the Windows build's offscreen tests).
        if (QFontDatabase().families().isEmpty())
            QSKIP("no fonts on this platform: sizes of texts cannot be measured");
        TabDialog window;
        const QSize least = window.minimumSizeHint();
        // The smaller of the two screens sets the limit: 720 less 48 and 32 leaves 640 in height,
        // and 1280 in width. The other screen leaves 1366 by 688, so a window that fits the first
        // fits both.
        QVERIFY2(least.width() <= 1280 && least.height() <= 720 - 48 - 32,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        const QSize room = QGuiApplication::primaryScreen()->availableSize();
        // On a screen smaller than the window's minimum, the minimum is the limit: with 800
        // available and 900 needed, a width of 900 passes and 901 does not.
        QVERIFY(window.width() <= std::max(room.width(), least.width()));
        QVERIFY(window.height() <= std::max(room.height(), least.height()));
    }

    void escapeNeverClosesTheWindow() {
        TabDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // QDialog answers Escape by rejecting, which hides the window. The key is sent to the
        // window and then to the tab widget, since a key that a child does not use is passed up to
        // its parent.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyClick(window.findChild<QTabWidget*>(), Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QCOMPARE(window.result(), 0);
        // With nothing running, closing closes at once.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }

    void windowHasMinimiseAndMaximiseButNoHelp() {
        TabDialog window;
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Qt 5 gives dialogs the context help button by default, so it has to be switched off
        // explicitly.
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    }

    void qtCatalogue_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("Japanese") << QLocale::Japanese << "qt_ja";
        QTest::newRow("Chinese") << QLocale::Chinese << "qt_zh_CN";
        QTest::newRow("English: none") << QLocale::English << "";
        QTest::newRow("German: none, as for the program") << QLocale::German << "";
    }

    // Qt's own dialogs and menus speak the program's language when Qt's catalogues are installed.
    void qtCatalogue() {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, name);
        QCOMPARE(qtCatalogueName(language), name);
        // Without a name there is no catalogue to load, so the row ends here.
        if (name.isEmpty())
            return;
        QTranslator translator;
        bool loaded = false;
        // Once a folder has supplied the catalogue, the short circuit skips the others. Another
        // load() would replace the contents already read, even if it failed.
        for (const QString& folder : qtCatalogueFolders(BIN_DIR))
            loaded = loaded || translator.load(name, folder);
        QVERIFY2(loaded, qPrintable(QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        // translate() gives an empty string for a message it does not hold, so this shows that the
        // loaded file really contains the words of Qt's file dialog.
        QVERIFY(translator.translate("QFileDialog", "&Open") != QString());
    }
};

QTEST_MAIN(WindowTest)
#include "ui_window.moc"
