/*
 * Opens the model run on a note field inside the real main window. The constructor writes a config
 * of 20 sites and a site 1 whose chosen heading or text field holds the start text, then starts
 * the window and shows the field's page. It copies the field's length and return limits into the
 * setup and begins the FieldRun on that same text. The overrides let the run ask how the window
 * routes a key, drive the search box and collect the targets handed to the shell.
 */
#include "WindowField.h"

#include "FormFixture.h"
#include "NoteFields.h"
#include "StartFields.h"
#include "TabSet.h"

#include <QLineEdit>

using namespace notemodel;

namespace {

class WindowField : public ModelSession, public FieldWindow {
public:
    explicit WindowField(RunSetup setup)
    {
        QStringList names;
        for (int n = 1; n <= 20; ++n)
            names << QStringLiteral("S%1").arg(n);
        m_fixture.writeConfig(QStringLiteral("1"), names);
        const QStringList lines = startLines(setup.start);
        const bool heading = setup.window.startsWith(QLatin1String("de"));
        // 28 empty headings, six page names of " - " and 24 empty fields; only the field under
        // test gets text.
        sitefile::SiteContent site{QStringList(28), QStringList(6, QStringLiteral(" - ")), {}, false, true,
                                   QList<QStringList>(24)};
        // The number follows a two-letter prefix for headings or a four-letter one otherwise, and
        // counts from 1: de12 gives heading 12, Rich6 gives field 6.
        const int number = setup.window.mid(heading ? 2 : 4).toInt();
        if (heading)
            site.headings[number - 1] = lines.value(0);
        else
            site.fields[number - 1] = lines;
        platform::writeAnsiLines(m_fixture.path(QStringLiteral("01 Site.QIV")), sitefile::compose(site));
        for (int n = 2; n <= 20; ++n)
            m_fixture.writePlainSite(n, QList<QStringList>(24));
        m_form = m_fixture.start();
        if (!m_form)
            qFatal("the main window did not start");
        m_form->st.BrowserMode = QStringLiteral("1");
        m_field = m_form->control<controls::NoteField>(setup.window);
        m_form->control<controls::TabSet>(QStringLiteral("TabSet1"))->setTabIndex(notefields::pageOfField(setup.window));
        if (!heading)
            m_field->setWordWrap(setup.wordWrap);
        // The window's limits on the field are the model's.
        setup.maxLength = m_field->maxLength();
        setup.wantReturns = m_field->wantReturns();
        m_run = std::make_unique<FieldRun>(m_field, setup, this);
        // Drags go to and come from a neighbour on the same page.
        const QString other = heading ? QStringLiteral("de%1").arg(number == 2 ? 3 : 2)
            : number == 6             ? QStringLiteral("de7")
                                      : QStringLiteral("Rich%1").arg(number == 1 ? 2 : 1);
        // Rich1 pairs with Rich2, other text fields with Rich1 and Rich6 with de7, de2 with de3
        // and other headings with de2; the pair is used only when both lie on the same page.
        if (notefields::pageOfField(other) == notefields::pageOfField(setup.window))
            m_run->setOtherField(m_form->control<controls::NoteField>(other));
        // The run sees the word that a double click selects before the window follows the link.
        QObject::disconnect(m_field, &controls::NoteField::doubleClicked, m_form, &TForm1::Memo1DblClick);
        QObject::connect(m_field, &controls::NoteField::doubleClicked, m_field, [this] { m_run->recordWordSelection(); });
        QObject::connect(m_field, &controls::NoteField::doubleClicked, m_form, &TForm1::Memo1DblClick);
        m_field->setFocus();
        // A heading gets only the first start line, the one written into it.
        m_run->begin(ModelText::fromLines(heading ? QStringList(lines.mid(0, 1)) : lines));
    }

    FieldRun &run() override { return *m_run; }
    controls::NoteField *field() override { return m_field; }

    // As the window's key handler decides, from where the field says the caret stands.
    bool takesKey(Qt::Key key, Qt::KeyboardModifiers mods, const NoteModel &model) override
    {
        const bool shift = mods & Qt::ShiftModifier;
        const bool ctrl = mods & Qt::ControlModifier;
        const bool alt = mods & Qt::AltModifier;
        const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool heading = m_field->objectName().startsWith(QLatin1String("de"));
        // Return or Enter goes to the window with Shift held, while a search hit is active, or in
        // any heading.
        if (isReturn && (shift || m_form->st.SearchHitActive || heading))
            return true;
        // Up and Page Up leave from the first row, Down and Page Down from the last row when the
        // next is empty, Left at caret 0 and Right at the text's end.
        const controls::NoteField::CaretLines rows = m_field->caretLines();
        switch (key) {
        case Qt::Key_Up:
            return !ctrl && !alt && rows.onFirst;
        case Qt::Key_Down:
            return !ctrl && !alt && !shift && rows.onLast && rows.nextEmpty;
        case Qt::Key_Left:
            return !alt && model.sel.caret == 0;
        case Qt::Key_Right:
            return !alt && !shift && rows.onLast && model.sel.start() == model.text.length();
        case Qt::Key_PageUp:
            return rows.onFirst;
        case Qt::Key_PageDown:
            return rows.onLast && rows.nextEmpty && !shift;
        case Qt::Key_Tab:
            return heading && !ctrl && !alt;
        default:
            return false;
        }
    }

    void refocus() override { m_field->setFocus(); }

    void search(const QString &text) override
    {
        // Emptied first, so that the same text again starts a new pass.
        auto *box = m_form->control<QLineEdit>(QStringLiteral("EditFind"));
        box->clear();
        box->setText(text);
        m_form->ButtonFindClick();
    }

    bool searchHitActive() const override { return m_form->st.SearchHitActive; }

    QStringList takeStarted() override
    {
        // Returns the targets handed to the shell since the last call and empties that record, so
        // each call sees only new ones.
        QStringList targets;
        for (const platform::ShellCall &call : m_fixture.shell.calls())
            targets << call.target;
        m_fixture.shell.clear();
        return targets;
    }

private:
    FormFixture m_fixture;
    TForm1 *m_form = nullptr;
    controls::NoteField *m_field = nullptr;
    std::unique_ptr<FieldRun> m_run;
};

} // namespace

// The returned session holds the fixture, the window pointer and the run together.
std::unique_ptr<ModelSession> openWindowField(const RunSetup &setup) { return std::make_unique<WindowField>(setup); }
