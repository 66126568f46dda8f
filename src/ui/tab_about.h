#pragma once
// The About tab: credits, the maker, version and licence, where the documentation is, and what
// the program is for.

#include <QString>
#include <QStringList>
#include <QWidget>

class TabAbout final : public QWidget {
    Q_OBJECT

public:
    explicit TabAbout(QWidget* parent = nullptr);

    // Where a document shipped with the program may be, most specific first: beside the program,
    // an installation's doc folder, then the source tree the program was built from.
    static QStringList documentCandidates(const QString& programFolder, const QString& name);
    // The first candidate that exists; empty when none does.
    static QString findDocument(const QString& programFolder, const QString& name);
};
