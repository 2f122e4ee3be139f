// Skins: the picture files of a skin folder loaded into the window's picture controls and
// the site buttons' face; before any skin, the window's own design pictures.
#include "Form1.h"
#include "PictureFile.h"
#include "PixelPicture.h"
#include "ProgramFolder.h"
#include "SkinFiles.h"
#include "UxColorButton.h"

namespace {

constexpr int LogoBound = 200;

} // namespace

void TForm1::showSkinPicture(const skinfiles::SkinFile &file, const QImage &image)
{
    using skinfiles::Display;
    if (file.display == Display::ButtonFace) {
        TUxColorButton *first = Site(1);
        first->setBackBitmap(image);
        // Each button keeps its own copy of the first one's face.
        for (int n = 2; TUxColorButton *button = Site(n); ++n)
            button->setBackBitmap(first->backBitmap());
        return;
    }
    auto *target = control<platform::Picture>(file.control);
    if (!target)
        return;
    target->setPicture(image);
    if (file.display == Display::FitBounded) {
        target->setStretch(true);
        target->resize(qMin(image.width(), LogoBound), qMin(image.height(), LogoBound));
    } else if (file.display == Display::Centred) {
        target->resize(image.size());
        if (const QWidget *panel = target->parentWidget())
            target->move((panel->width() - image.width()) / 2, (panel->height() - image.height()) / 2);
    }
}

void TForm1::showDesignPictures()
{
    for (const skinfiles::Group &group : skinfiles::groups()) {
        for (const skinfiles::SkinFile &file : group.files) {
            // Until a skin gives them one, the site buttons have no face.
            if (file.display == skinfiles::Display::ButtonFace)
                continue;
            const QImage image = platform::compiledPixelPicture(QStringLiteral(":/design/") + file.file
                                                                + QStringLiteral(".pixels"));
            if (!image.isNull())
                showSkinPicture(file, image);
        }
    }
}

void TForm1::MakeSkin()
{
    Log(QStringLiteral("(Make Skin)"));
    const QString folder = st.SkinDir + QLatin1Char('/');
    Log(QStringLiteral("Skin: )") + folder);
    for (const skinfiles::Group &group : skinfiles::groups()) {
        // A group stops at its first picture that does not load; what it loaded before stays.
        bool loaded = true;
        for (const skinfiles::SkinFile &file : group.files) {
            const platform::PictureRead read = platform::readPictureFile(folder + file.file);
            if (!read.ok()) {
                loaded = false;
                break;
            }
            showSkinPicture(file, read.image);
        }
        if (loaded) {
            Log(group.successLine);
            continue;
        }
        Log(group.failureText + folder);
        if (group.number == skinfiles::DecisiveGroup) {
            Msg(QStringLiteral("#10"));
            st.SkinDir = platform::programDir() + QStringLiteral("Skins");
        }
    }
    Log(QStringLiteral("(Make Skin End)"));
}
