// The search over all sites.
#include "Form1.h"

void TForm1::EditFindChange()
{
    // A new search text, or a switch of the site, starts the search over; there is no
    // search state yet to reset.
}
