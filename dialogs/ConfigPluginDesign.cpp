// The design of the plugin page: ten slot groups, the count and the slot editor.
#include "ConfigForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

namespace {

// The object names of one slot's group box, status label, Start button and Set button. The widgets
// are created under these names, so code that looks controls up by name finds them.
struct SlotNames {
    const char *group;
    const char *label;
    const char *start;
    const char *set;
};

// Row i belongs to slot i + 1 everywhere: in slotTops, in the widget arrays, in pluginSlotAt and
// in plugins[slot - 1]. Reordering the rows moves which stored plugin a row shows.
const SlotNames slotNames[10] = {
    {"grpCalculatorPlugin", "lblCalculatorPlugin", "btnStartCalculator", "btnPathCalculator"},
    {"grpEMailPlugin", "lblEMailPlugin", "btnStartEMail", "btnPathEMail"},
    {"grpKestoPlugin", "lblKestoPlugin", "btnStartKesto", "btnPathKesto"},
    {"grpReminderPlugin", "lblReminderPlugin", "btnStartReminder", "btnPathReminder"},
    {"grpLoupePlugin", "lblLoupePlugin", "btnStartLoupe", "btnPathLoupe"},
    {"grpBackupPlugin", "lblBackupPlugin", "btnStartBackupPlugin", "btnPathBackupPlugin"},
    {"grpPlugin7", "lblPlugin7", "btnStartPlugin7", "btnPathPlugin7"},
    {"grpPlugin8", "lblPlugin8", "btnStartPlugin8", "btnPathPlugin8"},
    {"grpPlugin9", "lblPlugin9", "btnStartPlugin9", "btnPathPlugin9"},
    {"grpPlugin10", "lblPlugin10", "btnStartPlugin10", "btnPathPlugin10"},
};

// The top edges of the 41-pixel-high slot groups inside GroupPlugins. Steps between rows run from
// 40 to 42, so some neighbours overlap by one pixel. The last group ends at 426, just above the
// count label at 427.
const int slotTops[10] = {16, 57, 98, 139, 180, 222, 262, 303, 345, 385};

QFont timesFont(int pixels)
{
    QFont font(QStringLiteral("Times New Roman"));
    // The size is set in pixels, not points, so the text height stays the same whatever the
    // screen's DPI.
    font.setPixelSize(pixels);
    return font;
}

// The parent owns the new button through Qt's object tree, so the caller never deletes it.
QPushButton *pushButton(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

QLabel *plainLabel(QWidget *parent, const char *name, const QString &caption, QPoint at)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->move(at);
    fitsItsText(l);
    return l;
}

} // namespace

// Builds the plugins group with ten slot rows, the count label beneath them and a hidden editor
// panel over the middle. It fills slotGroups, slotLabels, setButtons and startButtons by row
// index. TestPlugins, pluginSlotAt and the click handlers read those arrays, so this must run
// before any of them.
void TConfigForm::buildPluginPage(QWidget *page)
{
    GroupPlugins = new QGroupBox(QStringLiteral("Plugins"), page);
    GroupPlugins->setObjectName(QStringLiteral("GroupPlugins"));
    GroupPlugins->setGeometry(4, 0, 490, 452);
    for (int i = 0; i < 10; ++i) {
        // Handlers and the "tag" property use slot numbers 1 to 10, while the arrays are indexed
        // from 0.
        const int slot = i + 1;
        QGroupBox *g = new QGroupBox(GroupPlugins);
        g->setObjectName(QLatin1String(slotNames[i].group));
        g->setGeometry(16, slotTops[i], 465, 41);
        slotGroups[i] = g;
        QLabel *status = plainLabel(g, slotNames[i].label, QStringLiteral("Not installed"), {12, 18});
        // 340 pixels wide, as high as its own font; a longer target is cut and shown in the tip.
        status->setFont(timesFont(15));
        status->adjustSize();
        status->setProperty(AutoSize, false);
        status->resize(340, status->height());
        slotLabels[i] = status;
        QPushButton *set = pushButton(g, slotNames[i].set, QStringLiteral("Set"), {359, 12, 50, 25});
        QPushButton *start = pushButton(g, slotNames[i].start, QStringLiteral("Start"), {411, 12, 51, 25});
        // Start stays disabled until TestPlugins finds a valid target for this slot.
        start->setEnabled(false);
        // Both buttons of a row carry the slot number in their "tag" property.
        for (QPushButton *b : {set, start})
            b->setProperty("tag", slot);
        setButtons[i] = set;
        startButtons[i] = start;
        // slot is captured by value, so each connection keeps its own number after the loop moves
        // on.
        connect(set, &QPushButton::clicked, this, [this, slot] { btnPathPluginClick(slot); });
        connect(start, &QPushButton::clicked, this, [this, slot] { btnStartPluginClick(slot); });
    }
    // The caption is only a placeholder; TestPlugins writes the real count.
    lblPluginStatusText = plainLabel(GroupPlugins, "lblPluginStatusText", QStringLiteral("0 / 10 Plugins installed"),
                                     {158, 427});
    lblPluginStatusText->setFont(timesFont(18));
    // plainLabel sized the label in the default font, so it is sized again after the 18-pixel font
    // is set.
    fitsItsText(lblPluginStatusText);

    // The panel sits over the slot rows and stays hidden until a Set button shows it.
    // autoFillBackground makes it opaque, so the rows beneath do not show through.
    pnlConfigPlugin = new QWidget(GroupPlugins);
    pnlConfigPlugin->setObjectName(QStringLiteral("pnlConfigPlugin"));
    pnlConfigPlugin->setGeometry(34, 105, 384, 232);
    pnlConfigPlugin->setAutoFillBackground(true);
    pnlConfigPlugin->hide();
    grpConfigPlugin = new QGroupBox(QStringLiteral("Plugin Configuration"), pnlConfigPlugin);
    grpConfigPlugin->setObjectName(QStringLiteral("grpConfigPlugin"));
    grpConfigPlugin->setGeometry(0, 0, 384, 232);
    lblPluginName = plainLabel(grpConfigPlugin, "lblPluginName", QStringLiteral("Name:"), {9, 50});
    edtPluginName = new QLineEdit(grpConfigPlugin);
    edtPluginName->setObjectName(QStringLiteral("edtPluginName"));
    // The height comes from the edit's size hint, so only the width is fixed by the design.
    edtPluginName->setGeometry(57, 48, 144, edtPluginName->sizeHint().height());
    lblConfigPath = plainLabel(grpConfigPlugin, "lblConfigPath", QStringLiteral("Path:"), {9, 98});
    edtPluginPath = new QLineEdit(grpConfigPlugin);
    edtPluginPath->setObjectName(QStringLiteral("edtPluginPath"));
    edtPluginPath->setGeometry(57, 96, 304, edtPluginPath->sizeHint().height());
    // Dropped files reach the dialog, which decides where they go.
    for (QLineEdit *edit : {edtPluginName, edtPluginPath})
        edit->setAcceptDrops(false);
    // Target first shows a help box, then a file chooser; its handler is connected below.
    btnPluginTarget = pushButton(grpConfigPlugin, "btnPluginTarget", QStringLiteral("Target"), {306, 129, 53, 25});
    btnPluginOk = pushButton(grpConfigPlugin, "btnPluginOk", QStringLiteral("OK"), {86, 191, 100, 26});
    btnPluginCancel = pushButton(grpConfigPlugin, "btnPluginCancel", QStringLiteral("Cancel"), {207, 191, 99, 26});
    connect(btnPluginTarget, &QPushButton::clicked, this, &TConfigForm::btnPluginTargetClick);
    connect(btnPluginOk, &QPushButton::clicked, this, &TConfigForm::btnPluginOkClick);
    connect(btnPluginCancel, &QPushButton::clicked, this, &TConfigForm::btnPluginCancelClick);
}

// Returns 1 to 10 when the widget is one of the slot group boxes and 0 otherwise. A child of a
// group does not match, so WMDropFiles first lifts a label to its group. A result of 0 is false,
// which lets the caller test it inside an if.
int TConfigForm::pluginSlotAt(QWidget *widget) const
{
    for (int i = 0; i < 10; ++i) {
        if (slotGroups[i] == widget)
            return i + 1;
    }
    return 0;
}

} // namespace dialogs
