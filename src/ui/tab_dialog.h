#pragma once
// The program's one window: a dialog holding the operations, update and About tabs.

#include <QDialog>

class QTabWidget;

class TabDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TabDialog(QWidget* parent = nullptr);

private:
    QTabWidget* tabWidget;
};
