// The configuration dialog's design: the frame, the tree and the pages Info to Layout.
#include "ConfigForm.h"

#include "RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace dialogs {

namespace {

// The order of these names is the page order: buildFrame gives tree item n and notebook page n the
// same name, and TreeView1Change and selectStartPage depend on that match.
const char *const PageNames[] = {"Info", "Skins", "Backup", "Extra", "Layout", "Plugins"};
// The index of "Layout" in PageNames. The notebook opens on this page before any tree node is
// current.
const int LayoutPage = 4;

// Gives the widget an object name so TConfigForm::control<T>(name) can find it with findChild. It
// returns the same pointer, so a widget can be created and named in one expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Only the position is fixed. The AutoSize mark makes the label take its text's size now and again
// whenever fitTexts runs after a new text or font.
QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *l = named(new QLabel(text, parent), name);
    l->move(x, y);
    fitsItsText(l);
    return l;
}

// Buttons get a fixed geometry and no AutoSize mark, so fitTexts never resizes them.
QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *b = named(new QPushButton(text, parent), name);
    b->setGeometry(place);
    return b;
}

QGroupBox *group(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *g = named(new QGroupBox(caption, parent), name);
    g->setGeometry(place);
    return g;
}

// itemIndex is the item checked at the start; it must lie within the items.
controls::RadioGroup *radioGroup(QWidget *parent, const char *name, const QString &caption, const QStringList &items,
                                 int itemIndex, const QRect &place)
{
    auto *g = named(new controls::RadioGroup(caption, items, itemIndex, parent), name);
    g->setGeometry(place);
    return g;
}

// A page's group fills the page.
const QRect PageGroup(4, 4, 488, 444);

} // namespace

// fitTexts looks for the property set here. adjustSize gives the control its text size at once.
void fitsItsText(QWidget *control)
{
    control->setProperty(AutoSize, true);
    control->adjustSize();
}

// If the text fits, the tip is the hint alone, and an empty hint clears the tip. If the text is
// cut, the tip is the text alone when there is no hint, else the hint, a newline and the text, as
// in "Path\nC:/data/...".
void showCutTextInTip(QLabel *label)
{
    const QString hint = label->property(Hint).toString();
    // The text counts as cut when its pixel advance in the label's font is wider than the content
    // rectangle.
    const bool cut = label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width();
    if (!cut)
        label->setToolTip(hint);
    else
        label->setToolTip(hint.isEmpty() ? label->text() : hint + QLatin1Char('\n') + label->text());
}

void reachGroupEdge(QLabel *label, int gap)
{
    // The label needs a parent. Its new width is the parent width less x less gap: a backup label
    // at x 150 in the 488-wide group with gap 5 gets 333. Its height does not change.
    label->resize(label->parentWidget()->width() - label->x() - gap, label->height());
    showCutTextInTip(label);
}

void TConfigForm::fitTexts()
{
    // The search covers every descendant of the form, so controls on hidden pages are resized too.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->property(AutoSize).toBool())
            w->adjustSize();
    }
}

TConfigForm::TConfigForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(QStringLiteral("QIV Configuration"));
    setFont(designFont());
    // The width 633 is the notebook's x of 136 plus its width of 497. The height 454 equals the
    // notebook's height.
    setFixedSize(633, 454);
    setAcceptDrops(true);
    // The controls must exist before connectPageActions, which connects their signals.
    buildFrame();
    // The form sees every key before the focused control.
    qApp->installEventFilter(this);
    connectPageActions();
}

TConfigForm::~TConfigForm() { qApp->removeEventFilter(this); }

void TConfigForm::buildFrame()
{
    TreeView1 = named(new QTreeWidget(this), "TreeView1");
    // The tree stands on the left above OK (y 384) and Cancel (y 418). All three are 128 wide.
    TreeView1->setGeometry(4, 4, 128, 372);
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    ConfigNotebook = named(new QStackedWidget(this), "ConfigNotebook");
    ConfigNotebook->setGeometry(136, 0, 497, 454);
    // Each name adds one tree item and one empty page widget. The builders below then fill those
    // pages by index.
    for (const char *name : PageNames) {
        TreeView1->addTopLevelItem(new QTreeWidgetItem(QStringList{QLatin1String(name)}));
        ConfigNotebook->addWidget(named(new QWidget, name));
    }
    // The page indexes passed here must follow the PageNames order.
    buildInfoPage(ConfigNotebook->widget(0));
    buildSkinsPage(ConfigNotebook->widget(1));
    buildBackupPage(ConfigNotebook->widget(2));
    buildExtraPage(ConfigNotebook->widget(3));
    buildLayoutPage(ConfigNotebook->widget(4));
    buildPluginPage(ConfigNotebook->widget(5));
    // The tree has no current item yet, so Layout shows with no node highlighted until
    // selectStartPage or a click selects one.
    ConfigNotebook->setCurrentIndex(LayoutPage);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });

    // Only F12 and Esc confirm the dialog: OK is no default button that Return would press.
    OKButton = button(this, "OKButton", QStringLiteral("OK"), {4, 384, 128, 30});
    CancelButton = button(this, "CancelButton", QStringLiteral("Cancel"), {4, 418, 128, 30});
    for (QPushButton *b : {OKButton, CancelButton})
        b->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &TConfigForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TConfigForm::CancelButtonClick);
}

void TConfigForm::buildInfoPage(QWidget *page)
{
    GroupInfo = group(page, "GroupInfo", QStringLiteral("Info"), PageGroup);
    // A captionless box inside the Info group. Captions sit at x 10 and values at x 80, in rows 26
    // pixels apart from y 16. ButtonPreviewClick reads LabelNr2 and LabelName2.
    PanelInfo = group(GroupInfo, "PanelInfo", QString(), {16, 24, 320, 128});
    LabelName = label(PanelInfo, "LabelName", QStringLiteral("Name:"), 10, 16);
    LabelName2 = label(PanelInfo, "LabelName2", QStringLiteral("..."), 80, 16);
    LabelGroesse = label(PanelInfo, "LabelGroesse", QStringLiteral("Lines:"), 10, 42);
    LabelGroesse2 = label(PanelInfo, "LabelGroesse2", QStringLiteral("..."), 80, 42);
    LabelDatum = label(PanelInfo, "LabelDatum", QStringLiteral("Date:"), 10, 68);
    LabelDatum2 = label(PanelInfo, "LabelDatum2", QStringLiteral("..."), 80, 68);
    LabelNR = label(PanelInfo, "LabelNR", QStringLiteral("Nr:"), 10, 94);
    LabelNr2 = label(PanelInfo, "LabelNr2", QStringLiteral("..."), 80, 94);
    ImageQIV = named(new QLabel(GroupInfo), "ImageQIV");
    ImageQIV->setPixmap(productLogo());
    ImageQIV->setScaledContents(true);
    // The logo is placed 102 pixels from the group's right edge: 488 − 102 gives x 386. Scaled
    // contents stretch the pixmap to 100 × 89. AboutQIVClick greys this pixmap and restores it
    // afterwards.
    ImageQIV->setGeometry(GroupInfo->width() - 102, 6, 100, 89);
    ImageQIV->setToolTip(QStringLiteral("QIV - Quick Information Viewer"));
    ButtonPreview = button(GroupInfo, "ButtonPreview", QStringLiteral("Print"), {16, 176, 110, 30});
    AboutButton = button(GroupInfo, "AboutButton", QStringLiteral("About QIV"), {136, 176, 110, 30});
    ButtonManual = button(GroupInfo, "ButtonManual", QStringLiteral("Manual"), {256, 176, 110, 30});
}

void TConfigForm::buildSkinsPage(QWidget *page)
{
    GroupSkin = group(page, "GroupSkin", QString(), PageGroup);
    lblSchwarz = named(new QLabel(GroupSkin), "lblSchwarz");
    // Without the auto-filled background, the black Window colour would not be painted.
    lblSchwarz->setAutoFillBackground(true);
    QPalette black = lblSchwarz->palette();
    black.setColor(QPalette::Window, Qt::black);
    lblSchwarz->setPalette(black);
    // A black strip to the right of PanelSkins, which spans x 0 to 330. MakeSkin sets it back to
    // 120 × 450 on each preview.
    lblSchwarz->setGeometry(330, 0, 120, 450);
    PanelSkins = named(new QWidget(GroupSkin), "PanelSkins");
    PanelSkins->setGeometry(0, 36, 330, 400);
    ImageTop = named(new QLabel(GroupSkin), "ImageTop");
    ImageRight = named(new QLabel(GroupSkin), "ImageRight");
    ImageLogo = named(new QLabel(GroupSkin), "ImageLogo");
    ImageTopRight = named(new QLabel(GroupSkin), "ImageTopRight");
    // ImageLogo is not scaled: MakeSkin sizes it to its picture, up to 200 × 200. The other three
    // keep their widths and take their pictures' heights.
    for (QLabel *image : {ImageTop, ImageRight, ImageTopRight})
        image->setScaledContents(true);
    // SelectSkinClick replaces this text with "Skin: " and the chosen folder's last name, then
    // sizes the label again.
    LabelSkin = label(PanelSkins, "LabelSkin", QStringLiteral("Skin: ..."), 16, 330);
    SelectSkin = button(PanelSkins, "SelectSkin", QStringLiteral("Select Skin"), {16, 356, 120, 30});
}

void TConfigForm::buildBackupPage(QWidget *page)
{
    GroupBackup = group(page, "GroupBackup", QStringLiteral("Backup"), PageGroup);
    SetBackupPath = button(GroupBackup, "SetBackupPath", QStringLiteral("Backup Path"), {16, 32, 120, 30});
    lblSetBackup = label(GroupBackup, "lblSetBackup", QStringLiteral("..."), 150, 40);
    ButtonBackup = button(GroupBackup, "ButtonBackup", QStringLiteral("Backup"), {16, 82, 120, 30});
    lblBackup = label(GroupBackup, "lblBackup", QStringLiteral("..."), 150, 90);
    ButtonRecover = button(GroupBackup, "ButtonRecover", QStringLiteral("Recover"), {16, 132, 120, 30});
    lblBackupPath = label(GroupBackup, "lblBackupPath", QStringLiteral("..."), 150, 140);
    // These three reach to the group's edge, whatever they hold.
    for (QLabel *l : {lblSetBackup, lblBackup, lblBackupPath})
        l->setProperty(AutoSize, false);
    // Each label is widened to GroupBackup's edge less 5: 488 − 150 − 5 = 333. This is the same
    // gap that showBackupLabels uses.
    fitBackupLabels();
}

void TConfigForm::fitBackupLabels()
{
    // These labels have no AutoSize mark, so fitTexts skips them; this call widens them instead.
    for (QLabel *l : {lblSetBackup, lblBackup, lblBackupPath})
        reachGroupEdge(l, 5);
}

void TConfigForm::buildExtraPage(QWidget *page)
{
    GroupExtra = group(page, "GroupExtra", QStringLiteral("Extra"), PageGroup);
    // browserModeText sends the checked index, "0" or "1", to the about and manual calls.
    LaunchBrowserGroup = radioGroup(GroupExtra, "LaunchBrowserGroup", QStringLiteral("Launch Browser"),
                                    {QStringLiteral("Internet Explorer"),
                                     QStringLiteral("Default Browser (Netscape, Opera or IE)")},
                                    0, {16, 24, 440, 76});
    PanelExtra = group(GroupExtra, "PanelExtra", QStringLiteral("Extra"), {16, 116, 440, 60});
    // The ampersand makes Alt+T the shortcut. The checked state goes to every export call as its
    // stay-on-top argument.
    StayOnTop = named(new QCheckBox(QStringLiteral("Stay on &Top"), PanelExtra), "StayOnTop");
    StayOnTop->move(12, 26);
    fitsItsText(StayOnTop);
    connect(StayOnTop, &QCheckBox::toggled, this, [this] { StayOnTopClick(); });
    // Starts with item 1, System Tray, checked.
    TrayOrBar = radioGroup(GroupExtra, "TrayOrBar", QStringLiteral("Show QIV in"),
                           {QStringLiteral("Taskbar"), QStringLiteral("System Tray")}, 1, {16, 192, 440, 76});
}

void TConfigForm::buildLayoutPage(QWidget *page)
{
    GroupLayout = group(page, "GroupLayout", QStringLiteral("Layout"), PageGroup);
    FontGroup = radioGroup(GroupLayout, "FontGroup", QStringLiteral("Font in Fields"),
                           {QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("Tahoma")}, 0,
                           {16, 24, 210, 100});
    RadioWordWrap = radioGroup(GroupLayout, "RadioWordWrap", QStringLiteral("Word wrap"),
                               {QStringLiteral("No"), QStringLiteral("Yes")}, 1, {16, 140, 210, 76});
    QStringList zoomItems;
    // Seven items, "Zoom 50%" to "Zoom 110%". zoomsteps::DesignStep, the item checked at the
    // start, must index one of them (0 to 6).
    for (const char *step : {"50", "60", "75", "80", "90", "100", "110"})
        zoomItems << QStringLiteral("Zoom %1%").arg(QLatin1String(step));
    ZoomGroup = radioGroup(GroupLayout, "ZoomGroup", QStringLiteral("Zoom"), zoomItems, zoomsteps::DesignStep,
                           {246, 24, 210, 200});
    connect(FontGroup, &controls::RadioGroup::clicked, this, &TConfigForm::FontGroupClick);
    // A zoom click only marks the result for a restart. Nothing on the form is rescaled.
    connect(ZoomGroup, &controls::RadioGroup::clicked, this, &TConfigForm::MarkRestart);
}

void TConfigForm::TreeView1Change()
{
    // With no current item, indexOfTopLevelItem gives −1. The range check then leaves the shown
    // page unchanged.
    const int node = TreeView1->indexOfTopLevelItem(TreeView1->currentItem());
    if (node >= 0 && node < ConfigNotebook->count())
        ConfigNotebook->setCurrentIndex(node);
}

void TConfigForm::selectStartPage(const QString &startPage)
{
    // Another name selects no node; the notebook keeps its design page.
    for (int node = 0; node < TreeView1->topLevelItemCount(); ++node) {
        // The match is exact and case-sensitive, and the first match wins. setCurrentItem emits
        // currentItemChanged, so TreeView1Change switches the notebook to that page.
        if (TreeView1->topLevelItem(node)->text(0) == startPage) {
            TreeView1->setCurrentItem(TreeView1->topLevelItem(node));
            return;
        }
    }
}

} // namespace dialogs
