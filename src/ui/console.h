#pragma once
// The log view of the operations and firmware tabs: read-only rich text on a fixed blue-grey
// background in a fixed-pitch font, always scrolled to its newest line. Its menu copies, saves
// and clears it.

#include <QTextEdit>

class Console final : public QTextEdit {
public:
    explicit Console(QWidget* parent = nullptr);
    ~Console() override;

    // Appends `text` as a new paragraph (markup renders as markup) and scrolls to it.
    void appendLine(const QString& text);
    // Writes the log as plain text to `path`; false when the file cannot be written.
    bool saveTo(const QString& path) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void askAndSave();
};
