/*
 * Gives the tests whole files as byte arrays and repeatable contents to fill them with; a file
 * that cannot be opened shows in the returned value.
 */
#include "test_files.h"

#include <QFile>
#include <QRandomGenerator>

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, 0);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}
