/*
 * Holds the skin loader's table of eight groups, each with a number, its picture files and target
 * controls, a log line for success and a failure text.
 */
#include "SkinFiles.h"

namespace skinfiles {

const QList<Group> &groups()
{
    using D = Display;
    // A function-local static is built once, on the first call, and every caller gets a reference
    // to that one table for the rest of the run. Entries that name no Display keep the Clipped
    // default.
    static const QList<Group> table = {
        {1,
         {{"Logo.JPG", "ImageLogo", D::FitBounded},
          {"LogoBig.JPG", "ImageLogoBig", D::FitBounded},
          {"LogoSmall.JPG", "ImageLogoSmall"},
          {"LogoMini.JPG", "ImageLogoMini"}},
         "(#1)",
         "No Logo Skin Found in "},
        {2,
         {{"Left.JPG", "ImageLeft"}, {"Right.JPG", "ImageRight"}, {"Top.JPG", "ImageTop"}, {"Down.JPG", "ImageDown"}},
         "(#2)",
         "No Border Skin Found in "},
        {3,
         {{"TopLeft.JPG", "ImageTopLeft"},
          {"TopRight.JPG", "ImageTopRight"},
          {"DownLeft.JPG", "ImageDownLeft"},
          {"DownRight.JPG", "ImageDownRight"}},
         "(#3)",
         "No Corner Skin Found in "},
        {4,
         {{"Minimize.JPG", "ImageMin"},
          {"X.JPG", "ImageX"},
          {"SaveButton.JPG", "ImageSaveButton"},
          {"Saving.JPG", "ImageSaving"}},
         "(#4)",
         "No Save or Minimze or X Skin Found in "},
        {5,
         {{"ConfigUp.JPG", "ImageConfigUp"},
          {"ConfigDown.JPG", "ImageConfigDown"},
          {"ConfigUpMini.JPG", "ImageConfigUpMini"},
          {"ConfigDownMini.JPG", "ImageConfigDownMini"}},
         "(#5)",
         "No Config Skin Found in "},
        {6, {{"Menue.JPG", "ImageMenue", D::Centred}}, "(#6)", "No Skin Menue Button Found in "},
        {7, {{"Button.Bmp", "Site1", D::ButtonFace}}, "(#7)", "No Skin Menue Button Found in "},
        {8,
         {{"Go!.JPG", "ImageFindButton"}, {"Go!Mini.JPG", "ImageFindButtonMini"}},
         "(#8)",
         "No Skin Find Button Skin Found in "},
    };
    return table;
}

} // namespace skinfiles
