#include "console.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QTextCursor>

Console::Console(QWidget* parent) : QTextEdit(parent) {
    setMinimumWidth(400);
    setReadOnly(true);
    // Every colour group, so the background stays the same when the window loses focus.
    QPalette look = palette();
    look.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(112, 146, 190, 255)));
    setPalette(look);
    // Windows has "Courier" only as a bitmap font, which Qt does not use: without the hint the
    // substitute can be anything, with line spacing to match.
    QFont courier(QStringLiteral("Courier"), 9);
    courier.setStyleHint(QFont::TypeWriter);
    setFont(courier);
}

Console::~Console() = default;

void Console::appendLine(const QString& text) {
    append(text);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}
