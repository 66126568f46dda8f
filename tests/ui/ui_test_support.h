#pragma once
// Helpers shared by the window tests: answering the program's file dialogs as a user would,
// and reading a log back as lines.

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

// Waits for the next modal file dialog and answers it: selects `path` and accepts, or cancels
// when `path` is empty. Records what the dialog showed.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const QString& path) {
        QObject::connect(&timer, &QTimer::timeout, [this, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            timer.stop();
            seen = true;
            caption = dialog->windowTitle();
            filters = dialog->nameFilters();
            acceptMode = dialog->acceptMode();
            directory = dialog->directory().absolutePath();
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
            }
        });
        timer.start(10);
    }

    bool seen = false;
    QString caption;
    QStringList filters;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QString directory;

private:
    QTimer timer;
};

// The log's paragraphs in order; a horizontal rule shows as "<hr>". The empty paragraph the
// rule line's <br> leaves is dropped.
inline QStringList logLines(const QTextEdit* log) {
    QStringList lines;
    for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            lines << QStringLiteral("<hr>");
        else if (!block.text().isEmpty() && block.text() != QStringLiteral("\u2028"))
            lines << block.text();
    }
    return lines;
}
