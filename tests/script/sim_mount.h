#pragma once
// The simulated dumper mounted on a private folder for the life of the object.

#include <QProcess>
#include <QString>
#include <QStringList>

class SimMount {
public:
    explicit SimMount(QString folder);
    ~SimMount(); // unmounts, also when a test failed half-way
    bool start(const QStringList& options);
    void stop();
    bool mounted() const;

private:
    QString folder_;
    QByteArray chosenBefore_; // VEXA_DUMPER as it was, given back at the end
    bool wasChosen_;
    QProcess process_;
};

// Runs `vexa-dumper-sim make-cart` with the arguments; true when it wrote the image.
bool makeCart(const QStringList& arguments);
