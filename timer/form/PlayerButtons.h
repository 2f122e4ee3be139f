#pragma once
// The player's buttons play, pause and stop, for playing the alarm file by hand.

#include <QWidget>

namespace platform {
class MediaPlayer;
}

namespace kesto {

class PlayerButtons : public QWidget {
    Q_OBJECT
public:
    PlayerButtons(platform::MediaPlayer *player, QWidget *parent = nullptr);
};

} // namespace kesto
