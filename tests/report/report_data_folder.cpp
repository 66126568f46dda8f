// The folder the programs take mapper scripts and catalogues from, for the layouts they meet:
// the build tree, an installed prefix, a lone executable.

#include "data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Builds each layout in a fresh temporary folder and asks which folder the data would come from
// when the program sits in bin. The rows fix the order of preference: a mapper folder beside the
// program, then share/vexa3 next to bin, then the program's own folder.
class DataFolderTest : public QObject {
    Q_OBJECT

private slots:
    void chosenFolder_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build tree: mapper beside the program")
            << QStringList{"bin/mapper"} << QStringList{} << "bin";
        QTest::newRow("installed: share/vexa3 beside bin")
            << QStringList{"bin", "share/vexa3/mapper"} << QStringList{} << "share/vexa3";
        // The share/vexa3 folder is enough by itself; it need not hold a mapper folder.
        QTest::newRow("installed without scripts yet")
            << QStringList{"bin", "share/vexa3"} << QStringList{} << "share/vexa3";
        QTest::newRow("both: the program's own folder wins")
            << QStringList{"bin/mapper", "share/vexa3/mapper"} << QStringList{} << "bin";
        QTest::newRow("neither: the program's folder, where the error points")
            << QStringList{"bin"} << QStringList{} << "bin";
        // Existence is not enough: bin/mapper is there, but as a plain file, so the search goes
        // on.
        QTest::newRow("a file named mapper is no script folder")
            << QStringList{"bin", "share/vexa3/mapper"} << QStringList{"bin/mapper"}
            << "share/vexa3";
    }

    void chosenFolder() {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString& folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        // Comes after the folders, since opening a file for writing does not create its parent
        // folder.
        for (const QString& name : files) {
            QFile file(root.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Both sides are built from the same root, so the random part of the temporary path
        // cancels out.
        QCOMPARE(dataFolder(root.filePath("bin")), root.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "report_data_folder.moc"
