#include "cli_runner.h"
#include "command_line.h"

#include "catalogue.h"
#include "data_folder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexa3-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXA_VERSION));

    // The same catalogue as the window, so both speak the same language.
    QTranslator translator;
    const QString catalogue =
        chooseCatalogue(QLocale().language(), dataFolder(QCoreApplication::applicationDirPath()));
    if (!catalogue.isEmpty() && translator.load(catalogue))
        QCoreApplication::installTranslator(&translator);

    ParsedCommandLine parsed = parseCommandLine(QCoreApplication::arguments().mid(1),
                                                dataFolder(QCoreApplication::applicationDirPath()) +
                                                    QStringLiteral("/mapper"));
    switch (parsed.outcome) {
    case ParsedCommandLine::Help:
        print(stdout, usageText());
        return EXIT_OK;
    case ParsedCommandLine::Version:
        print(stdout, QStringLiteral("vexa3-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return EXIT_OK;
    case ParsedCommandLine::UsageError:
        print(stderr, QStringLiteral("vexa3-cli: %1\n").arg(parsed.error) + shortUsageText());
        return EXIT_USAGE;
    case ParsedCommandLine::Run:
        break;
    }
    parsed.request.localFile = rawFileName(parsed.request.file, argc, argv);
    CliRunner runner(parsed.request, standardErrorIsTerminal());
    return runner.exec();
}
