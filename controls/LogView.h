#pragma once
// A read-only text view for a log that spends most of its life hidden. A new font reaches its
// text only once the view is shown: laying the text out again, even an empty one, loads the
// font, and a hidden log has no need of it.

#include <QPlainTextEdit>

namespace controls {

class LogView : public QPlainTextEdit
{
public:
    explicit LogView(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_fontWaiting = false;
};

} // namespace controls
