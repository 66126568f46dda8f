#include "terminal_output.h"

#include <fcntl.h>
#include <io.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// The console behind stdout or stderr with its mode; null when the stream goes elsewhere.
HANDLE consoleOf(std::FILE* stream, DWORD* mode) {
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, mode))
        return nullptr;
    return handle;
}

} // namespace

bool standardErrorIsTerminal() {
    DWORD mode = 0;
    const HANDLE console = consoleOf(stderr, &mode);
    if (console == nullptr)
        return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

void writeText(std::FILE* stream, const QString& text) {
    // A console given UTF-8 bytes shows them through its code page (932, 936, 437...), which
    // garbles every Japanese or Chinese line; wide characters it shows as they are.
    DWORD mode = 0;
    if (const HANDLE console = consoleOf(stream, &mode)) {
        std::fflush(stream);
        const wchar_t* chars = reinterpret_cast<const wchar_t*>(text.utf16());
        DWORD left = DWORD(text.size());
        while (left > 0) {
            DWORD written = 0;
            if (!WriteConsoleW(console, chars, left, &written, nullptr) || written == 0)
                break;
            chars += written;
            left -= written;
        }
        return;
    }
    // Lines end in "\n" as on every other platform, so a redirected log or a script reading
    // the output sees the same bytes.
    static const bool binary[] = {_setmode(_fileno(stdout), _O_BINARY) != -1,
                                  _setmode(_fileno(stderr), _O_BINARY) != -1};
    (void)binary;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
