#include "console.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QTextCursor>

namespace {

// Courier at 9 points where the system has it. Where it does not, the substitute can be any
// font (under Wine a mathematics font whose line spacing made the window twice the screen's
// height), so then the first fixed-pitch family of these that the system has.
QFont logFont() {
    for (const char* family : {"Courier", "Courier New", "Consolas", "Lucida Console",
                               "DejaVu Sans Mono", "Liberation Mono"}) {
        QFont font(QString::fromLatin1(family), 9);
        font.setStyleHint(QFont::TypeWriter);
        if (QFontInfo(font).fixedPitch())
            return font;
    }
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    return fixed;
}

} // namespace

Console::Console(QWidget* parent) : QTextEdit(parent) {
    setMinimumWidth(400);
    setReadOnly(true);
    // Every colour group, so the background stays the same when the window loses focus.
    QPalette look = palette();
    look.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(112, 146, 190, 255)));
    setPalette(look);
    setFont(logFont());
}

Console::~Console() = default;

void Console::appendLine(const QString& text) {
    append(text);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}
