#pragma once
// What every front end says about the dumper it is about to use, in the same words in the
// window's log, the worker's and the terminal.

#include <QString>
#include <QStringList>

#include <string>

// "The dumper is busy: NAME is using it." (`holder` empty: another program).
QString dumperBusyLine(const std::string& holder);

// "Using dumper D: (/media/...)", or, with several attached, which one of them.
QString dumperInUseLine();

// `line`, then the device link's reason for the last failure when it has one.
QStringList withFailureReason(const QString& line);

// A reason the device link gave, in the user's language where its form is known (the names
// and the system's own words in it stay as they are).
QString translatedReason(const QString& reason);
