// The name prompt, called through the library's export as QIV calls it, and its form.
#include "BoundaryText.h"
#include "GetInput.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using dialogs::TInputForm;

namespace {

// Calls the export the way QIV does: the language as plain text, the old name and font as short
// texts, and OnTop off. The ModalDriver runs drive while the dialog is shown.
QivShortText callGetInput(const QString &language, const QivShortText &oldName, const QString &font,
                          const std::function<void(QWidget *)> &drive)
{
    const QByteArray lang = boundary::toText(language);
    const QivShortText fontName = boundary::toShort(font);
    QivShortText result;
    // The result is prefilled with 0x55 bytes, so a length byte the export never wrote reads 85
    // instead of looking like an empty text.
    std::memset(&result, 0x55, sizeof result);
    ModalDriver driver(drive);
    GetInput(lang.constData(), &oldName, &fontName, false, &result);
    // A missing dialog only produces a warning. The comparisons in the calling test then decide
    // whether the test fails.
    if (!driver.ran())
        qWarning("GetInput showed no dialog");
    return result;
}

// An overload for names given as QString, with the font fixed to Arial. The short result is turned
// back into a QString for comparison.
QString callGetInput(const QString &language, const QString &oldName, const std::function<void(QWidget *)> &drive)
{
    const QivShortText result = callGetInput(language, boundary::toShort(oldName), QStringLiteral("Arial"), drive);
    return boundary::fromShort(&result);
}

// Types any character of the code page, umlauts included.
void typeText(QWidget *widget, const QString &text)
{
    // Each character is sent as key text with Key_unknown. Characters that have no key code of
    // their own, such as ä or €, still reach the edit.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Controls are found by object name, so renaming InputEdit, Button1 or PromptLabel in the form
// breaks these tests.
QLineEdit *edit(QWidget *dialog) { return dialog->findChild<QLineEdit *>(QStringLiteral("InputEdit")); }

void pressOk(QWidget *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
}

// Appends chunk until the text reaches at least 255 characters, then cuts it to exactly 255. For
// example, a 10-character chunk is added 26 times to give 260 characters, which are cut to 255.
QString repeatedTo255(const QString &chunk)
{
    QString text;
    while (text.size() < 255)
        text += chunk;
    return text.left(255);
}

} // namespace

class GetInputTest : public QObject {
    Q_OBJECT
private slots:
    void promptFollowsLanguage_data();
    void promptFollowsLanguage();
    void typingReplacesOldName();
    void fullShortTextComesBackWhole_data();
    void fullShortTextComesBackWhole();
    void typingStopsAt255Characters();
    void everyWayOfClosingReturnsTheEdit_data();
    void everyWayOfClosingReturnsTheEdit();
    void formDesign();
    void longNamePromptIsWhole_data();
    void longNamePromptIsWhole();
    void fieldFontChangesOnlyTheFace();
};

// Only the exact spellings "Deutsch" and "English" build "<name> - Umbenennen zu:" or "<name> -
// Rename to:". An empty name, or exactly " - ", gives the plain request instead. "-" without
// blanks and "A - B" count as names. Any other language spelling, including lower case, upper case
// or empty, shows the old name itself as the prompt.
void GetInputTest::promptFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("German") << "Deutsch" << "Notes" << "Notes - Umbenennen zu:";
    QTest::newRow("German, empty") << "Deutsch" << "" << "Name eingeben:";
    QTest::newRow("German, dash") << "Deutsch" << " - " << "Name eingeben:";
    QTest::newRow("German, dash inside") << "Deutsch" << "A - B" << "A - B - Umbenennen zu:";
    QTest::newRow("German, dash without blanks") << "Deutsch" << "-" << "- - Umbenennen zu:";
    QTest::newRow("English") << "English" << "Notes" << "Notes - Rename to:";
    QTest::newRow("English, empty") << "English" << "" << "Enter name:";
    QTest::newRow("English, dash") << "English" << " - " << "Enter name:";
    QTest::newRow("lower-case deutsch") << "deutsch" << "Notes" << "Notes";
    QTest::newRow("lower-case deutsch, empty") << "deutsch" << "" << "";
    QTest::newRow("upper-case ENGLISH") << "ENGLISH" << "Notes" << "Notes";
    QTest::newRow("no language") << "" << "Notes" << "Notes";
    QTest::newRow("other language") << "Français" << " - " << " - ";
}

// Besides the prompt, each row checks that the edit starts with the old name and that pressing OK
// without typing returns it unchanged.
void GetInputTest::promptFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, oldName);
    QFETCH(QString, prompt);

    QString shownPrompt, shownEdit;
    const QString result = callGetInput(language, oldName, [&](QWidget *dialog) {
        shownPrompt = dialog->findChild<QLabel *>(QStringLiteral("PromptLabel"))->text();
        shownEdit = edit(dialog)->text();
        pressOk(dialog);
    });
    QCOMPARE(shownPrompt, prompt);
    QCOMPARE(shownEdit, oldName);
    QCOMPARE(result, oldName);
}

void GetInputTest::typingReplacesOldName()
{
    // The old name starts fully selected in the focused edit, so typing replaces it. Return
    // triggers the default OK button.
    const QString result = callGetInput(QStringLiteral("Deutsch"), QStringLiteral("Notes"), [](QWidget *dialog) {
        typeText(edit(dialog), QStringLiteral("Größe"));
        QTest::keyClick(edit(dialog), Qt::Key_Return);
    });
    QCOMPARE(result, QStringLiteral("Größe"));
}

void GetInputTest::fullShortTextComesBackWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << repeatedTo255(QStringLiteral("abcdefghij"));
    // The umlaut row checks that characters outside ASCII survive both directions of the code-page
    // conversion.
    QTest::newRow("umlauts") << repeatedTo255(QStringLiteral("ÄÖÜäöüß€é "));
}

void GetInputTest::fullShortTextComesBackWhole()
{
    QFETCH(QString, name);
    const QivShortText oldName = boundary::toShort(name);
    // Guards the premise: if toShort cut the name, the byte comparison below would not cover the
    // full 255 characters.
    QCOMPARE(int(oldName.length), 255);

    const QivShortText result = callGetInput(QStringLiteral("Deutsch"), oldName, QStringLiteral("Tahoma"),
                                             [](QWidget *dialog) { pressOk(dialog); });
    QCOMPARE(int(result.length), 255);
    // Comparing raw bytes rather than decoded strings exposes any change in the encoding written
    // back.
    QCOMPARE(QByteArray(result.text, 255), QByteArray(oldName.text, 255));
}

void GetInputTest::typingStopsAt255Characters()
{
    // typed has 259 characters. The edit's maximum length of 255 drops the trailing "tail", so
    // only the first 255 characters come back.
    const QString typed = repeatedTo255(QStringLiteral("xyzäö")) + QStringLiteral("tail");
    const QString result = callGetInput(QStringLiteral("English"), QString(), [&](QWidget *dialog) {
        typeText(edit(dialog), typed);
        pressOk(dialog);
    });
    QCOMPARE(result, typed.left(255));
}

void GetInputTest::everyWayOfClosingReturnsTheEdit_data()
{
    QTest::addColumn<int>("way");
    // The enum values 0 to 3 match the case labels in the test slot below.
    enum { Escape, CloseWindow, Reject, Enter };
    QTest::newRow("Escape") << int(Escape);
    QTest::newRow("window closed") << int(CloseWindow);
    QTest::newRow("rejected") << int(Reject);
    QTest::newRow("Enter") << int(Enter);
}

// However the dialog is closed (Escape, closing the window, reject() or Enter), the typed "Neu" is
// returned and never the old "Alt". Escape and reject do not restore the old name.
void GetInputTest::everyWayOfClosingReturnsTheEdit()
{
    QFETCH(int, way);
    const QString result = callGetInput(QStringLiteral("Deutsch"), QStringLiteral("Alt"), [way](QWidget *dialog) {
        // The old name is selected when the dialog opens, so these three characters replace it
        // rather than being appended.
        QTest::keyClicks(edit(dialog), QStringLiteral("Neu"));
        switch (way) {
        case 0:
            QTest::keyClick(edit(dialog), Qt::Key_Escape);
            break;
        case 1:
            dialog->close();
            break;
        case 2:
            static_cast<QDialog *>(dialog)->reject();
            break;
        case 3:
            QTest::keyClick(edit(dialog), Qt::Key_Enter);
            break;
        }
    });
    QCOMPARE(result, QStringLiteral("Neu"));
}

void GetInputTest::formDesign()
{
    // Fills the form directly with a short German name, without the export, to check the designed
    // layout: a fixed 322 by 146 size, a single-blank title, and no close or minimise/maximise
    // buttons.
    TInputForm form;
    form.fill(dialogs::DialogLanguage::German, QStringLiteral("Notes"), QStringLiteral("Arial"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral(" "));
    QCOMPARE(form.size(), QSize(322, 146));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMinMaxButtonsHint));

    auto *label = form.findChild<QLabel *>(QStringLiteral("PromptLabel"));
    auto *input = form.findChild<QLineEdit *>(QStringLiteral("InputEdit"));
    auto *button = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    QVERIFY(label && input && button);
    QCOMPARE(label->pos(), QPoint(49, 10));
    QVERIFY(label->font().bold());
    QCOMPARE(input->pos(), QPoint(45, 30));
    QCOMPARE(input->width(), 236);
    QCOMPARE(input->maxLength(), 255);
    QCOMPARE(button->text(), QStringLiteral("&OK"));
    QCOMPARE(button->geometry(), QRect(115, 89, 90, 30));
    QVERIFY(button->isDefault());
    // The OK button takes no Tab focus, so tabbing never moves the focus away to it.
    QVERIFY(!(button->focusPolicy() & Qt::TabFocus));

    // Shown with the whole old name selected in the focused edit.
    QCOMPARE(form.focusWidget(), input);
    QCOMPARE(input->selectedText(), QStringLiteral("Notes"));
}

// A long name widens the box as far as the screen allows, so that the words after it are seen;
// a name too long even for that is shortened in the prompt only.
void GetInputTest::longNamePromptIsWhole_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("34 characters, Tahoma") << "Tahoma" << "Geburtstage und Jahrestage Familie" << false;
    QTest::newRow("34 characters, Times New Roman") << "Times New Roman" << "Geburtstage und Jahrestage Familie" << false;
    QTest::newRow("255 characters") << "Tahoma" << repeatedTo255(QStringLiteral("Jahrestage ")) << true;
}

void GetInputTest::longNamePromptIsWhole()
{
    QFETCH(QString, font);
    QFETCH(QString, oldName);
    QFETCH(bool, shortened);
    // Fixes the screen at 1024 by 768 so the widening has a known upper limit. The empty size at
    // the end resets this.
    platform::setScreenSizeForTest(QSize(1024, 768));
    TInputForm form;
    form.fill(dialogs::DialogLanguage::German, oldName, font);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *label = form.findChild<QLabel *>(QStringLiteral("PromptLabel"));
    auto *input = form.findChild<QLineEdit *>(QStringLiteral("InputEdit"));
    auto *button = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    // The full prompt the label would show unshortened. In the 255-character row the label text
    // differs from it but keeps the " - Umbenennen zu:" ending, and the full prompt goes to the
    // tooltip.
    const QString prompt = oldName + QStringLiteral(" - Umbenennen zu:");
    QVERIFY(label->text().endsWith(QStringLiteral(" - Umbenennen zu:")));
    QCOMPARE(label->text() == prompt, !shortened);
    QCOMPARE(label->toolTip().isEmpty(), !shortened);
    if (shortened)
        QCOMPARE(label->toolTip(), prompt);
    // The prompt ends where the edit does, within the box and the screen.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= input->x() + input->width() - label->x());
    // The margin right of the edit stays 41 pixels however far the form widens. At the design
    // width of 322, the edit at x 45 with width 236 ends at 281, which leaves 41.
    QCOMPARE(form.width() - input->x() - input->width(), 41);
    QVERIFY(form.width() > 322);
    QVERIFY(form.width() <= 1024);
    // The button's centre moves right by half the extra width. At width 322 it sits at 160 (x 115
    // plus half of 90), and a form 100 pixels wider puts it at 210.
    QCOMPARE(button->x() + button->width() / 2, (form.width() - 322) / 2 + 160);
    QCOMPARE(input->text(), oldName);
    platform::setScreenSizeForTest(QSize());
}

// The font argument changes only the face. All three controls keep the designed pixel and point
// size, the label stays bold, and the edit stays normal weight.
void GetInputTest::fieldFontChangesOnlyTheFace()
{
    TInputForm form;
    const QFont designed = form.findChild<QLineEdit *>(QStringLiteral("InputEdit"))->font();
    form.fill(dialogs::DialogLanguage::German, QStringLiteral("Notes"), QStringLiteral("Times New Roman"));
    for (const char *name : {"PromptLabel", "InputEdit", "Button1"}) {
        auto *control = form.findChild<QWidget *>(QLatin1String(name));
        QCOMPARE(control->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(control->font().pixelSize(), designed.pixelSize());
        QCOMPARE(control->font().pointSizeF(), designed.pointSizeF());
    }
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("PromptLabel"))->font().bold());
    QVERIFY(!form.findChild<QLineEdit *>(QStringLiteral("InputEdit"))->font().bold());
}

QTEST_MAIN(GetInputTest)
#include "GetInputTest.moc"
