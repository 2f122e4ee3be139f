/*
 * Maps errno values and Qt file errors to fixed German sentences, and also supplies a few fixed
 * messages. The errno version searches a small table in order and names any code it does not know
 * by its number. The Qt version reuses the errno text for permission errors and falls back to one
 * general sentence.
 */
#include "FileErrorText.h"

#include <cerrno>

namespace platform {

QString fileErrorText(int code)
{
    struct Reason {
        int code;
        const char *text;
    };
    // Some codes share a sentence, such as EMFILE and ENFILE, or EBUSY and ETXTBSY. A code missing
    // from the table, for example EBADF (9), becomes "Systemfehler 9."
    static const Reason reasons[] = {
        {ENOENT, "Die Datei oder der Ordner ist nicht vorhanden."},
        {ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
        {EACCES, "Zugriff verweigert."},
        {EPERM, "Der Vorgang ist nicht zulässig."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        {EDQUOT, "Der zugeteilte Speicherplatz ist aufgebraucht."},
        {EIO, "Ein-/Ausgabefehler beim Zugriff auf den Datenträger."},
        {EISDIR, "Der Name bezeichnet einen Ordner."},
        {ENAMETOOLONG, "Der Dateiname ist zu lang."},
        {ELOOP, "Zu viele symbolische Verknüpfungen im Pfad."},
        {EMFILE, "Zu viele Dateien sind geöffnet."},
        {ENFILE, "Zu viele Dateien sind geöffnet."},
        {EBUSY, "Die Datei wird gerade benutzt."},
        {ETXTBSY, "Die Datei wird gerade benutzt."},
        {EEXIST, "Die Datei ist bereits vorhanden."},
        {EFBIG, "Die Datei ist zu groß."},
        {ENOMEM, "Nicht genügend Arbeitsspeicher."},
        {EXDEV, "Die Datei liegt auf einem anderen Datenträger."},
    };
    for (const Reason &r : reasons) {
        if (r.code == code)
            return QString::fromUtf8(r.text);
    }
    return QStringLiteral("Systemfehler %1.").arg(code);
}

QString notRegularFileText() { return QStringLiteral("Das ist keine gewöhnliche Datei."); }

QString damagedFileText() { return QStringLiteral("Der Inhalt der Datei ist beschädigt."); }

QString folderBusyText()
{
    return QStringLiteral("Ein anderer QIV Task sichert gerade Daten in diesem Ordner oder spielt sie zurück.");
}

QString fileErrorText(QFileDevice::FileError error)
{
    switch (error) {
    // No error gives an empty string, which lets callers test the text with isEmpty.
    case QFileDevice::NoError:
        return QString();
    case QFileDevice::ReadError:
        return QStringLiteral("Die Datei kann nicht gelesen werden.");
    case QFileDevice::WriteError:
        return QStringLiteral("Die Datei kann nicht geschrieben werden.");
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei kann nicht geöffnet werden.");
    case QFileDevice::PermissionsError:
        // A permission error shows the same sentence as EACCES, whether it came from Qt or from
        // the C library.
        return fileErrorText(EACCES);
    case QFileDevice::ResourceError:
        return QStringLiteral("Nicht genügend Systemressourcen.");
    case QFileDevice::RemoveError:
        return QStringLiteral("Die Datei kann nicht gelöscht werden.");
    case QFileDevice::RenameError:
        return QStringLiteral("Die Datei kann nicht umbenannt werden.");
    case QFileDevice::CopyError:
        return QStringLiteral("Die Datei kann nicht kopiert werden.");
    case QFileDevice::ResizeError:
        return QStringLiteral("Die Größe der Datei kann nicht geändert werden.");
    case QFileDevice::AbortError:
        return QStringLiteral("Der Vorgang wurde abgebrochen.");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Zeitüberschreitung.");
    case QFileDevice::PositionError:
    // These cases, and any value outside the listed ones, fall through to the general sentence
    // after the switch.
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("Unbekannter Fehler beim Zugriff auf die Datei.");
}

} // namespace platform
