/*
 * Sets up the Qt application and its translation, parses the arguments, then either answers at
 * once with a text and an exit status or hands the request to the runner, whose exec() supplies
 * the status. The translator goes in before parsing because the parser returns its error text
 * already translated. Help and version text go to standard output, usage errors to standard error.
 */
#include "cli_runner.h"
#include "command_line.h"
#include "terminal_output.h"

#include "catalogue.h"
#include "data_folder.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexa3-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXA_VERSION));

    // The same catalogue as the window, so both speak the same language.
    QTranslator translator;
    const QString catalogue =
        chooseCatalogue(interfaceLanguage(), dataFolder(QCoreApplication::applicationDirPath()));
    if (!catalogue.isEmpty() && translator.load(catalogue))
        QCoreApplication::installTranslator(&translator);

    QByteArrayList localArguments;
    // Starts at 1, as mid(1) does below: both lists leave out the program name.
    for (int i = 1; i < argc; ++i)
        localArguments << QByteArray(argv[i]);
    ParsedCommandLine parsed = parseCommandLine(QCoreApplication::arguments().mid(1),
                                                dataFolder(QCoreApplication::applicationDirPath()) +
                                                    QStringLiteral("/mapper"),
                                                localArguments);
    switch (parsed.outcome) {
    case ParsedCommandLine::Help:
        writeText(stdout, usageText());
        return EXIT_OK;
    case ParsedCommandLine::Version:
        writeText(stdout, QStringLiteral("vexa3-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return EXIT_OK;
    case ParsedCommandLine::UsageError:
        writeText(stderr, QStringLiteral("vexa3-cli: %1\n").arg(parsed.error) + shortUsageText());
        return EXIT_USAGE;
    // Only this outcome leaves the switch and reaches the runner.
    case ParsedCommandLine::Run:
        break;
    }
    CliRunner runner(parsed.request, standardErrorIsTerminal());
    return runner.exec();
}
