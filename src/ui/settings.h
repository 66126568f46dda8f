#pragma once
// The cartridge settings panel: mapper, mirroring, sizes and the old-adapter flag. Beside each
// list's selection it keeps the value that the selection stands for.

#include <QGroupBox>

#include <cstddef>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSettings;
class QSpinBox;
class QVBoxLayout;
struct ComboEntry;

class Settings final : public QGroupBox {
    Q_OBJECT

public:
    explicit Settings(QWidget* parent = nullptr);

    // Selections made by code: they move the list and the stored value together and never run
    // the setter slots. A value no row holds changes nothing.
    void selectMmcType(int mapper);
    void selectMirType(int code);
    void selectPrgSize(int bytes);
    void selectChrSize(int bytes);
    void selectRamSize(int bytes);
    void setPrgCRC(int crc);
    // Back to the start-up cartridge settings (the adapter and verify choices stay).
    void resetCartridge();

    // Remembered between runs; off and empty at first start.
    bool getVerify() const;
    int getMaxReads() const; // the most reads of a bank a verified read makes
    bool getNes2Header() const;
    bool getReport() const; // a report beside each dump; on at first start
    QString knownGoodList() const; // empty: none chosen
    void setKnownGoodList(const QString& path);
    QString databaseFolder() const; // tables searched before the built-in ones; empty: none
    void setDatabaseFolder(const QString& path);

signals:
    void databaseFolderChanged(const QString& path);

public slots:
    void setMmcType(int type);
    void setMirType(int type);
    void setChrSize(int index);
    void setPrgSize(int index);
    void setRamSize(int index);
    void setCheck(int index);
    int getMmcType();
    int getMirType();
    int getPrgSize();
    int getChrSize();
    int getRamSize();
    bool getCheckType();
    int getPrgCRC();

private:
    void createWidgets();
    void createVerifyWidgets();
    void createMaxReadsWidgets(const QSettings& stored);
    void chooseKnownGoodList();
    void showKnownGoodList(const QString& path);
    void chooseDatabaseFolder();
    void showDatabaseFolder(const QString& path);
    void layOut();
    void fillLists();
    void connectSignals();

    QComboBox* mmcList;
    QComboBox* mirList;
    QComboBox* prgList;
    QComboBox* chrList;
    QComboBox* ramList;
    QCheckBox* check;
    QCheckBox* verifyBox;
    QSpinBox* maxReadsBox;
    QLabel* maxReadsLabel;
    QCheckBox* nes2Box;
    QCheckBox* reportBox;
    QPushButton* listButton;
    QLabel* listLabel;
    QString listPath;
    QPushButton* databaseButton;
    QLabel* databaseLabel;
    QString databasePath;
    QLabel* mmcLabel;
    QLabel* mirLabel;
    QLabel* prgLabel;
    QLabel* chrLabel;
    QLabel* ramLabel;
    int mmcType = 0;
    int mirType = 0;
    int prgSize = 0;
    int chrSize = 0;
    int ramSize = 0;
    bool checkType = false;
    int prgCRC = 0;
    QVBoxLayout* labelColumn;
    QVBoxLayout* listColumn;
    QVBoxLayout* checkLayout;
    QHBoxLayout* columnsLayout;
    QVBoxLayout* outerLayout;
};
