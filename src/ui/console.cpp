#include "console.h"

#include <QColor>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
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
    // Text can be selected and copied from the keyboard too, and the focus shows as a caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

Console::~Console() = default;

void Console::appendLine(const QString& text) {
    append(text);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

bool Console::saveTo(const QString& path) const {
    QFile file(path);
    const QByteArray text = toPlainText().toUtf8() + '\n';
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) &&
           file.write(text) == text.size();
}

void Console::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("Console", "Save log..."), this,
                    &Console::askAndSave);
    menu->addAction(QCoreApplication::translate("Console", "Clear log"), this, &Console::clear);
    menu->exec(event->globalPos());
    delete menu;
}

void Console::askAndSave() {
    const QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("Console", "Save log"), QStringLiteral("vexa3-log.txt"),
        QCoreApplication::translate("Console", "Text files (*.txt)"));
    if (!path.isEmpty() && !saveTo(path))
        QMessageBox::warning(
            this, QCoreApplication::translate("Console", "Save log"),
            QCoreApplication::translate("Console", "%1 could not be written.").arg(path));
}
