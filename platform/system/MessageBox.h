#pragma once
// The standard message boxes with the texts of the German edition of the class library.
// Tests install a hook that answers the boxes without showing them and records what was asked.

#include <QList>
#include <QString>
#include <deque>

class QWidget;

namespace platform {

enum class BoxKind { Information, Confirmation, Error };
enum class BoxButtons { Ok, YesNo, OkIgnore };
enum class BoxAnswer { Ok, Yes, No, Ignore };

struct AskedBox {
    BoxKind kind;
    BoxButtons buttons;
    QString caption;
    QString text;
};

BoxAnswer showBox(BoxKind kind, BoxButtons buttons, const QString &text, QWidget *parent = nullptr);

// "Information" with "OK".
void informationBox(const QString &text, QWidget *parent = nullptr);
// "Bestätigung" with "&Ja" and "&Nein": true for "&Ja"; closing the box answers "&Nein".
bool confirmYesNo(const QString &text, QWidget *parent = nullptr);
// "Bestätigung" with "OK" and "&Ignorieren": true for "&Ignorieren".
bool confirmOkIgnore(const QString &text, QWidget *parent = nullptr);
// "Fehler" with "OK".
void errorBox(const QString &text, QWidget *parent = nullptr);
// The class library's error box for a file that cannot be written.
void fileCreateErrorBox(const QString &fileName, const QString &error, QWidget *parent = nullptr);
// The same for a file that cannot be read.
void fileReadErrorBox(const QString &fileName, const QString &error, QWidget *parent = nullptr);

QString captionFor(BoxKind kind);

class BoxTestHook {
public:
    BoxTestHook();
    ~BoxTestHook();
    BoxTestHook(const BoxTestHook &) = delete;
    BoxTestHook &operator=(const BoxTestHook &) = delete;

    // Answers used in order; when none is left, the box gets its first button.
    void queueAnswer(BoxAnswer answer) { m_answers.push_back(answer); }
    const QList<AskedBox> &asked() const { return m_asked; }
    void clear() { m_asked.clear(); }
    QStringList texts() const;

    BoxAnswer answer(const AskedBox &box);

private:
    std::deque<BoxAnswer> m_answers;
    QList<AskedBox> m_asked;
};

} // namespace platform
