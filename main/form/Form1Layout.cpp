// The two layout designs of a site, word wrap and the field font.
#include "Form1.h"
#include "MessageBox.h"
#include "NoteField.h"
#include "UxColorButton.h"
#include "WindowConfig.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each helper changes one dimension and keeps the widget's other coordinate and size.
void setHeight(QWidget *w, int height) { w->resize(w->width(), height); }
void setWidth(QWidget *w, int width) { w->resize(width, w->height()); }
void setTop(QWidget *w, int top) { w->move(w->x(), top); }

} // namespace

// The tag on MenueDesign drives this method. 99 means a change was declined, so the next call only
// resets the tag and ends. 80 applies the layout without asking and without clearing. 77 means the
// user confirmed, so the fields are cleared before the layout is applied. Starting from tag 0: the
// site is marked modified and the user is asked; Yes leads to 77, ClearAll and the layout; No
// leads to 99, the check marks are flipped back, and the method returns.
void TForm1::MakeDesign(QObject *sender)
{
    const auto tag = [this] { return MenueDesign->property("tag").toInt(); };
    const auto setTag = [this](int value) { MenueDesign->setProperty("tag", value); };
    if (tag() == 99) {
        setTag(0);
        Log(QStringLiteral("- - - DesignSelect END"));
        return;
    }
    if (tag() != 80) {
        markModified();
        const QString question = st.ConfirmTexts[3] + openSiteName() + QStringLiteral("?");
        if (platform::confirmYesNo(question, this)) {
            setTag(77);
        } else {
            setTag(99);
            setDesignChecked(!MenueDesignStandard->isChecked());
        }
    }
    if (tag() == 77)
        ClearAll(sender);
    // Only tags 77 and 80 get as far as the geometry code below.
    if (tag() != 77 && tag() != 80) {
        Log(QStringLiteral("- - - DesignSelect END"));
        return;
    }
    // The tag is reset before the layout, so the next design command asks again.
    setTag(0);

    // The geometry is copied from other fields, so the order of the steps matters: a field must
    // already have its new size before another field reads it.
    controls::NoteField *r1 = Rich(1);
    QWidget *panelM1 = control<QWidget>(QStringLiteral("PanelM1"));
    QWidget *edit3 = control<QWidget>(QStringLiteral("Edit3"));
    QWidget *edit4 = control<QWidget>(QStringLiteral("Edit4"));
    QWidget *edit15 = control<QWidget>(QStringLiteral("Edit15"));
    QWidget *edit17 = control<QWidget>(QStringLiteral("Edit17"));
    QWidget *edit19 = control<QWidget>(QStringLiteral("Edit19"));
    QWidget *edit22 = control<QWidget>(QStringLiteral("Edit22"));
    QWidget *edit23 = control<QWidget>(QStringLiteral("Edit23"));

    if (MenueDesignStandard->isChecked()) {
        Log(QStringLiteral("- - - DesignSelect 0 = kleine Felder"));
        // Rich(1) takes over Rich(2)'s place and size. The panel is then made to fit Rich(1) plus
        // Edit3 and Edit4, with one extra pixel in each direction.
        r1->setGeometry(r1->x(), Rich(2)->y(), Rich(2)->width(), Rich(2)->height());
        panelM1->resize(r1->width() + edit3->width() + 1, r1->height() + edit4->height() + 1);
        edit3->show();
        edit4->show();
        edit22->setGeometry(edit22->x(), edit23->y(), edit23->width(), edit22->height());
        edit15->setGeometry(edit15->x(), edit23->y(), edit15->width(), edit19->height());
        for (int n : {2, 3, 4})
            de(n)->show();
        Rich(7)->setGeometry(Rich(7)->x(), Rich(8)->y(), Rich(8)->width(), Rich(8)->height());
        setWidth(de(9), de(10)->width());
        // The height runs from the top of Rich(13) to the bottom of Rich(14). For example,
        // Rich(13) at y 100 and Rich(14) at y 150 with height 40 give a height of 90.
        Rich(12)->setGeometry(Rich(12)->x(), Rich(13)->y(), Rich(15)->width(),
                              Rich(14)->y() + Rich(14)->height() - Rich(13)->y());
        setWidth(de(15), de(18)->width());
        Rich(17)->setGeometry(Rich(17)->x(), Rich(18)->y(), Rich(19)->width(), Rich(18)->height());
        setWidth(de(21), de(23)->width());
        setHeight(Rich(22), Rich(23)->height());
        // In Standard design these two fields always wrap, whatever WordWrapMode says.
        Rich(6)->setWordWrap(true);
        Rich(22)->setWordWrap(true);
        for (int n : {2, 3, 4, 5})
            Rich(n)->show();
    }
    // Each design is tested on its own; if neither item is checked, only the log entries are
    // written.
    if (MenueDesignBigFields->isChecked()) {
        Log(QStringLiteral("- - - DesignSelect 1 = große Felder"));
        controls::NoteField *r6 = Rich(6);
        setWidth(r1, r6->width() + 4);
        setWidth(panelM1, r1->width());
        setTop(r1, r6->y());
        // Rich(1)'s top was set to Rich(6)'s just before, so the difference is 0 and the height
        // becomes Rich(6)'s plus 4. For example, 200 gives 204.
        setHeight(r1, r6->height() - (r1->y() - r6->y()) + 4);
        setHeight(panelM1, r1->height());
        edit3->hide();
        edit4->hide();
        edit22->setGeometry(edit22->x(), edit17->y(), r6->width() + 7, edit22->height());
        edit15->setGeometry(edit15->x(), edit17->y(), edit15->width(), r1->height());
        for (int n : {2, 3, 4})
            de(n)->hide();
        controls::NoteField *r7 = Rich(7);
        // Rich(7) reaches from the top of heading de(9) to the bottom of Rich(9). Rich(12) and
        // Rich(17) then copy its size.
        r7->setGeometry(r7->x(), de(9)->y(), r6->width(), Rich(9)->y() + Rich(9)->height() - de(9)->y());
        Rich(12)->setGeometry(Rich(12)->x(), de(15)->y(), r7->width(), r7->height());
        Rich(17)->setGeometry(Rich(17)->x(), de(21)->y(), r7->width(), r7->height());
        setHeight(Rich(22), Rich(23)->y() + Rich(23)->height() - Rich(22)->y());
        // Any WordWrapMode other than "0" turns wrapping on for these two fields.
        const bool wrap = st.WordWrapMode != QLatin1String("0");
        r6->setWordWrap(wrap);
        Rich(22)->setWordWrap(wrap);
    }
    Log(QStringLiteral("- - - DesignSelect END"));
}

void TForm1::setDesignChecked(bool standard)
{
    // The two items are kept exclusive: exactly one of them is checked after this call.
    MenueDesignStandard->setChecked(standard);
    MenueDesignBigFields->setChecked(!standard);
}

void TForm1::designItemClick(QAction *item)
{
    // The item's own toggle is undone first: the check mark moves only here.
    const bool wasChecked = !item->isChecked();
    item->setChecked(wasChecked);
    if (wasChecked)
        return;
    // After a declined change the next command asks again.
    if (MenueDesign->property("tag").toInt() == 99)
        MenueDesign->setProperty("tag", 0);
    setDesignChecked(item == MenueDesignStandard);
    MakeDesign(item);
}

void TForm1::RadioWordWrapClick(QObject *sender)
{
    Log(QStringLiteral("(RadioWordWrap Click = ") + st.WordWrapMode);
    // During startup there is neither a save before the change nor a reload after it.
    if (!st.StartupPhase && !Save(sender))
        return; // the open site keeps its text while it cannot be written
    if (st.WordWrapMode == QLatin1String("0")) {
        st.WordWrapOn = false;
        WordWrap();
        const bool standard = MenueDesignStandard->isChecked();
        // In mode "0", Rich(6) and Rich(22) follow the design: they wrap in Standard and do not
        // wrap in BigFields.
        Rich(6)->setWordWrap(standard);
        Rich(22)->setWordWrap(standard);
    } else if (st.WordWrapMode == QLatin1String("1")) {
        st.WordWrapOn = true;
        WordWrap();
        Rich(6)->setWordWrap(true);
        Rich(22)->setWordWrap(true);
    }
    // The reload fills the fields again under the new wrap settings. A mode other than "0" or "1"
    // changes nothing, but the fields are still saved and reloaded.
    if (!st.StartupPhase)
        Load(sender);
}

void TForm1::WordWrap()
{
    Log(QStringLiteral("(Word Wrap)"));
    // The loop ends at the first n for which Rich returns null. Fields 6 and 22 are skipped
    // because their callers set them from the design.
    for (int n = 1; controls::NoteField *field = Rich(n); ++n) {
        if (n != 6 && n != 22)
            field->setWordWrap(st.WordWrapOn);
    }
}

void TForm1::FontGroupClick(QObject *)
{
    Log(QStringLiteral("(Font Select  = ") + st.FontIndex + QStringLiteral(")"));
    const QString name = windowconfig::fontNameFor(st.FontIndex);
    // Index "0" applies the font only when the fields or the setting differ from its name. Any
    // other index applies a non-empty name, and an empty name leaves the font unchanged.
    if (st.FontIndex == QLatin1String("0")) {
        if (Rich(1)->font().family() != name || st.FieldFontName != name) {
            st.FieldFontName = name;
            AttachFont();
        }
    } else if (!name.isEmpty()) {
        st.FieldFontName = name;
        AttachFont();
    }
}

void TForm1::AttachFont()
{
    // Only the family changes; each widget keeps its own size and style. Widgets that are not
    // found are skipped.
    auto apply = [this](QWidget *w) {
        if (!w)
            return;
        QFont font = w->font();
        font.setFamily(st.FieldFontName);
        w->setFont(font);
    };
    for (int n = 1; controls::NoteField *field = Rich(n); ++n)
        apply(field);
    for (int n = 1; controls::NoteField *field = de(n); ++n)
        apply(field);
    for (const char *name : {"Calendar1", "Today", "Monat"})
        apply(control<QWidget>(QLatin1String(name)));
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        apply(button);
    apply(control<QWidget>(QStringLiteral("TabSet1")));
    apply(control<QWidget>(QStringLiteral("EditFind")));
}
