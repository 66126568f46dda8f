#pragma once
// Small file helpers shared by the tests that run against the simulated dumper.

#include <QByteArray>
#include <QString>

// The whole file; empty when it cannot be read.
QByteArray readAll(const QString& path);

// Creates or truncates `path` with `bytes`; true when all of them were written.
bool writeAll(const QString& path, const QByteArray& bytes);

// `size` bytes that are the same for the same seed, so a failing run can be repeated.
QByteArray randomBytes(int size, quint32 seed);
