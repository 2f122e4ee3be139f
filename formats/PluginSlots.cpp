/*
 * Judges plugin targets and fills the ten plugin slots with defaults. TargetLooksValid accepts an
 * existing path, or any text that looks like a web or mail address. TestPlugins works on the slots
 * in place: slot 1 gets the bundled calculator or the system one from a folder that passes
 * isPrivateFolder, slots 2 to 4 have each empty field filled, slots 5 to 7 are filled only when
 * their program is in the Plugins folder, and slots 9 and 10 are seeded once with the support mail
 * and home page addresses. Slot 8 is left as it is.
 */
#include "PluginSlots.h"

#include <QFileInfo>

#include <unistd.h>

namespace pluginslots {

namespace {
bool exists(const QString &path) { return !path.isEmpty() && QFileInfo::exists(path); }
bool isFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// A program that others could have planted is no default: the folder must be named, belong
// to the system or to the running user, and be writable by its owner alone.
bool isPrivateFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    const auto othersWrite = QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const uint owner = info.ownerId();
    // Owner 0 is the system account; the group and other write bits must both be clear, so a
    // folder with mode 0775 fails and one with 0755 passes.
    return info.isDir() && (owner == 0 || owner == ::geteuid()) && !(info.permissions() & othersWrite);
}
} // namespace

bool TargetLooksValid(const QString &target)
{
    if (target.isEmpty())
        return false;
    // An existing file or folder counts before any text test, so a local path needs no
    // address-like word.
    if (exists(target))
        return true;
    // The words are matched in the upper-cased text, so "http" and "Www" both match.
    const QString upper = upperAsciiOnly(target);
    for (const char *word : {"@", "HTTP", "WWW", "//", "FTP"}) {
        if (upper.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

void TestPlugins(configfile::PluginSlots &plugins, const QString &programDir, const QString &windowsFolder,
                 const QString &supportMailAddress, const QString &homePageAddress)
{
    const QString folder = programDir + QStringLiteral("Plugins/");
    auto fillName = [](QString &field, const QString &value) {
        if (field.isEmpty())
            field = value;
    };
    auto fillSimple = [&](int i, const QString &name, const QString &target) {
        fillName(plugins[i].name, name);
        fillName(plugins[i].flag, QStringLiteral("0"));
        fillName(plugins[i].target, target);
    };

    // Slot 1: the calculator among the plugins, else the system's calculator.
    fillName(plugins[0].name, QStringLiteral("Taschenrechner"));
    fillName(plugins[0].flag, QStringLiteral("0"));
    if (plugins[0].target.isEmpty()) {
        const QString own = folder + QStringLiteral("Calculator.exe");
        // The folder name is cut to 260 characters before the calculator path is built from it.
        const QString windows = windowsFolder.left(260);
        const QString system = windows + QStringLiteral("/Calc.exe");
        // The bundled calculator wins whenever it exists. The system one is chosen only when the
        // bundled one is missing, the folder passes isPrivateFolder and Calc.exe is a file there;
        // in every other case the bundled path is stored.
        plugins[0].target = isFile(own) || !isPrivateFolder(windows) || !isFile(system) ? own : system;
    }
    fillSimple(1, QStringLiteral("E-Mail Plugin"), folder + QStringLiteral("E-Mail.exe"));
    fillSimple(2, QStringLiteral("Kesto-Timer"), folder + QStringLiteral("Kesto-Timer.exe"));
    fillSimple(3, QStringLiteral("Reminder"), folder + QStringLiteral("Reminder.exe"));

    // Slots 5 to 7 are named only at the moment their program is found.
    auto fillFound = [&](int i, const QString &name, const QString &file) {
        // Unlike fillSimple, this overwrites the name and flag, but only when the slot had no
        // target and the program file exists.
        if (plugins[i].target.isEmpty() && isFile(folder + file)) {
            plugins[i].target = folder + file;
            plugins[i].name = name;
            plugins[i].flag = QStringLiteral("0");
        }
    };
    fillFound(4, QStringLiteral("Bildschirmlupe"), QStringLiteral("Vistrel.exe"));
    // A second candidate for the same slot: it is taken only if Vistrel.exe was not found, since a
    // found target stops the check.
    fillFound(4, QStringLiteral("Bildschirmlupe"), QStringLiteral("Loupe.exe"));
    fillFound(5, QStringLiteral("Backup Plugin"), QStringLiteral("Backup.exe"));
    fillFound(6, QStringLiteral("Startmenü Cleaner"), QStringLiteral("Cleaner.exe"));

    // Slots 9 and 10 are given once; an emptied slot stays empty.
    auto fillOnce = [&](int i, const QString &name, const QString &target) {
        // A non-empty flag marks the slot as already given, so an emptied name or target is not
        // refilled while the flag stays.
        if (!plugins[i].flag.isEmpty())
            return;
        fillName(plugins[i].name, name);
        // The flag is set even when the name and target were kept, and that is what stops later
        // calls.
        plugins[i].flag = QStringLiteral("0");
        fillName(plugins[i].target, target);
    };
    fillOnce(8, QStringLiteral("eMail an QIV Support"), supportMailAddress);
    fillOnce(9, QStringLiteral("QIV - Startseite"), homePageAddress);
}

} // namespace pluginslots
