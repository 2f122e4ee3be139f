#pragma once
// The frame every dialog export follows. The dialog is created without a parent: the library
// shares the caller's one QApplication, and no window of the caller owns it. It is made
// topmost on request before it is shown, runs modally, and is freed when its modal loop ends,
// also when an exception leaves the export.

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <memory>
#include <utility>

namespace dialogs {

// The caller's language name selects the texts. Compared exactly, letter case included;
// any other name keeps the designed English texts.
enum class DialogLanguage { German, English, Other };
DialogLanguage dialogLanguage(const QString &name);

// The dialogs' design font "MS Sans Serif" at a pixel size; where that face is missing, a
// sans-serif face of the same width stands in.
inline constexpr int DesignFontPixels = 11;
QFont designFont(int pixelSize = DesignFontPixels);

// Changes only the face of a control's font; its size and style stay.
void setFontFace(QWidget *widget, const QString &family);

// The product logo, drawn so that the library carries no picture file.
QPixmap productLogo();

// Makes a dialog that is not shown yet a topmost window; its place and size stay as they are.
void makeTopmost(QWidget *dialog);

// The library uses its caller's application object; a caller without one (a program that does
// not use Qt) gets the library's own, made at the first call and kept for the process.
void ensureApplication();
// The application, and for a call in German Qt's own texts in German as well (the folder
// browser, the printer set-up, the buttons of Qt's boxes).
void prepareCall(const QString &language);

// Comes first in a frame, so that the application exists before the dialog is made.
struct ApplicationReady {
    ApplicationReady() { ensureApplication(); }
};

// Owns the dialog of one unit for the length of one export call.
template <class Dialog>
class ModalFrame : private ApplicationReady {
public:
    template <class... Args>
    explicit ModalFrame(Args &&...args)
        : ApplicationReady(), m_dialog(std::make_unique<Dialog>(std::forward<Args>(args)...)), m_previous(s_shown)
    {
        s_shown = m_dialog.get();
    }
    // The dialog itself is freed after the unit's variable no longer points at it.
    ~ModalFrame() { s_shown = m_previous; }
    ModalFrame(const ModalFrame &) = delete;
    ModalFrame &operator=(const ModalFrame &) = delete;

    Dialog *operator->() const { return m_dialog.get(); }
    Dialog &dialog() const { return *m_dialog; }

    // Shows the dialog modally to the whole application and returns its result.
    int exec(bool onTop)
    {
        if (onTop)
            makeTopmost(m_dialog.get());
        return m_dialog->exec();
    }

    // The unit's dialog while an export holds it, nullptr otherwise.
    static Dialog *shown() { return s_shown; }

private:
    std::unique_ptr<Dialog> m_dialog;
    Dialog *m_previous;
    static inline Dialog *s_shown = nullptr;
};

} // namespace dialogs
