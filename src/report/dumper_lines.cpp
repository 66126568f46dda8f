#include "dumper_lines.h"

#include "channel.h"

#include <QCoreApplication>

#include <vector>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("MainTab", source);
}

} // namespace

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
    const std::string reason = lastFailureReason();
    if (!reason.empty())
        lines << QString::fromLocal8Bit(reason.c_str());
    return lines;
}
