// The keys of the main window, which it sees before the focused control.
#include "Form1.h"
#include "LibraryCalls.h"
#include "NoteField.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// Whether a key press brings a character of its own: Qt hands it over with the press, and
// every Ctrl or Alt letter and Esc count as bringing one even where the platform gives no text.
bool bringsCharacter(const QKeyEvent *key)
{
    const bool letter = key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    return !key->text().isEmpty() || key->key() == Qt::Key_Escape
        || (letter && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
}

} // namespace

bool TForm1::handleKey(QObject *watched, QKeyEvent *key)
{
    // A key travels from the focused control to its parents; it is handled once, where it
    // arrived first.
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != this)
        target = this;
    if (watched != target)
        return false;

    // The window's keys first, then those of a note field, then the character: KeyConsumed
    // set by either is used up by this key's own character, and only then does the next one
    // count.
    key->ignore();
    FormKeyDown(key);
    const bool windowActed = key->isAccepted();
    key->accept();
    if (m_exitRequested)
        return true; // the program is ending: nothing more of this key
    auto *field = isNoteField(watched) ? static_cast<controls::NoteField *>(watched) : nullptr;
    const bool fieldActed = field && Memo1KeyDown(field, key);
    if (bringsCharacter(key) && FormKeyPress())
        return true;
    if (windowActed || fieldActed)
        return true;

    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == EditFind && isReturn) {
        // Return in the search box searches, and the box never receives it.
        if (!EditFind->text().isEmpty())
            ButtonFindClick();
        return true;
    }
    return field && !key->text().isEmpty() && Rich1KeyPress(field, key);
}

bool TForm1::FormKeyPress()
{
    const bool consumed = st.KeyConsumed;
    st.KeyConsumed = false;
    return consumed;
}

void TForm1::FormKeyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    const bool exactlyAltOrCtrl = mods == Qt::AltModifier || mods == Qt::ControlModifier;
    event->ignore();
    auto handled = [event] { event->accept(); };
    switch (event->key()) {
    case Qt::Key_F1:
        handled();
        librarycalls::StartHelp(st.BrowserMode, winId());
        break;
    case Qt::Key_F2:
        handled();
        ImageConfigUpClick();
        break;
    case Qt::Key_F3:
        handled();
        if (!EditFind->text().isEmpty())
            ButtonFindClick();
        break;
    case Qt::Key_F4:
        handled();
        MenueFindClick();
        break;
    case Qt::Key_F6:
        handled();
        LaunchConfigs(QStringLiteral("Skins"));
        break;
    case Qt::Key_F9:
        handled();
        LaunchConfigs(QStringLiteral("Backup"));
        break;
    case Qt::Key_F5:
        handled();
        ButtonPreviewClick();
        break;
    case Qt::Key_F12:
        handled();
        ImageMinClick();
        break;
    case Qt::Key_Escape:
        handled();
        st.KeyConsumed = true;
        Exit1Click();
        break;
    case Qt::Key_S:
        if (ctrl) {
            handled();
            Save(this);
            st.KeyConsumed = true;
        }
        if (alt) {
            handled();
            Save(this);
        }
        break;
    case Qt::Key_T:
        if (ctrl) {
            handled();
            MenueStayOnTopClick();
            st.KeyConsumed = true;
        }
        if (alt) {
            handled();
            MenueStayOnTopClick();
        }
        break;
    case Qt::Key_F:
        if (alt) {
            handled();
            MenueFindClick();
        }
        if (ctrl) {
            handled();
            MenueFindClick();
            st.KeyConsumed = true;
        }
        break;
    case Qt::Key_L:
        if (exactlyAltOrCtrl) {
            handled();
            st.KeyConsumed = true;
            ViewErrorButtonClick();
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (exactlyAltOrCtrl) {
            handled();
            walkSites(event->key() == Qt::Key_Down ? 1 : -1);
        }
        break;
    case Qt::Key_Left:
        if (mods == Qt::AltModifier) {
            handled();
            if (ScrollBar1->value() > 0) {
                ScrollBar1->setValue(ScrollBar1->value() - 1);
                TabSet1->setTabIndex(ScrollBar1->value());
                TabSet1Click();
            }
        }
        break;
    case Qt::Key_Right:
        if (mods == Qt::AltModifier) {
            handled();
            if (ScrollBar1->value() < 6) {
                ScrollBar1->setValue(ScrollBar1->value() + 1);
                TabSet1->setTabIndex(ScrollBar1->value());
                TabSet1Click();
            }
        }
        break;
    default:
        break;
    }
}

void TForm1::walkSites(int step)
{
    selectButton(st.CurrentSite.toInt(), false);
    // A site that could not be written stays open.
    if (!Save(this)) {
        selectButton(st.CurrentSite.toInt(), true);
        return;
    }
    int site = st.CurrentSite.toInt();
    for (int i = 0; i < 21; ++i) {
        site += step;
        if (site < 1)
            site = 20;
        if (site > 20)
            site = 1;
        if (Site(site)->isVisibleTo(this))
            break;
    }
    st.CurrentSite = QString::number(site);
    SiteClick(Site(site));
    st.SelectedSiteKnown = false;
}
