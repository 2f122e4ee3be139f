#pragma once
// The about box: product, version, credits and three links (home page and two mail
// addresses) that turn red under the pointer and blue again over the bare panel.

#include "DialogFrame.h"
#include "QivDll.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void fill(DialogLanguage language, const QString &versionText, const QString &browserMode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *addLabel(const char *name, const QString &text, int x, int y);
    QLineEdit *addLink(const char *name, const QString &text, int x, int y);
    void setLinkColour(QLineEdit *link, const QColor &colour);
    void startAddress(const QString &address);

    void GoHomeClick();
    void MailToskClick();
    void MailVibClick();
    void Panel1MouseMove();

    QFrame *Panel1;
    QLabel *Image2;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *LabelVersion;
    QLabel *Copyright;
    QLabel *Label6;
    QLabel *Comments;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label4;
    QLineEdit *MailTosk;
    QLineEdit *MailVib;
    QLineEdit *GoHome;
    QPushButton *OKButton;
    // The caller's choice of browser, read by the links.
    QString m_browserMode;
};

void showAbout(const QString &language, const QString &versionText, const QString &browserMode, bool onTop);

} // namespace dialogs
