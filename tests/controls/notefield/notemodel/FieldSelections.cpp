// The field's selections that come from outside the keys: setSelection as the search uses it,
// the search itself in the window, a double click with the link finder's selection, and the
// window's keys.
#include "FieldRun.h"

#include "NoteLinks.h"

#include <QApplication>
#include <algorithm>
#include <QTest>

namespace notemodel {

namespace {

QString upperAscii(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return text;
}

// The link finder looks at the row that the field shows.
notelinks::RowSpan shownRow(controls::NoteField *field, int position)
{
    const controls::NoteField::Row row = field->rowAt(position);
    return {row.start, row.end};
}

} // namespace

void doubleClick(QWidget *widget, const QPoint &at)
{
    // As a double click arrives from the desktop: press and release, whatever the widget does
    // after them, then the second press, the double click and the release.
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void FieldRun::recordWordSelection()
{
    m_word = fieldSelection();
    m_wordRecorded = true;
    // Whether the pointer lay on one of the word's characters where they were drawn, or on none
    // and the word holds the one the field takes for it.
    bool onAny = false;
    m_wordUnderPointer = false;
    for (auto box = m_boxesBefore.constBegin(); box != m_boxesBefore.constEnd(); ++box) {
        if (!box.value().contains(m_clickPoint))
            continue;
        onAny = true;
        m_wordUnderPointer = m_wordUnderPointer || (box.key() >= m_word.start() && box.key() < m_word.end());
    }
    if (!onAny)
        m_wordUnderPointer = m_characterBefore >= m_word.start() && m_characterBefore < m_word.end();
    if (m_window)
        return;
    const notelinks::FoundLink link = notelinks::findLink(m_field->lines(), m_word.end(), shownRow(m_field, m_word.end()));
    if (link.selects)
        m_field->setSelection(link.selStart, link.selLength);
}

QString FieldRun::applyWindowKey(Qt::Key key, Qt::KeyboardModifiers mods)
{
    const bool searchGoesOn = m_window->searchHitActive() && roleOf(key, mods) == KeyRole::Return
        && !(mods & Qt::ShiftModifier);
    const ModelText before = m_model.text;
    QTest::keyClick(m_field, key, mods);
    // A search that ends its pass saves the site and loads it again: the field then holds the
    // lines of the site file.
    const bool reloaded = searchGoesOn && !m_window->searchHitActive();
    const ModelText expected = reloaded ? ModelText::fromLines(siteFileLines(before.lines())) : before;
    if (fieldText() != expected)
        return QStringLiteral("a key that the window takes changed the text: ")
            + firstDifference(m_field->storedText(), expected.text());
    if (!searchGoesOn) {
        m_model.idle();
        m_window->refocus();
        return check();
    }
    if (!reloaded) {
        // The next hit, behind the last one.
        const QString hit = m_field->selectedText();
        if (upperAscii(hit) != upperAscii(m_searchText) || m_field->selStart() <= m_lastHit)
            return QStringLiteral("Return after a hit at %1 selected \"%2\" at %3 for \"%4\"")
                .arg(m_lastHit)
                .arg(hit.left(40))
                .arg(m_field->selStart())
                .arg(m_searchText);
        m_model.setSelection(m_field->selStart(), m_field->selLength());
        m_lastHit = m_field->selStart();
    } else {
        const QString clipboard = m_model.clipboard;
        m_model.load(expected);
        m_model.clipboard = clipboard;
        m_loaded = m_model.text;
    }
    m_window->refocus();
    return check();
}

int FieldRun::snapped(int position) const
{
    // Positions inside a character of several code units are left out; one between the CR
    // and the LF of a break is kept on purpose.
    const ModelText &t = m_model.text;
    position = qBound(0, position, t.length());
    if (t.insideBreak(position))
        return position;
    const LineColumn lc = t.at(position);
    if (lc.column == 0 || lc.column == t.parts().at(lc.line).size())
        return position;
    return t.previousGrapheme(t.nextGrapheme(position));
}

QString FieldRun::setSelection(int start, int length)
{
    start = snapped(start);
    const int end = snapped(start + qMax(0, length));
    m_field->setSelection(start, end - start);
    m_model.setSelection(start, end - start);
    QString problem = check();
    if (problem.isEmpty() && m_changes > 0)
        problem = QStringLiteral("setSelection gave a change event");
    if (problem.isEmpty())
        problem = caretInView(QStringLiteral("setSelection"));
    return problem;
}

QString FieldRun::find(int line, int column, int length)
{
    const ModelText &t = m_model.text;
    line = qBound(0, line, int(t.parts().size()) - 1);
    const QString &text = t.parts().at(line);
    const int start = snapped(t.position(line, qBound(0, column, int(text.size()))));
    const int end = snapped(start + qBound(0, length, t.lineEnd(line) - start));
    if (!m_window) {
        // As the search selects a hit.
        m_field->setSelection(start, end - start);
        m_model.setSelection(start, end - start);
        const QString problem = check();
        return problem.isEmpty() ? caretInView(QStringLiteral("the search's setSelection")) : problem;
    }
    // Nothing to search for leaves the search box and the last hit as they are.
    const QString searchText = t.between(start, end);
    if (searchText.isEmpty()) {
        m_model.idle();
        return check();
    }
    m_searchText = searchText;
    m_window->search(m_searchText);
    // The first hit of a new pass: the first line that holds the text, a to z in either case.
    const QStringList lines = t.lines();
    for (int i = 0; i < lines.size(); ++i) {
        const qsizetype at = upperAscii(lines.at(i)).indexOf(upperAscii(m_searchText));
        if (at >= 0) {
            m_model.setSelection(t.position(i, int(at)), int(m_searchText.size()));
            m_lastHit = m_model.sel.start();
            break;
        }
    }
    if (!m_window->searchHitActive())
        return QStringLiteral("the search found no hit for \"%1\"").arg(m_searchText);
    const QString problem = check();
    return problem.isEmpty() ? caretInView(QStringLiteral("the search")) : problem;
}

QString FieldRun::caretInView(const QString &what)
{
    // setSelection brings the caret into view.
    const QRect caret = m_field->cursorRect();
    if (m_field->viewport()->rect().contains(caret.center()))
        return {};
    return QStringLiteral("%1 left the caret out of view: its rect %2,%3 %4x%5, the viewport %6x%7")
        .arg(what)
        .arg(caret.x())
        .arg(caret.y())
        .arg(caret.width())
        .arg(caret.height())
        .arg(m_field->viewport()->width())
        .arg(m_field->viewport()->height());
}

QString FieldRun::linkClick()
{
    m_field->ensureCursorVisible();
    const QPoint at = m_field->cursorRect().center();
    const ModelText before = m_model.text;
    const int caret = m_model.sel.caret;
    m_wordRecorded = false;
    m_changes = 0;
    // A user's next double click near the last one comes after the double-click time, or its
    // first press would be the third click of a triple click.
    if (m_lastDoubleClick.isValid() && (at - m_lastDoubleClickAt).manhattanLength() <= 2 * QApplication::startDragDistance())
        QTest::qWait(int(qMax<qint64>(0, QApplication::doubleClickInterval() + 10 - m_lastDoubleClick.elapsed())));
    settleBeforePress(m_field->viewport(), at);
    m_clickPoint = at;
    // Beside text that runs right to left the word drawn at the caret's place may stand apart
    // from the caret in the line's order: where each character near it stood before the click.
    const LineColumn caretAt = before.at(caret);
    const QString &caretLine = before.parts().at(caretAt.line);
    const bool bidi = std::any_of(caretLine.begin(), caretLine.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    m_boxesBefore.clear();
    const int lineStart = before.lineStart(caretAt.line);
    for (int column = qMax(0, caretAt.column - 300); bidi && column < qMin(int(caretLine.size()), caretAt.column + 300); ++column)
        m_boxesBefore.insert(lineStart + column, m_field->layout().characterRect({caretAt.line, column}).adjusted(-1, 0, 1, 0));
    // Bidi text can put the caret beside no character at all (behind a row's end); then the
    // character the field finds under the point is taken as that row's last one.
    m_characterBefore = int(m_field->text().position(m_field->layout().characterAt(at)));
    doubleClick(m_field->viewport(), at);
    m_lastDoubleClick.start();
    m_lastDoubleClickAt = at;
    if (!m_wordRecorded)
        return QStringLiteral("a double click at the caret (%1, %2) gave no double-click event").arg(at.x()).arg(at.y());
    if (fieldText() != before)
        return QStringLiteral("a double click changed the text: ") + firstDifference(m_field->storedText(), before.text());
    const QString word = before.between(m_word.start(), m_word.end());
    // Characters drawn without width (a combining mark with nothing to sit on, a control
    // character) leave the caret's x where the word begins or ends: a pointer there lies as much
    // on the word.
    const auto drawnAtCaret = [&](int position) {
        const LineColumn at = before.at(position);
        const LineColumn c = before.at(caret);
        return m_field->layout().caretRect({at.line, at.column}) == m_field->layout().caretRect({c.line, c.column});
    };
    // There the word must have been drawn under the pointer.
    const bool besideCaret = bidi ? m_wordUnderPointer
                                  : (m_word.start() <= caret || drawnAtCaret(m_word.start()))
            && (m_word.end() >= caret || drawnAtCaret(m_word.end()));
    if (!besideCaret || word.contains(QLatin1Char('\n')))
        return QStringLiteral("a double click on the caret at %1 selected %2..%3 (%4 of %5 from %6)")
            .arg(caret)
            .arg(m_word.start())
            .arg(m_word.end())
            .arg(shown(word.left(60)))
            .arg(shown(before.between(qMax(0, qMin(caret, m_word.start()) - 4), qMin(before.length(), qMax(caret, m_word.end()) + 4))))
            .arg(qMax(0, qMin(caret, m_word.start()) - 4));
    m_model.select(m_word);
    const notelinks::FoundLink link = notelinks::findLink(before.lines(), m_word.end(), shownRow(m_field, m_word.end()));
    if (link.selects)
        m_model.setSelection(link.selStart, link.selLength);
    if (m_window) {
        QStringList expected;
        if (link.action == notelinks::LinkAction::Mailto)
            expected << notelinks::mailtoAddress(link.address);
        else if (link.action == notelinks::LinkAction::StartWebAdress)
            expected << link.address;
        const QStringList started = m_window->takeStarted();
        if (started != expected)
            return QStringLiteral("a double click on \"%1\" started [%2] instead of [%3]")
                .arg(word.left(60), started.join(QLatin1String(", ")).left(200), expected.join(QLatin1String(", ")));
    }
    QString problem = check();
    if (problem.isEmpty() && m_changes > 0)
        problem = QStringLiteral("a double click gave a change event");
    return problem;
}

} // namespace notemodel
