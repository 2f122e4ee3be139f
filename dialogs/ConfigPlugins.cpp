// The plugin page: the ten slots, starting a slot's target, the slot editor and dropped files.
#include "ConfigForm.h"

#include "MessageBox.h"
#include "OpenFileDialog.h"
#include "PluginSlots.h"
#include "Shell.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace dialogs {

namespace {

// Usable slots turn this green; every other slot is red.
const QColor UsableGreen(0, 128, 0);

void setLabelColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText role, so only the text colour changes.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// German returns the German text; any other language gets the English one.
QString targetHelpText(bool german)
{
    if (german)
        return QStringLiteral("Um ein Ziel für das Plugin auszuwählen, ziehe einfach per Drag und Drop eine Datei in "
                              "dieses Feld oder gib den Zielpfad selber in die Pfad-Box ein. Zulässig sind Dateien, "
                              "Ordner, Netzlaufwerke, E-Mail-Adressen und Webseiten! Nach OK öffnet sich eine "
                              "Dateiauswahl, in der Du eine Datei als Ziel auswählen kannst.");
    return QStringLiteral("To choose the target for this Plugin, drag and drop a File in this field or enter the "
                          "targetpath in the path-box manually. Permitted are all files, folders, net-folders, "
                          "e-mail adressen and webpages! After OK a file chooser opens, in which you can choose a "
                          "file as the target.");
}

} // namespace

// Brings the page in line with unit.values.plugins: group titles, status texts, colours, tooltips,
// Start buttons and the count. Every label is reset to red first, so a slot whose target stopped
// being valid turns red again. The Start button of such a slot is not disabled here. It is called
// after each change to the slots.
void TConfigForm::TestPlugins()
{
    ConfigUnit &unit = configUnit();
    const configrules::PluginSlots &pluginSlots = unit.values.plugins;
    for (int i = 0; i < 10; ++i)
        slotGroups[i]->setTitle(pluginSlots[i].name);
    for (QLabel *label : slotLabels)
        setLabelColour(label, Qt::red);
    // For example, three valid targets give the count text "3 / 10 Plugins installed" in English.
    int usable = 0;
    for (int i = 0; i < 10; ++i) {
        const QString &target = pluginSlots[i].target;
        // This one check sets the wording, the colour, the Start button and the count, so all four
        // agree.
        const bool valid = pluginslots::TargetLooksValid(target);
        slotLabels[i]->setText(
            configrules::pluginStatus(i + 1, target, valid, unit.InstalledText, unit.NotInstalledText));
        // The label keeps its width: a long target is read whole in its tip.
        slotLabels[i]->setToolTip(target);
        if (valid) {
            setLabelColour(slotLabels[i], UsableGreen);
            // A Start button once enabled stays so until the dialog closes.
            startButtons[i]->setEnabled(true);
            ++usable;
        }
    }
    lblPluginStatusText->setText(
        configrules::pluginCount(usable, dialogLanguage(unit.Language) == DialogLanguage::German));
    fitsItsText(lblPluginStatusText);
}

void TConfigForm::btnStartPluginClick(int slot)
{
    // Reads the stored target, not the editor's field, so unsaved edits are not started. A target
    // containing '@' goes out with a Mailto: prefix.
    const QString target = configUnit().values.plugins[slot - 1].target;
    // The desktop gets the target as one argument, never through a command line.
    platform::shellOpen(configrules::startTarget(target));
}

// Shows the editor for slot 1 to 10 and raises it above the slot groups. The slot is remembered in
// CurrentPluginSlot for OK, and the fields are loaded from the settings. Edits stay in the fields
// until OK stores them.
void TConfigForm::btnPathPluginClick(int slot)
{
    ConfigUnit &unit = configUnit();
    pnlConfigPlugin->show();
    pnlConfigPlugin->raise();
    unit.CurrentPluginSlot = slot;
    edtPluginName->setText(unit.values.plugins[slot - 1].name);
    edtPluginPath->setText(unit.values.plugins[slot - 1].target);
}

void TConfigForm::btnPluginOkClick()
{
    ConfigUnit &unit = configUnit();
    pnlConfigPlugin->hide();
    const int slot = unit.CurrentPluginSlot;
    // Only a slot from 1 to 10 is written. Any other value just hides the panel and refreshes the
    // page. The name is cut to 255 characters; the target is not cut.
    if (slot >= 1 && slot <= 10) {
        unit.values.plugins[slot - 1].name = edtPluginName->text().left(255);
        unit.values.plugins[slot - 1].target = edtPluginPath->text();
    }
    TestPlugins();
}

// Cancel only hides the panel. The next Set reloads the fields from the settings.
void TConfigForm::btnPluginCancelClick() { pnlConfigPlugin->hide(); }

// Shows the help box, then a chooser that starts in the program folder and matches every file. An
// empty result leaves the fields alone. A chosen file fills both fields; for example,
// "C:/Tools/calc.exe" names the slot "calc". Nothing is stored until OK.
void TConfigForm::btnPluginTargetClick()
{
    const bool german = dialogLanguage(configUnit().Language) == DialogLanguage::German;
    platform::informationBox(targetHelpText(german), this);
    // Where dragging is awkward, the target can be picked from the files as well; the box above
    // says so.
    platform::OpenFileRequest request;
    request.startFolder = configUnit().ProgramDir;
    request.filterDescription = german ? QStringLiteral("Alle Dateien (*.*)") : QStringLiteral("All files (*.*)");
    request.patterns = {QStringLiteral("*")};
    request.title = german ? QStringLiteral("Öffnen") : QStringLiteral("Open");
    request.language = platform::languageLocale(german);
    const QString chosen = platform::chooseFileToOpen(request, this);
    if (chosen.isEmpty())
        return;
    edtPluginName->setText(configrules::droppedName(chosen));
    edtPluginPath->setText(chosen);
}

// Uses only the first dropped path. pos is in the dialog's coordinates, and childAt returns the
// deepest widget under it. A drop on a slot group stores the path at once, with no OK needed. A
// drop on the editor box, its Target button or its path edit only fills the two fields. Any other
// spot, including the name edit, changes nothing. The page is refreshed even for an empty list.
void TConfigForm::WMDropFiles(const QStringList &files, QPoint pos)
{
    if (!files.isEmpty()) {
        const QString path = files.first();
        const QString name = configrules::droppedName(path);
        QWidget *under = childAt(pos);
        // A label is part of the box it lies in; buttons and edits are windows of their own.
        if (qobject_cast<QLabel *>(under))
            under = under->parentWidget();
        if (const int slot = pluginSlotAt(under)) {
            configUnit().values.plugins[slot - 1].name = name.left(255);
            configUnit().values.plugins[slot - 1].target = path;
        } else if (under == grpConfigPlugin || under == btnPluginTarget || under == edtPluginPath) {
            edtPluginName->setText(name);
            edtPluginPath->setText(path);
        }
    }
    TestPlugins();
}

// Any drag carrying URLs is accepted here; web addresses are filtered out at the drop.
void TConfigForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TConfigForm::dropEvent(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls()) {
        // toLocalFile gives paths with '/' separators, which droppedName splits on.
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    // position() is relative to this dialog, the widget that received the drop, which matches what
    // childAt expects.
    WMDropFiles(files, event->position().toPoint());
    event->acceptProposedAction();
}

} // namespace dialogs
