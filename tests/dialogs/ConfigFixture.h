#pragma once
// A temporary program folder on which the configuration dialog is called through its export,
// as QIV calls it, with the platform's boxes, shell and file dialog answered by hooks.

#include "AnsiTextFile.h"
#include "BoundaryText.h"
#include "ModalDriver.h"
#include "MessageBox.h"
#include "OpenFileDialog.h"
#include "ProgramFolder.h"
#include "Shell.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>

struct ConfigFixture {
    QTemporaryDir folder;
    platform::BoxTestHook boxes;
    platform::ShellTestHook shell;
    platform::OpenFileTestHook files;

    QString programDir() const { return folder.path() + QLatin1Char('/'); }
    QString configPath() const { return programDir() + QStringLiteral("Config.QIV"); }

    // "%P" stands for the program folder without its trailing "/".
    QStringList placed(QStringList lines) const
    {
        for (QString &line : lines)
            line.replace(QLatin1String("%P"), folder.path());
        return lines;
    }
    void writeConfig(const QStringList &lines) const
    {
        QVERIFY(platform::writeAnsiLines(configPath(), placed(lines)));
    }
    QStringList configLines() const { return platform::readAnsiLines(configPath()).lines; }

    // Calls ConfigIt; the action sees the shown dialog and closes it.
    QString configIt(const std::function<void(QWidget *)> &action, const QString &startPage = QStringLiteral("Info"),
                     const QString &language = QStringLiteral("Deutsch")) const
    {
        ModalDriver driver(action);
        const QByteArray lang = boundary::toText(language);
        const QByteArray dir = boundary::toText(programDir());
        const QivShortText version = boundary::toShort(QStringLiteral("V 1.55"));
        const QivShortText name = boundary::toShort(QStringLiteral("Einkauf"));
        const QivShortText date = boundary::toShort(QStringLiteral("Mo, 1.Dez 10:00 "));
        const QivShortText size = boundary::toShort(QStringLiteral("42"));
        const QivShortText page = boundary::toShort(startPage);
        QivShortText result{};
        ConfigIt(lang.constData(), &version, dir.constData(), &name, &date, &size, &page, &result);
        if (!driver.ran())
            qWarning("the configuration dialog was not shown");
        return boundary::fromShort(&result);
    }
};

inline QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

inline QLabel *label(QWidget *dialog, const char *name) { return dialog->findChild<QLabel *>(QLatin1String(name)); }

// The items of a radio group, in order.
inline QList<QRadioButton *> radios(QWidget *dialog, const char *group)
{
    return dialog->findChild<QGroupBox *>(QLatin1String(group))->findChildren<QRadioButton *>();
}

// A click on the item's round button, as the user makes it.
inline void clickItem(QRadioButton *item)
{
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(6, item->height() / 2));
}

inline int chosen(QWidget *dialog, const char *group)
{
    const QList<QRadioButton *> items = radios(dialog, group);
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->isChecked())
            return i;
    }
    return -1;
}

// The choices the dialog's controls hold, in one line.
inline QString controlSummary(QWidget *dialog)
{
    return QStringLiteral("zoom %1 top %2 tray %3 wrap %4 font %5 browser %6")
        .arg(chosen(dialog, "ZoomGroup"))
        .arg(int(dialog->findChild<QAbstractButton *>(QStringLiteral("StayOnTop"))->isChecked()))
        .arg(chosen(dialog, "TrayOrBar"))
        .arg(chosen(dialog, "RadioWordWrap"))
        .arg(chosen(dialog, "FontGroup"))
        .arg(chosen(dialog, "LaunchBrowserGroup"));
}
