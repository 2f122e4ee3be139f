// The keys of the main window, which it sees before the focused control.
#include "Form1.h"

#include <QKeyEvent>

void TForm1::FormKeyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    event->ignore();
    switch (event->key()) {
    case Qt::Key_Escape:
        st.KeyConsumed = true;
        event->accept();
        Exit1Click();
        break;
    case Qt::Key_F12:
        event->accept();
        ImageMinClick();
        break;
    case Qt::Key_S:
        if (ctrl || alt) {
            event->accept();
            if (ctrl) {
                Save(this);
                st.KeyConsumed = true;
            }
            if (alt)
                Save(this);
        }
        break;
    case Qt::Key_L:
        if (mods == Qt::AltModifier || mods == Qt::ControlModifier) {
            event->accept();
            st.KeyConsumed = true;
            ViewErrorButtonClick();
        }
        break;
    default:
        break;
    }
}
