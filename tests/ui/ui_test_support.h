#pragma once
// Helpers shared by the window tests: answering the program's file dialogs as a user would,
// and reading a log back as lines.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

// Waits for the next modal file dialog and answers it: selects `path` and accepts, or cancels
// when `path` is empty. Records what the dialog showed.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const QString& path) {
        QObject::connect(&timer, &QTimer::timeout, [this, path] {
            QFileDialog* dialog = visibleFileDialog();
            if (dialog == nullptr)
                return;
            if (seen) {
                // Still open after the answer: the dialog refused it. Say why and give up,
                // so the test fails instead of waiting forever.
                for (QMessageBox* box : dialog->findChildren<QMessageBox*>()) {
                    refusal += box->text();
                    box->reject();
                }
                dialog->reject();
                return;
            }
            seen = true;
            caption = dialog->windowTitle();
            filters = dialog->nameFilters();
            acceptMode = dialog->acceptMode();
            directory = dialog->directory().absolutePath();
            if (auto* shown = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                proposedName = shown->text();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed as a user would: an absolute path in the file name field.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                refusal = QStringLiteral("no file name field");
                dialog->reject();
                return;
            }
            name->setText(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
        });
        timer.start(10);
    }

    bool seen = false;
    QString caption;
    QStringList filters;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QString directory;
    QString proposedName; // what the name field held when the dialog opened
    QString refusal;      // what the dialog said when it would not take the path

private:
    static QFileDialog* visibleFileDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    QTimer timer;
};

// Waits for the next visible message box and presses its button named `buttonName` (an object
// name). Records the box's texts. An empty name leaves the box open, as a user who has not
// answered yet would.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(const QString& buttonName) {
        QObject::connect(&timer, &QTimer::timeout, [this, buttonName] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box == nullptr || !box->isVisible() || box == unanswered)
                    continue;
                ++seen;
                if (buttonName.isEmpty()) {
                    unanswered = box;
                    text = box->text();
                    informativeText = box->informativeText();
                    return;
                }
                text = box->text();
                informativeText = box->informativeText();
                if (auto* button = box->findChild<QAbstractButton*>(buttonName))
                    button->click();
                else
                    box->reject();
                return;
            }
        });
        timer.start(10);
    }

    int seen = 0;
    QString text;
    QString informativeText;
    // The box left open, while it is shown.
    QPointer<QMessageBox> unanswered;

private:
    QTimer timer;
};

// The visible message boxes.
inline int visibleMessageBoxes() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
    return count;
}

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

// Keeps a worker's thread inside run() for a moment after it has reported its end, as a slow
// return would: a launch made as soon as its tab is idle again then meets a thread that is still
// finishing, unless the tab waited for it. Connect the test's own observers of the end first:
// queued slots connected after the hold are posted only once it is over.
template <class Worker> void holdRunAfterEnd(Worker* worker) {
    QObject::connect(
        worker, &Worker::error, worker, [] { QThread::msleep(300); }, Qt::DirectConnection);
}
