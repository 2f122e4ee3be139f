#pragma once
// Looks at a shown window as a user does: every visible label, button, check box and radio item
// shows its whole text, no control reaches outside the window or out of the box it stands in,
// and no control lies under another that the design does not put over it. What the design puts
// over what is the caller's: a list of backgrounds and of name pairs.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace windowaudit {

struct Rules {
    // Name patterns ("Image*") of controls that others may cover: frames, strips, backgrounds.
    QStringList backgrounds;
    // (upper, lower) name patterns: the design lays the upper control over the lower one.
    QList<std::pair<QString, QString>> over;
    // Name patterns of controls that the design lets reach beyond the window's edge.
    QStringList reachBeyond;
    // (upper, lower) pairs as above that cover the lower control alone, not what it holds.
    QList<std::pair<QString, QString>> exactOver;
    // The caption and its room for a control that is neither a label nor a Qt button.
    std::function<std::optional<std::pair<QString, QRect>>(const QWidget *)> captionOf;
    // The part of a control that shows something (a tab row's tabs), in its own coordinates;
    // the whole control when not given.
    std::function<std::optional<QRect>(const QWidget *)> shownPart;
};

namespace detail {

inline bool matches(const QString &pattern, const QString &name)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch();
}

inline bool matchesAny(const QStringList &patterns, const QString &name)
{
    for (const QString &p : patterns) {
        if (!name.isEmpty() && matches(p, name))
            return true;
    }
    return false;
}

inline QString nameOf(const QWidget *w)
{
    const QString name = w->objectName();
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

// A widget that only holds the controls of the design: a panel, a group, a notebook page.
inline bool isContainer(const QWidget *w)
{
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox *>(w)
        || qobject_cast<const QStackedWidget *>(w);
}

// The parts that Qt builds inside its own controls (a tab bar's scroll buttons, an edit's
// viewport) are Qt's business: they count with their control.
inline bool isQtPart(const QWidget *w, const QWidget *window)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (!isContainer(p) || p->objectName().startsWith(QLatin1String("qt_")))
            return true;
    }
    return false;
}

// The part of a control that its parents leave in sight, in window coordinates.
inline QRect visibleRect(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// The text a control shows and the room it has for it, in the control's coordinates.
inline std::optional<std::pair<QString, QRect>> textAndRoom(const QWidget *w, const Rules &rules)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return std::nullopt;
        return std::make_pair(label->text(), label->contentsRect());
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return std::make_pair(check->text(), check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
    }
    if (const auto *radio = qobject_cast<const QRadioButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return std::make_pair(radio->text(),
                              radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
    }
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The caption may use the whole height; the bevel takes its room only at the sides.
        return std::make_pair(button->text(), QRect(contents.x(), 0, contents.width(), button->height()));
    }
    if (rules.captionOf)
        return rules.captionOf(w);
    return std::nullopt;
}

inline bool isTextControl(const QWidget *w, const Rules &rules)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
        || (rules.captionOf && rules.captionOf(w).has_value());
}

inline QString textProblem(const QWidget *w, const QWidget *window, const Rules &rules)
{
    const auto shown = textAndRoom(w, rules);
    if (!shown || shown->first.isEmpty())
        return QString();
    const auto *label = qobject_cast<const QLabel *>(w);
    const int flags = label && !label->buddy() ? 0 : Qt::TextShowMnemonic;
    const QFontMetrics metrics(w->font());
    const QRect room = shown->second;
    QSize need = metrics.size(flags, shown->first);
    if (label && label->wordWrap())
        need = QSize(room.width(), label->heightForWidth(label->width()));
    const Qt::Alignment align = label ? label->alignment() : Qt::AlignCenter;
    const QRect text = QStyle::alignedRect(w->layoutDirection(), align, need, room);
    const QRect inSight = visibleRect(w, window).translated(-w->mapTo(window, QPoint(0, 0)));
    if (need.width() <= room.width() && need.height() <= room.height() && inSight.contains(text))
        return QString();
    // A text cut at a fixed width whose cut-off rest stands in the control's tip is still there
    // to read (a long path, a long target).
    const int width = std::min(room.width(), inSight.intersected(room).width());
    qsizetype shownChars = 0;
    while (shownChars < shown->first.size() && metrics.horizontalAdvance(shown->first.left(shownChars + 1)) <= width)
        ++shownChars;
    if (need.height() <= room.height() && !w->toolTip().isEmpty() && shownChars > 0
        && w->toolTip().contains(shown->first.mid(shownChars)))
        return QString();
    return QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6 (in sight %7x%8)")
        .arg(nameOf(w), shown->first)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height())
        .arg(inSight.intersected(room).width())
        .arg(inSight.intersected(room).height());
}

inline bool allowedOver(const Rules &rules, const QWidget *upper, const QWidget *lower, const QWidget *lowerTop)
{
    for (const auto &[up, down] : rules.exactOver) {
        if (matches(down, lower->objectName()) && matches(up, upper->objectName()))
            return true;
    }
    // The lower control and the ancestors up to the one beside the upper control.
    for (const QWidget *l = lower;; l = l->parentWidget()) {
        if (matchesAny(rules.backgrounds, l->objectName()))
            return true;
        for (const auto &[up, down] : rules.over) {
            if (matches(down, l->objectName()) && matches(up, upper->objectName()))
                return true;
        }
        if (l == lowerTop)
            return false;
    }
}

inline QStringList coveredBy(const QWidget *w, const QWidget *window, const Rules &rules)
{
    QStringList found;
    QRect mine = visibleRect(w, window);
    if (rules.shownPart) {
        if (const std::optional<QRect> part = rules.shownPart(w))
            mine &= part->translated(w->mapTo(window, QPoint(0, 0)));
    }
    if (mine.isEmpty())
        return found;
    for (const QWidget *level = w; level != window; level = level->parentWidget()) {
        const QWidget *parent = level->parentWidget();
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(level)) + 1; i < siblings.size(); ++i) {
            const auto *upper = qobject_cast<const QWidget *>(siblings.at(i));
            if (!upper || upper->isWindow() || !upper->isVisible() || isQtPart(upper, window))
                continue;
            const QRect common = mine & visibleRect(upper, window);
            if (common.isEmpty() || allowedOver(rules, upper, w, level))
                continue;
            found << QStringLiteral("%1 lies under %2 (%3x%4 at %5,%6)")
                         .arg(nameOf(w), nameOf(upper))
                         .arg(common.width())
                         .arg(common.height())
                         .arg(common.x())
                         .arg(common.y());
        }
    }
    return found;
}

// The part of a control that shows something, as far as its parents leave it in sight, in window
// coordinates; unlike visibleRect() not cut at the window's edge.
inline QRect shownRect(const QWidget *w, const QWidget *window, const Rules &rules)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    if (rules.shownPart) {
        if (const std::optional<QRect> part = rules.shownPart(w))
            r &= part->translated(r.topLeft());
    }
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r;
}

// A control that reaches beyond the window, or an item of a box whose round button or caption
// meets the box's frame.
inline QString outsideProblem(const QWidget *w, const QWidget *window, const Rules &rules)
{
    if (matchesAny(rules.backgrounds, w->objectName()) || matchesAny(rules.reachBeyond, w->objectName()))
        return QString();
    const QRect placed = shownRect(w, window, rules);
    if (!placed.isEmpty() && !window->rect().contains(placed)) {
        const QRect r = window->rect();
        return QStringLiteral("%1 reaches outside the window (%2 left, %3 above, %4 right, %5 below)")
            .arg(nameOf(w))
            .arg(std::max(0, r.left() - placed.left()))
            .arg(std::max(0, r.top() - placed.top()))
            .arg(std::max(0, placed.right() - r.right()))
            .arg(std::max(0, placed.bottom() - r.bottom()));
    }
    // The round button and the caption of an item in a box keep clear of the box's frame.
    const auto *item = qobject_cast<const QAbstractButton *>(w);
    const auto *box = qobject_cast<const QGroupBox *>(w->parentWidget());
    if (!box || !item || !(qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)))
        return QString();
    QStyleOptionGroupBox boxOption;
    boxOption.initFrom(box);
    boxOption.text = box->title();
    boxOption.lineWidth = 1;
    boxOption.subControls = QStyle::SC_GroupBoxFrame | (box->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
    const QRect inside = box->style()->subControlRect(QStyle::CC_GroupBox, &boxOption, QStyle::SC_GroupBoxContents, box)
                             .adjusted(0, 2, 0, -2);
    QStyleOptionButton option;
    option.initFrom(item);
    const bool radio = qobject_cast<const QRadioButton *>(w);
    const QRect indicator = item->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                                          &option, item);
    const QRect contents = item->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                         &option, item);
    const QSize text = item->fontMetrics().size(Qt::TextShowMnemonic, item->text());
    const QRect shown = (indicator | QStyle::alignedRect(item->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, text, contents))
                            .translated(item->pos());
    if (inside.contains(shown))
        return QString();
    return QStringLiteral("%1 \"%2\" touches the frame of %3 (%4 above, %5 below the room inside)")
        .arg(nameOf(w), item->text(), nameOf(box))
        .arg(std::max(0, inside.top() - shown.top()))
        .arg(std::max(0, shown.bottom() - inside.bottom()));
}

// A tab row shows every tab whole: none cut at its end or hidden behind its scroll buttons.
inline QStringList tabProblems(const QTabBar *tabs)
{
    QRect inSight = tabs->rect();
    for (const QWidget *scroll : tabs->findChildren<QWidget *>()) {
        if (scroll->isVisible() && scroll->x() < inSight.right())
            inSight.setRight(scroll->x() - 1);
    }
    QStringList found;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!inSight.contains(tabs->tabRect(i)))
            found << QStringLiteral("%1: tab \"%2\" is not whole in sight (%3 of %4 pixels)")
                         .arg(nameOf(tabs), tabs->tabText(i))
                         .arg(inSight.intersected(tabs->tabRect(i)).width())
                         .arg(tabs->tabRect(i).width());
    }
    return found;
}

} // namespace detail

// Every finding in one line each; empty when the window looks finished.
inline QStringList audit(QWidget *window, const Rules &rules = {})
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible() || detail::isQtPart(w, window))
            continue;
        const bool text = detail::isTextControl(w, rules);
        if (text) {
            const QString problem = detail::textProblem(w, window, rules);
            if (!problem.isEmpty())
                found << problem;
        }
        if (const auto *tabs = qobject_cast<const QTabBar *>(w))
            found << detail::tabProblems(tabs);
        // Every control of the design, and the items of a radio group, which carry no names.
        const bool designed = !w->objectName().isEmpty() || qobject_cast<QRadioButton *>(w);
        if (designed) {
            const QString outside = detail::outsideProblem(w, window, rules);
            if (!outside.isEmpty())
                found << outside;
        }
        if (!detail::isContainer(w) && designed)
            found << detail::coveredBy(w, window, rules);
    }
    return found;
}

} // namespace windowaudit
