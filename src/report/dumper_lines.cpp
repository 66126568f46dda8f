/*
 * Turns the device link's English reasons and the dumper's state into lines in the user's
 * language. A reason is compared with a table of whole-text patterns; the first that fits gives a
 * translatable form, and the captured parts are put back into it. Nested reasons go through the
 * same function again, and a reason that fits no pattern is passed on as it came. The busy and
 * in-use lines are built directly from a holder's name or from the list of attached dumpers.
 */
#include "dumper_lines.h"

#include "channel.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

// Looks the literal up at run time in the context "MainTab". The literals passed here are marked
// with QT_TRANSLATE_NOOP under the same context, and without a loaded translation the English text
// comes back.
QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

// The device link's reasons, as patterns of the whole text; their parts are names or reasons.
struct ReasonForm {
    const char* pattern;
    const char* text;  // context MainTab
    bool nestedReason; // the last part is a reason of its own
};
// Order matters, as the first match wins: "X is not a dumper: Y is not a dumper" would also fit
// the shorter "is not a dumper" pattern, with "X is not a dumper: Y" taken for a name, so the form
// with a nested reason stands before it.
const ReasonForm REASON_FORMS[] = {
    {"^the dumper was disconnected$", QT_TRANSLATE_NOOP("MainTab", "the dumper was disconnected"),
     false},
    {"^the dumper is busy with another program$",
     QT_TRANSLATE_NOOP("MainTab", "the dumper is busy with another program"), false},
    {"^no removable volume answers as the dumper$",
     QT_TRANSLATE_NOOP("MainTab", "no removable volume answers as the dumper"), false},
    {"^(.+) is not a dumper: (.+)$", QT_TRANSLATE_NOOP("MainTab", "%1 is not a dumper: %2"), true},
    {"^(.+) is not a dumper$", QT_TRANSLATE_NOOP("MainTab", "%1 is not a dumper"), false},
    {"^(.+) is not an attached drive$", QT_TRANSLATE_NOOP("MainTab", "%1 is not an attached drive"),
     false},
    {"^(.+) is mounted but not a removable volume$",
     QT_TRANSLATE_NOOP("MainTab", "%1 is mounted but not a removable volume"), false},
    {"^(.+) is not a mounted volume$", QT_TRANSLATE_NOOP("MainTab", "%1 is not a mounted volume"),
     false},
    {"^(.+): is not a mounted removable volume$",
     QT_TRANSLATE_NOOP("MainTab", "%1: is not a mounted removable volume"), false},
    {"^(.+) cannot be read$", QT_TRANSLATE_NOOP("MainTab", "%1 cannot be read"), false},
    {"^short read: (\\d+) of (\\d+) bytes$",
     QT_TRANSLATE_NOOP("MainTab", "short read: %1 of %2 bytes"), false},
    {"^(.+) is not a regular file$", QT_TRANSLATE_NOOP("MainTab", "%1 is not a regular file"),
     false},
    {"^(.+) is not a valid file name$", QT_TRANSLATE_NOOP("MainTab", "%1 is not a valid file name"),
     false},
    {"^(.+) is not a drive letter$", QT_TRANSLATE_NOOP("MainTab", "%1 is not a drive letter"),
     false},
};

} // namespace

QString translatedReason(const QString& reason) {
    for (const ReasonForm& form : REASON_FORMS) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(form.pattern)).match(reason);
        if (!match.hasMatch())
            continue;
        QString shown = text(form.text);
        // Captures start at 1, since 0 is the whole text. Each arg() fills the lowest marker left,
        // so "short read: 100 of 512 bytes" puts 100 in %1, then 512 in %2.
        for (int part = 1; part <= match.lastCapturedIndex(); ++part) {
            const bool nested = form.nestedReason && part == match.lastCapturedIndex();
            // The recursion ends because the nested part is shorter than the reason it was cut
            // from.
            shown =
                shown.arg(nested ? translatedReason(match.captured(part)) : match.captured(part));
        }
        return shown;
    }
    return reason;
}

QString dumperBusyLine(const std::string& holder) {
    if (holder.empty())
        return text(
            QT_TRANSLATE_NOOP("MainTab", "The dumper is busy: another program is using it."));
    return text(QT_TRANSLATE_NOOP("MainTab", "The dumper is busy: %1 is using it."))
        .arg(QString::fromStdString(holder));
}

QString dumperInUseLine() {
    const QString used = QString::fromStdString(dumperVolumeName());
    const std::vector<char> attached = attachedDumpers();
    if (attached.size() > 1)
        return text(QT_TRANSLATE_NOOP("MainTab", "%1 dumpers are attached; using %2."))
            .arg(attached.size())
            .arg(used);
    return text(QT_TRANSLATE_NOOP("MainTab", "Using dumper %1")).arg(used);
}

// System messages come in the local code page (Windows' ANSI messages among them).
QStringList withFailureReason(const QString& line) {
    QStringList lines{line};
    // Taken at the moment of the call, so call this before another device operation can change the
    // reason.
    const std::string reason = lastFailureReason();
    if (!reason.empty())
        lines << translatedReason(QString::fromLocal8Bit(reason.c_str()));
    return lines;
}
