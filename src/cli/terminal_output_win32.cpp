#include "terminal_output.h"

#include <fcntl.h>
#include <io.h>

#define NOMINMAX
#include <windows.h>

namespace {

HANDLE consoleOf(std::FILE* stream) {
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

} // namespace

bool standardErrorIsTerminal() {
    const HANDLE console = consoleOf(stderr);
    DWORD mode = 0;
    if (console == nullptr || !GetConsoleMode(console, &mode))
        return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

void writeText(std::FILE* stream, const QString& text) {
    // A console given UTF-8 bytes shows them through its code page (932, 936, 437...), which
    // garbles every Japanese or Chinese line; wide characters it shows as they are.
    if (const HANDLE console = consoleOf(stream)) {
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
