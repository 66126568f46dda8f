#pragma once
// The About tab: credits, the maker, where to find the project, and what the program is for.

#include <QWidget>

class TabAbout final : public QWidget {
    Q_OBJECT

public:
    explicit TabAbout(QWidget* parent = nullptr);
};
