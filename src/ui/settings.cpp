/*
 * Builds the settings panel and answers what is chosen in it. The cartridge's values (mapper,
 * mirroring, sizes, PRG checksum) live in members for this run only, while the options for
 * verifying, headers, reports, the known-good list and the database folder are stored in QSettings
 * as they change and read back on construction. The cartridge lists change by two routes: the set
 * methods answer the user's choice, and the select methods are for code. Both must update the
 * member beside the list, since the getters read the members.
 */
#include "settings.h"

#include "combo_entry.h"
#include "data_folder.h"
#include "famicom_thread.h"
#include "mapper_names.h"
#include "recent_files.h"

#include <QBrush>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

// These names find the choices stored by earlier runs: renaming one makes the panel start from
// that option's default again.
const QString VERIFY_KEY = QStringLiteral("verify");
const QString MAX_READS_KEY = QStringLiteral("maxReads");
const QString NES2_KEY = QStringLiteral("nes2Header");
const QString LIST_KEY = QStringLiteral("knownGoodList");
const QString REPORT_KEY = QStringLiteral("dumpReport");
const QString DATABASE_KEY = QStringLiteral("databaseFolder");

// The list labels that are words rather than sizes, shown in the user's language.
const char* const WORD_LABELS[] = {
    QT_TRANSLATE_NOOP("Settings", "AUTO"),     QT_TRANSLATE_NOOP("Settings", "HORIZONTAL"),
    QT_TRANSLATE_NOOP("Settings", "VERTICAL"), QT_TRANSLATE_NOOP("Settings", "4-SCREEN"),
    QT_TRANSLATE_NOOP("Settings", "NONE"),
};

// Labels are compared by their text, so a table may spell a word in its own literal. A label not
// among the words, such as a size, is shown untranslated.
QString listLabel(const char* label) {
    for (const char* word : WORD_LABELS) {
        if (std::strcmp(word, label) == 0)
            return Settings::tr(word);
    }
    return QString::fromLatin1(label);
}

// Each list row keeps the row of its table. `bySize` orders the rows by value, so that sizes
// added to a table later still show in order.
void fillList(QComboBox* list, const ComboEntry* table, std::size_t count, bool bySize = false) {
    // Row numbers are sorted instead of the table, which stays as it is. Values 0, 32, 8 in table
    // rows 0, 1, 2 put the rows in the order 0, 2, 1, and each list item carries its table row as
    // data.
    std::vector<std::size_t> rows(count);
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    // The stable sort keeps entries of equal value in table order.
    if (bySize)
        std::stable_sort(rows.begin(), rows.end(), [table](std::size_t a, std::size_t b) {
            return table[a].value < table[b].value;
        });
    for (std::size_t row : rows)
        list->addItem(listLabel(table[row].label), int(row));
    list->setCurrentIndex(0);
}

// The table entry that list row `index` shows.
const ComboEntry& shownEntry(const QComboBox* list, const ComboEntry* table, int index) {
    // The list row must not index the table directly, because a list filled by size has another
    // order than its table.
    return table[list->itemData(index).toInt()];
}

// Selects the first row holding `value` and stores that value; false when no row holds it.
bool selectByValue(QComboBox* list, const ComboEntry* table, std::size_t count, int value,
                   int* stored) {
    // findData looks for the entry's own `index` field among the table rows that fillList stored,
    // so that field must equal the entry's position in the table; otherwise the list would show
    // another row than the value stored. When no entry has the value, both the list and `*stored`
    // keep what they had.
    for (std::size_t row = 0; row < count; ++row) {
        if (table[row].value == value) {
            list->setCurrentIndex(list->findData(table[row].index));
            *stored = table[row].value;
            return true;
        }
    }
    return false;
}

} // namespace

// The order matters: layOut and fillLists use the widgets made first, and the signals are
// connected last, so filling the panel with its initial values does not run the handlers connected
// there.
Settings::Settings(QWidget* parent) : QGroupBox(parent) {
    setTitle(tr("Settings"));
    createWidgets();
    layOut();
    fillLists();
    connectSignals();
}

void Settings::createWidgets() {
    labelColumn = new QVBoxLayout;
    listColumn = new QVBoxLayout;
    checkLayout = new QVBoxLayout;
    columnsLayout = new QHBoxLayout;
    outerLayout = new QVBoxLayout;

    mmcLabel = new QLabel(tr("MMC TYPE:"), this);
    mirLabel = new QLabel(tr("MIR TYPE:"), this);
    prgLabel = new QLabel(tr("PRG SIZE:"), this);
    chrLabel = new QLabel(tr("CHR SIZE:"), this);
    ramLabel = new QLabel(tr("RAM SIZE:"), this);

    mmcList = new QComboBox(this);
    mirList = new QComboBox(this);
    prgList = new QComboBox(this);
    chrList = new QComboBox(this);
    ramList = new QComboBox(this);
    mmcList->setObjectName(QStringLiteral("mmcList"));
    mirList->setObjectName(QStringLiteral("mirList"));
    prgList->setObjectName(QStringLiteral("prgList"));
    chrList->setObjectName(QStringLiteral("chrList"));
    ramList->setObjectName(QStringLiteral("ramList"));
    check = new QCheckBox(tr("Enable old NES adapter support"), this);
    check->setObjectName(QStringLiteral("oldAdapter"));
    // With two states only, the box reports unchecked or checked. Its state is not stored, so old
    // adapter support is off at every start.
    check->setTristate(false);
    check->setChecked(false);
    checkType = false;
    createVerifyWidgets();
}

// Creates the options that outlast a run, each with its stored value or a default: verifying and
// the NES 2.0 header are off, the report is on.
void Settings::createVerifyWidgets() {
    const QSettings stored;
    verifyBox = new QCheckBox(tr("Verify"), this);
    verifyBox->setObjectName(QStringLiteral("verify"));
    verifyBox->setToolTip(tr("Read twice and compare; read writes back."));
    verifyBox->setChecked(stored.value(VERIFY_KEY, false).toBool());
    createMaxReadsWidgets(stored);
    nes2Box = new QCheckBox(tr("NES 2.0 header"), this);
    nes2Box->setObjectName(QStringLiteral("nes2Header"));
    nes2Box->setChecked(stored.value(NES2_KEY, false).toBool());
    reportBox = new QCheckBox(tr("Report beside each dump"), this);
    reportBox->setObjectName(QStringLiteral("dumpReport"));
    reportBox->setToolTip(tr("NAME.txt beside NAME.nes: checksums, settings, the list's verdict."));
    reportBox->setChecked(stored.value(REPORT_KEY, true).toBool());
    listButton = new QPushButton(tr("Known-good list..."), this);
    listButton->setObjectName(QStringLiteral("knownGoodList"));
    listLabel = new QLabel(this);
    // Uses the show method, not setKnownGoodList, so that loading the stored path neither writes
    // it back nor moves the list to the front of the recent files.
    showKnownGoodList(stored.value(LIST_KEY).toString());
    databaseButton = new QPushButton(tr("Database folder..."), this);
    databaseButton->setObjectName(QStringLiteral("databaseFolder"));
    databaseButton->setToolTip(tr("A folder with rom_table.tsv and release_table.tsv"));
    databaseLabel = new QLabel(this);
    showDatabaseFolder(stored.value(DATABASE_KEY).toString());
}

void Settings::chooseDatabaseFolder() {
    // A cancelled dialog returns an empty path, and the folder in use then stays.
    const QString path = QFileDialog::getExistingDirectory(this, tr("Database folder"), databasePath);
    if (!path.isEmpty())
        setDatabaseFolder(path);
}

// The signal goes out last, so a receiver that asks databaseFolder() or reads the settings already
// finds the new folder.
void Settings::setDatabaseFolder(const QString& path) {
    showDatabaseFolder(path);
    QSettings().setValue(DATABASE_KEY, path);
    emit databaseFolderChanged(path);
}

// Changes only the member and the label, which has room for the folder's last name; the tool tip
// holds the full path. An empty path stands for the built-in database.
void Settings::showDatabaseFolder(const QString& path) {
    databasePath = path;
    databaseLabel->setText(path.isEmpty() ? tr("Built-in database") : QFileInfo(path).fileName());
    databaseLabel->setToolTip(path);
}

QString Settings::databaseFolder() const {
    return databasePath;
}

void Settings::chooseKnownGoodList() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Known-good list"), listPath,
                                                      tr("Known-good lists (*.dat *.xml)"));
    if (!path.isEmpty())
        setKnownGoodList(path);
}

// Also enters the list among the recent files, from where it can be chosen again.
void Settings::setKnownGoodList(const QString& path) {
    showKnownGoodList(path);
    QSettings().setValue(LIST_KEY, path);
    RecentFiles::remember(path, RecentFiles::Kind::List);
}

void Settings::showKnownGoodList(const QString& path) {
    listPath = path;
    listLabel->setText(path.isEmpty() ? tr("No known-good list") : QFileInfo(path).fileName());
    listLabel->setToolTip(path);
}

void Settings::createMaxReadsWidgets(const QSettings& stored) {
    maxReadsBox = new QSpinBox(this);
    maxReadsBox->setObjectName(QStringLiteral("maxReads"));
    // The range comes before the value, so a stored number outside it is clamped on loading. The
    // connection below comes after both, so the clamped number is not written back until the user
    // changes it.
    maxReadsBox->setRange(MIN_MAX_READS, MAX_MAX_READS);
    maxReadsBox->setValue(stored.value(MAX_READS_KEY, 8).toInt());
    maxReadsBox->setToolTip(tr("With Verify, banks whose reads differ are read again until two "
                               "reads agree, at most this many times."));
    maxReadsLabel = new QLabel(tr("Reads at most:"), this);
    maxReadsLabel->setBuddy(maxReadsBox);
    connect(maxReadsBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [](int reads) { QSettings().setValue(MAX_READS_KEY, reads); });
}

int Settings::getMaxReads() const {
    return maxReadsBox->value();
}

bool Settings::getVerify() const {
    return verifyBox->isChecked();
}

bool Settings::getNes2Header() const {
    return nes2Box->isChecked();
}

bool Settings::getReport() const {
    return reportBox->isChecked();
}

QString Settings::knownGoodList() const {
    return listPath;
}

void Settings::layOut() {
    // Captions and lists stand in two separate columns and pair up by position alone: a new
    // setting must go into the same place in both loops.
    for (QLabel* label : {mmcLabel, mirLabel, prgLabel, chrLabel, ramLabel})
        labelColumn->addWidget(label);
    for (QComboBox* list : {mmcList, mirList, prgList, chrList, ramList})
        listColumn->addWidget(list);
    columnsLayout->addLayout(labelColumn);
    // The lists take the width a wider window gives, so the captions stay beside them.
    columnsLayout->addLayout(listColumn, 1);
    checkLayout->addWidget(check);
    auto* verifyRow = new QHBoxLayout;
    // The casts give the braced list a single element type, which the loop needs to accept a check
    // box, a label and a spin box together.
    for (QWidget* widget : {static_cast<QWidget*>(verifyBox), static_cast<QWidget*>(maxReadsLabel),
                            static_cast<QWidget*>(maxReadsBox)})
        verifyRow->addWidget(widget);
    verifyRow->addStretch(1);
    // The row was made without a parent; adding it hands it to the outer layout, which then owns
    // it.
    checkLayout->addLayout(verifyRow);
    // Side by side, so that the panel is no taller than a small screen allows.
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(nes2Box);
    fileRow->addWidget(reportBox);
    fileRow->addStretch(1);
    checkLayout->addLayout(fileRow);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(listButton);
    listRow->addWidget(listLabel, 1);
    checkLayout->addLayout(listRow);
    auto* databaseRow = new QHBoxLayout;
    databaseRow->addWidget(databaseButton);
    databaseRow->addWidget(databaseLabel, 1);
    checkLayout->addLayout(databaseRow);
    outerLayout->addLayout(columnsLayout);
    outerLayout->addLayout(checkLayout);
    setLayout(outerLayout);
}

void Settings::fillLists() {
    // Scripts are added and removed between runs: their board names are read at every start.
    const QMap<int, QString> names = mapperBoardNames(
        dataFolder(QCoreApplication::applicationDirPath()) + QStringLiteral("/mapper"));
    const QString folder =
        dataFolder(QCoreApplication::applicationDirPath()) + QStringLiteral("/mapper/");
    // The list row is the mapper number itself, with no item data in between. setMmcType and
    // selectMmcType rely on this, so rows must not be sorted, filtered or left out.
    for (int mapper = 0; mapper < 256; ++mapper) {
        mmcList->insertItem(mapper, mapperListLabel(mapper, names));
        // Numbers no script serves stay choosable (a script may be added) but are marked.
        if (!QFileInfo(folder + QString::number(mapper) + QStringLiteral(".nut")).isFile()) {
            // Only the text colour is that of a disabled entry; the item itself stays enabled.
            mmcList->setItemData(mapper,
                                 QBrush(palette().color(QPalette::Disabled, QPalette::Text)),
                                 Qt::ForegroundRole);
            mmcList->setItemData(mapper, tr("No script for this mapper"), Qt::ToolTipRole);
        }
    }
    mmcList->setCurrentIndex(0);
    // The members are set by hand here and below, because changing a list from code does not emit
    // `activated`.
    mmcType = 0;

    fillList(mirList, mirroringTable, mirroringTableSize);
    mirType = mirroringTable[0].value;
    fillList(prgList, prgSizeTable, prgSizeTableSize);
    prgSize = prgSizeTable[0].value;
    fillList(chrList, chrSizeTable, chrSizeTableSize);
    chrSize = chrSizeTable[0].value;
    fillList(ramList, ramSizeTable, ramSizeTableSize, true);
    // This list is sorted by size, so its first row need not be the table's first entry; the value
    // is looked up through the row shown.
    ramSize = shownEntry(ramList, ramSizeTable, 0).value;
}

void Settings::connectSignals() {
    // `activated` fires only for a choice by the user, unlike currentIndexChanged. The select
    // methods can therefore move the lists without running the set methods, which would clear the
    // PRG checksum.
    connect(mmcList, qOverload<int>(&QComboBox::activated), this, &Settings::setMmcType);
    connect(mirList, qOverload<int>(&QComboBox::activated), this, &Settings::setMirType);
    connect(prgList, qOverload<int>(&QComboBox::activated), this, &Settings::setPrgSize);
    connect(chrList, qOverload<int>(&QComboBox::activated), this, &Settings::setChrSize);
    connect(ramList, qOverload<int>(&QComboBox::activated), this, &Settings::setRamSize);
    connect(check, &QCheckBox::stateChanged, this, &Settings::setCheck);
    // `toggled` also fires when code changes the box, so any later setChecked is stored as well.
    connect(verifyBox, &QCheckBox::toggled, this,
            [](bool on) { QSettings().setValue(VERIFY_KEY, on); });
    connect(nes2Box, &QCheckBox::toggled, this,
            [](bool on) { QSettings().setValue(NES2_KEY, on); });
    connect(listButton, &QPushButton::clicked, this, &Settings::chooseKnownGoodList);
    connect(databaseButton, &QPushButton::clicked, this, &Settings::chooseDatabaseFolder);
    connect(reportBox, &QCheckBox::toggled, this,
            [](bool on) { QSettings().setValue(REPORT_KEY, on); });
}

// Numbers outside the list's 256 rows are ignored and leave the earlier mapper selected, so a
// caller cannot tell from here that nothing changed.
void Settings::selectMmcType(int mapper) {
    if (mapper < 0 || mapper >= mmcList->count())
        return;
    mmcList->setCurrentIndex(mapper);
    mmcType = mapper;
}

// A code the table lacks leaves the old mirroring in place without notice, as the result of
// selectByValue is dropped; the three size selectors below do the same.
void Settings::selectMirType(int code) {
    selectByValue(mirList, mirroringTable, mirroringTableSize, code, &mirType);
}

void Settings::selectPrgSize(int bytes) {
    selectByValue(prgList, prgSizeTable, prgSizeTableSize, bytes, &prgSize);
}

void Settings::selectChrSize(int bytes) {
    selectByValue(chrList, chrSizeTable, chrSizeTableSize, bytes, &chrSize);
}

void Settings::selectRamSize(int bytes) {
    selectByValue(ramList, ramSizeTable, ramSizeTableSize, bytes, &ramSize);
}

// The select methods leave this checksum alone, so it may be set before or after them, but
// resetCartridge clears it and has to come first.
void Settings::setPrgCRC(int crc) {
    prgCRC = crc;
}

// Returns the cartridge's values to the first entry of each table. It selects by value, so it also
// works for the sorted RAM list. The stored options and the old adapter box are not touched.
void Settings::resetCartridge() {
    selectMmcType(0);
    selectMirType(mirroringTable[0].value);
    selectPrgSize(prgSizeTable[0].value);
    selectChrSize(chrSizeTable[0].value);
    selectRamSize(ramSizeTable[0].value);
    prgCRC = 0;
}

// A board or size chosen by hand is the user's, not the identified row's: its PRG checksum no
// longer says whether the dump is right.
void Settings::setMmcType(int type) {
    // `activated` also fires when the user picks the entry already shown, so choosing the same
    // mapper again clears the checksum too.
    mmcType = type;
    prgCRC = 0;
}
void Settings::setMirType(int type) {
    // `type` is a list row, not a mirroring code; the code comes from the table entry behind that
    // row. The checksum stays, unlike after a choice of board, PRG or CHR size.
    mirType = shownEntry(mirList, mirroringTable, type).value;
}
void Settings::setChrSize(int index) {
    chrSize = shownEntry(chrList, chrSizeTable, index).value;
    prgCRC = 0;
}
void Settings::setPrgSize(int index) {
    prgSize = shownEntry(prgList, prgSizeTable, index).value;
    prgCRC = 0;
}
void Settings::setRamSize(int index) {
    // Here the step through the item data is essential: in the sorted list, row 1 may stand for
    // any row of the table. The checksum is kept.
    ramSize = shownEntry(ramList, ramSizeTable, index).value;
}
void Settings::setCheck(int index) {
    // `index` is the box's check state, where checked is 2 and not 1, so it is compared with the
    // constant.
    checkType = (index == Qt::Checked);
}

int Settings::getMmcType() {
    return mmcType;
}
int Settings::getMirType() {
    return mirType;
}
int Settings::getPrgSize() {
    return prgSize;
}
int Settings::getChrSize() {
    return chrSize;
}
int Settings::getRamSize() {
    return ramSize;
}
bool Settings::getCheckType() {
    return checkType;
}
int Settings::getPrgCRC() {
    // Zero after a reset or a board, PRG or CHR choice by hand, when there is no expected checksum
    // to compare a dump with.
    return prgCRC;
}
