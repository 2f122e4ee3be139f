/*
 * Builds a fixed-size about dialog whose labels and clickable address fields sit at set positions
 * on one framed panel, fills it with the version text, the browser mode and German or English
 * texts, and runs it modally. The constructor lays everything out with the designed English texts.
 * fill must follow it, since it sets the version, swaps in the German texts and wraps the three
 * long labels for either language. One event filter, installed on the panel, the logo and each
 * link, handles hover and clicks: pointer moves recolour the links, and left-button releases open
 * the home page or a mail address through startWebAddress with the stored browser mode.
 */
#include "ShowAbout.h"

#include "BoundaryText.h"
#include "DialogFrame.h"
#include "Makers.h"
#include "StartWebAdress.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace dialogs {

namespace {

// Link text colours: blue at rest, red while the pointer moves over that link.
const QColor LinkBlue(0, 0, 255);
const QColor LinkRed(255, 0, 0);
// Pixel width that fill wraps the three long labels to.
const int WrapWidth = 220;
const int LinkFontPixels = DesignFontPixels + 2;

struct AboutTexts {
    QString productName;
    QString comments;
    QString label2;
    QString label4;
    QString copyright;
    QString layoutCredit;
    QString logoHint;
};

// Texts shown before fill runs, and kept for any language but German; the static object is built
// once, on the first call.
const AboutTexts &designedTexts()
{
    static const AboutTexts texts{
        QStringLiteral("Product Name:"),
        QStringLiteral("Comments:"),
        QStringLiteral("Copy It, If You Like It. Please Mail Us Your Comments And Bug-Reports:"),
        QStringLiteral("Look for a new Update of QIV and new Skins and Plugins at:"),
        QStringLiteral("Copyright © The QIV Programmer"),
        QStringLiteral("Layout by The QIV Designer"),
        QStringLiteral("Written by The QIV Programmer, designed by The QIV Designer"),
    };
    return texts;
}

const AboutTexts &germanTexts()
{
    static const AboutTexts texts{
        QStringLiteral("Produktname"),
        QStringLiteral("Kommentar:"),
        QStringLiteral("Kopiere es, so oft Du willst. Wenn Du Fehler entdeckst, dann eMail uns:"),
        QStringLiteral("Hier gibt es neue Updates von QIV, neue Skins und neue Plugins:"),
        QStringLiteral("Copyright © Der QIV-Programmierer"),
        QStringLiteral("Layout vom QIV-Designer"),
        QStringLiteral("Programmiert vom QIV-Programmierer, gestaltet vom QIV-Designer"),
    };
    return texts;
}

// heightForWidth gives the height the wrapped text needs at that width, so the label grows
// downward instead of keeping the single-line size that adjustSize gave it.
void wrapWithin(QLabel *label, int width)
{
    label->setWordWrap(true);
    label->resize(width, label->heightForWidth(width));
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About QIV"));
    setFont(designFont());
    // The size is fixed because every child is placed at absolute coordinates, with no layout to
    // follow a resize.
    setFixedSize(396, 478);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A lowered outer and a raised inner bevel.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(10, 10, 375, 400);
    Panel1->setMouseTracking(true);
    // Mouse tracking lets the panel see moves with no button held, which Panel1MouseMove needs to
    // reset the links; the event filter routes those moves.
    Panel1->installEventFilter(this);

    const AboutTexts &texts = designedTexts();
    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(productLogo());
    Image2->move(9, 7);
    Image2->adjustSize();
    Image2->setToolTip(texts.logoHint);
    // The filter on the logo makes a left click on it open the home page, as the GoHome link does.
    Image2->installEventFilter(this);

    ProductName = addLabel("ProductName", texts.productName, 146, 20);
    addLabel("Label5", QStringLiteral("QIV"), 265, 20);
    Version = addLabel("Version", QStringLiteral("Version:"), 146, 49);
    // Empty until fill sets the version text.
    LabelVersion = addLabel("LabelVersion", QString(), 265, 49);
    Copyright = addLabel("Copyright", texts.copyright, 146, 78);
    Label6 = addLabel("Label6", texts.layoutCredit, 146, 95);
    Comments = addLabel("Comments", texts.comments, 10, 130);
    // Label1 stays empty in both languages, but fill still wraps it.
    Label1 = addLabel("Label1", QString(), 85, 130);
    Label2 = addLabel("Label2", texts.label2, 86, 159);
    MailTosk = addLink("MailTosk", QString::fromLatin1(makers::ProgrammerMailAddress), 158, 210);
    MailVib = addLink("MailVib", QString::fromLatin1(makers::DesignerMailAddress), 159, 246);
    Label4 = addLabel("Label4", texts.label4, 85, 279);
    GoHome = addLink("GoHome", QString::fromLatin1(makers::HomePageAddress), 144, 340);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(137, 425, 123, 34);
    OKButton->setDefault(true);
    // OK closes the dialog through accept; as the default button it also responds to Enter.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    OKButton->setFocus();
}

QLabel *TAboutBox::addLabel(const char *name, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, Panel1);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit *TAboutBox::addLink(const char *name, const QString &text, int x, int y)
{
    // A read-only, frameless line edit stands in for a link: its text can be selected, and the
    // filter turns a click on it into navigation.
    auto *link = new QLineEdit(text, Panel1);
    link->setObjectName(QLatin1String(name));
    link->setReadOnly(true);
    link->setFrame(false);
    link->setFocusPolicy(Qt::ClickFocus);
    link->setCursor(Qt::PointingHandCursor);
    const QFont larger = designFont(LinkFontPixels);
    link->setFont(larger);
    QPalette palette = link->palette();
    // The base colour is taken from the panel's window colour, so the field blends into the panel
    // like a label.
    palette.setColor(QPalette::Base, Panel1->palette().color(QPalette::Window));
    link->setPalette(palette);
    setLinkColour(link, LinkBlue);
    link->move(x, y);
    // Wide enough for the address, but never past the panel's edge.
    const int fitting = QFontMetrics(larger).horizontalAdvance(text) + 12;
    // Example: with a panel 375 wide and a frame width of 2, a link at x 158 is at most 215 pixels
    // wide, however long its address.
    link->resize(qMin(fitting, Panel1->width() - x - Panel1->frameWidth()), link->sizeHint().height());
    // Moves over a link must not reach the panel, which would turn the link blue again. Labels
    // and the logo need nothing: without mouse tracking their moves are dropped, not passed up.
    link->setMouseTracking(true);
    link->setAttribute(Qt::WA_NoMousePropagation);
    link->installEventFilter(this);
    return link;
}

// Must run after the constructor and before the dialog is shown; any language but German keeps the
// constructor's texts.
void TAboutBox::fill(DialogLanguage language, const QString &versionText, const QString &browserMode)
{
    LabelVersion->setText(versionText);
    LabelVersion->adjustSize();
    m_browserMode = browserMode;
    if (language == DialogLanguage::German) {
        const AboutTexts &texts = germanTexts();
        ProductName->setText(texts.productName);
        Comments->setText(texts.comments);
        Label1->setText(QString());
        Label2->setText(texts.label2);
        Label4->setText(texts.label4);
        Copyright->setText(texts.copyright);
        Label6->setText(texts.layoutCredit);
        Image2->setToolTip(texts.logoHint);
        // Only the single-line labels are resized here; the three long ones are sized by the wrap
        // loop below.
        for (QLabel *label : {ProductName, Comments, Copyright, Label6})
            label->adjustSize();
    }
    // Wrapping runs for both languages, so the English texts set in the constructor wrap too.
    for (QLabel *label : {Label1, Label2, Label4})
        wrapWithin(label, WrapWidth);
}

void TAboutBox::setLinkColour(QLineEdit *link, const QColor &colour)
{
    QPalette palette = link->palette();
    palette.setColor(QPalette::Text, colour);
    link->setPalette(palette);
}

void TAboutBox::startAddress(const QString &address)
{
    // forceShell is false, so the stored browser mode alone chooses navigation, the shell or
    // nothing.
    startWebAddress(address, false, m_browserMode, QivWindowHandle(winId()));
}

// The click opens HomePageUrl, which can differ from the HomePageAddress text that the link shows.
void TAboutBox::GoHomeClick() { startAddress(QString::fromLatin1(makers::HomePageUrl)); }

void TAboutBox::MailToskClick()
{
    // The field shows the bare address; the mailto: scheme is added only when the address is
    // opened.
    startAddress(QStringLiteral("mailto:") + QString::fromLatin1(makers::ProgrammerMailAddress));
}

void TAboutBox::MailVibClick()
{
    startAddress(QStringLiteral("mailto:") + QString::fromLatin1(makers::DesignerMailAddress));
}

// Runs for moves over the bare panel only; moves over a link never get here, because addLink stops
// them from propagating.
void TAboutBox::Panel1MouseMove()
{
    for (QLineEdit *link : {GoHome, MailTosk, MailVib})
        setLinkColour(link, LinkBlue);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // A move over the panel resets all three links, and a move over a link turns that link
        // red; the logo is no line edit, so its moves change nothing.
        if (watched == Panel1)
            Panel1MouseMove();
        else if (auto *link = qobject_cast<QLineEdit *>(watched))
            setLinkColour(link, LinkRed);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // A release counts as a click only for the left button and only inside the widget, so
        // pressing on a link and releasing outside it opens nothing.
        const bool clicked = widget && mouse->button() == Qt::LeftButton
                             && widget->rect().contains(mouse->position().toPoint());
        if (clicked && (watched == GoHome || watched == Image2))
            GoHomeClick();
        else if (clicked && watched == MailTosk)
            MailToskClick();
        else if (clicked && watched == MailVib)
            MailVibClick();
    }
    // Events are handed on to the base class's filter rather than reported as handled here.
    return QDialog::eventFilter(watched, event);
}

void showAbout(const QString &language, const QString &versionText, const QString &browserMode, bool onTop)
{
    // fill runs before exec, so the dialog appears with its final texts and sizes.
    ModalFrame<TAboutBox> frame;
    frame->fill(dialogLanguage(language), versionText, browserMode);
    frame.exec(onTop);
}

} // namespace dialogs

extern "C" void ShowAbout(const char *Language, const QivShortText *VersionText, const QivShortText *BrowserMode,
                          bool OnTop)
{
    // prepareCall receives the language before the dialog is built; Language arrives as a plain C
    // string and the other two as short texts, hence the two converters.
    dialogs::prepareCall(boundary::fromText(Language));
    dialogs::showAbout(boundary::fromText(Language), boundary::fromShort(VersionText),
                       boundary::fromShort(BrowserMode), OnTop);
}
