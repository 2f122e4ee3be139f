/*
 * Builds the German report texts: the label chooses the noun for what was cut off, the outcome
 * chooses the sentence, and the failing file with its reason is appended when the set was rolled
 * back or left unsettled.
 */
#include "SetReport.h"

namespace platform {

namespace {

QString whatWasCutOff(const QByteArray &label)
{
    // A label other than the two known ones gives the combined noun.
    if (label == BackupSetLabel)
        return QStringLiteral("Datensicherung");
    if (label == RecoverSetLabel)
        return QStringLiteral("Datenwiederherstellung");
    return QStringLiteral("Datensicherung oder -wiederherstellung");
}

} // namespace

QString setFailureLines(const SetFailure &failure)
{
    // atTarget chooses the prefix; the reason follows on its own line.
    return (failure.atTarget ? QStringLiteral("Zieldatei: ") : QStringLiteral("Quelldatei: ")) + failure.file
        + QLatin1Char('\n') + failure.error;
}

QString settledSetText(const SettledSet &settled)
{
    const QString found = QStringLiteral("Eine unterbrochene ") + whatWasCutOff(settled.label)
        + QStringLiteral(" wurde in ") + settled.folder + QStringLiteral(" gefunden");
    const bool recovery = settled.label == RecoverSetLabel;
    // The count is the number of targets: a finished backup of three files reads "alle 3 Dateien
    // der Sicherung stammen jetzt aus ihr, keine mehr aus der vorigen."
    const QString files = QString::number(settled.targets.size());
    switch (settled.outcome) {
    case SettledSet::Outcome::Finished:
        return found + QStringLiteral(" und zu Ende geführt: ")
            + (recovery ? QStringLiteral("alle %1 Dateien stammen jetzt aus der Sicherung.")
                        : QStringLiteral("alle %1 Dateien der Sicherung stammen jetzt aus ihr, keine mehr aus der vorigen."))
                  .arg(files);
    case SettledSet::Outcome::RolledBack:
        return found + QStringLiteral(" und rückgängig gemacht: ")
            + (recovery ? QStringLiteral("alle %1 Dateien sind wieder so, wie sie vorher waren.")
                        : QStringLiteral("alle %1 Dateien der Sicherung sind wieder so, wie sie vorher waren."))
                  .arg(files)
            + QStringLiteral("\n\nZu Ende führen ließ sie sich nicht:\n") + setFailureLines(settled.failure);
    case SettledSet::Outcome::Unsettled:
        // Unsettled falls through to the closing text, as does any value outside the enum.
        break;
    }
    return found + QStringLiteral(", ließ sich aber weder zu Ende führen noch rückgängig machen. Die Dateien "
                                  "bleiben, wie sie sind, bis es bei einem späteren Versuch gelingt.\n\n")
        + setFailureLines(settled.failure);
}

} // namespace platform
