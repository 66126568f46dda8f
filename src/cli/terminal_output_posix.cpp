/*
 * Writes text as UTF-8 bytes, flushed at once, and asks isatty whether standard error is a
 * terminal.
 */
#include "terminal_output.h"

#include <unistd.h>

bool standardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void writeText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
