/*
 * Builds a row of three tool buttons with the style's play, pause and stop icons and connects each
 * click directly to the matching slot of the given player. The widget keeps no state of its own,
 * so the player must exist before the row is built.
 */
#include "PlayerButtons.h"

#include "MediaPlayer.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace kesto {

PlayerButtons::PlayerButtons(platform::MediaPlayer *player, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Each button is created as a child of this widget, added to the row and returned, so its
    // clicked signal can be connected in the same statement.
    const auto add = [this, row](const char *name, QStyle::StandardPixmap picture) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(style()->standardIcon(picture));
        button->setFocusPolicy(Qt::TabFocus);
        row->addWidget(button);
        return button;
    };
    // A player without a file ignores its buttons.
    connect(add("PlayButton", QStyle::SP_MediaPlay), &QToolButton::clicked, player, &platform::MediaPlayer::play);
    connect(add("PauseButton", QStyle::SP_MediaPause), &QToolButton::clicked, player, &platform::MediaPlayer::pause);
    connect(add("StopButton", QStyle::SP_MediaStop), &QToolButton::clicked, player, &platform::MediaPlayer::stop);
}

} // namespace kesto
