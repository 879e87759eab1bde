// What the about window says: the version and contact lines and the scrolling acknowledgements,
// as rich text in the window's six text styles, and the addresses its links open.
#pragma once

#include <QString>

namespace tallowmere {

// The author's mail address and home page (the page the HTML export's footer links to too), the
// distributor's and the shop's web sites.
QString AuthorMailAddress();
QString AuthorHomePage();
QString DistributorAddress();
QString ShopAddress();

// The two rich texts in the interface language, each starting with its first words (the room
// around them is the window's). `version`: the program version text.
QString AboutMainHtml(const QString& version);
QString AboutCreditsHtml();

// The licence line under the version.
inline constexpr int kTextLicence = 750;

} // namespace tallowmere
