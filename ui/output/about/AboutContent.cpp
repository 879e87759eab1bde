/*
 * Builds the about window's two rich texts as HTML. TRichText collects paragraphs: Line closes any
 * open paragraph and opens a new one, Piece and Link append to the open one, and Html closes the
 * last one and wraps everything in a body with the shared font. Most words come from the interface
 * table through GUIText and FromModel; the credits also list fixed name arrays. The address
 * functions give the link targets.
 */
#include "about/AboutContent.h"

#include "AppLanguages.h"
#include "ExportOptions.h"
#include "ModelText.h"

#include <QStringList>

namespace tallowmere {

namespace {

// The six text styles of the about window, all the same face at 10 points.
enum class TStyle { Plain, Heading, Thanks, Bold, Link, Link2 };

// Link and Link2 leave the switch and share the blue, underlined style returned after it.
QString StyleCss(TStyle style) {
    switch (style) {
    case TStyle::Plain:
        return QStringLiteral("color:black;");
    case TStyle::Heading:
        return QStringLiteral("color:navy; font-weight:bold;");
    case TStyle::Thanks:
        return QStringLiteral("color:navy; font-weight:bold; font-style:italic;");
    case TStyle::Bold:
        return QStringLiteral("color:black; font-weight:bold;");
    case TStyle::Link:
    case TStyle::Link2:
        break;
    }
    return QStringLiteral("color:blue; text-decoration:underline;");
}

// Rich text built the way the window adds it: lines that start a paragraph, pieces appended to
// the current one, and texts whose line breaks each start a paragraph.
class TRichText {
public:
    // Closing first keeps paragraphs from nesting. Zero top and bottom margins stack lines with no
    // gaps, and pre-wrap keeps leading spaces such as the two-space indent of the name lines.
    TRichText& Line(const QString& text, TStyle style = TStyle::Plain) {
        Close();
        html_ += QStringLiteral("<p style=\"margin-top:0; margin-bottom:0; margin-left:10px; "
                                "margin-right:10px; white-space:pre-wrap;\">");
        open_ = true;
        return Piece(text, style);
    }
    // An empty text becomes a non-breaking space, so a blank line still takes a line's height;
    // other text is escaped, so markup characters in table texts show as written.
    TRichText& Piece(const QString& text, TStyle style = TStyle::Plain) {
        html_ += QStringLiteral("<span style=\"%1\">%2</span>")
                     .arg(StyleCss(style),
                          text.isEmpty() ? QStringLiteral("&nbsp;") : text.toHtmlEscaped());
        return *this;
    }
    // The target is escaped too, because it sits inside a quoted attribute.
    TRichText& Link(const QString& text, const QString& target) {
        html_ += QStringLiteral("<a href=\"%1\" style=\"%2\">%3</a>")
                     .arg(target.toHtmlEscaped(), StyleCss(TStyle::Link), text.toHtmlEscaped());
        return *this;
    }
    // Each CRLF-separated line becomes its own paragraph in the same style: "A\r\nB" gives two
    // paragraphs, a text without CRLF gives one.
    TRichText& Lines(const std::string& cp1252, TStyle style) {
        const QStringList lines = FromModel(cp1252).split(QStringLiteral("\r\n"));
        for (const QString& line : lines)
            Line(line, style);
        return *this;
    }
    // Each blank line is an empty Line, which Piece fills with a non-breaking space.
    TRichText& Blank(int count = 1) {
        for (int i = 0; i < count; ++i)
            Line(QString());
        return *this;
    }
    // Closing here ends the last paragraph; Close also clears open_, so a second call does not add
    // a stray closing tag.
    QString Html() {
        Close();
        return QStringLiteral("<html><body style=\"font-family:'Liberation Sans', Arial; "
                              "font-size:10pt;\">") +
               html_ + QStringLiteral("</body></html>");
    }

private:
    void Close() {
        if (open_)
            html_ += QStringLiteral("</p>");
        open_ = false;
    }

    // The body's inner HTML built so far.
    QString html_;
    // True while a paragraph has been opened and not yet closed.
    bool open_ = false;
};

// Shorthand for an interface text converted with FromModel.
QString Text(int n) {
    return FromModel(GUIText(n));
}

// The people the credits thank. They gave cards, typed card texts and sent suggestions.
const char* const kDonators[] = {"Maelis Orvant", "Jorin Dask", "Tomas Velle",
                                 "Ysolde Marrec", "Pell Andry", "Corentin Hale"};
// Each name becomes its own line, indented by two spaces, in AboutCreditsHtml.
const char* const kCardTypists[] = {"Edda Lorne", "Bastien Quarrie", "Nell Tamsin",
                                    "Odo Brackwater"};
const char* const kSupporters[] = {
    "Ansel Fairweather", "Brisa Colm",    "Cade Merrow",   "Delphine Aubret", "Evan Thorne",
    "Fenna Roos",        "Gaspard Lisle", "Hild Sorensen", "Ilan Vere",       "Juno Stray",
    "Kasimir Olden",     "Liesel Brandt", "Mattéo Rive",
};

} // namespace

QString AuthorMailAddress() {
    return QStringLiteral("vellacort@tallowmere.example.org");
}

QString AuthorHomePage() {
    return QString::fromLatin1(kDefaultHomePageAddress);
}

QString DistributorAddress() {
    return QStringLiteral("https://distribution.example.com");
}

QString ShopAddress() {
    return QStringLiteral("https://boutique.example.net");
}

// Two heading lines and the licence, a blank line, then one paragraph with two texts, the mail
// link and a period, and a last paragraph with a text and the home-page link.
QString AboutMainHtml(const QString& version) {
    TRichText text;
    text.Line(QStringLiteral("Freeware"), TStyle::Heading);
    text.Line(QStringLiteral("Version ") + version, TStyle::Heading);
    text.Line(Text(kTextLicence));
    text.Blank();
    text.Line(Text(98)).Piece(Text(99));
    text.Link(QStringLiteral("email"), QStringLiteral("mailto:") + AuthorMailAddress())
        .Piece(QStringLiteral("."));
    text.Line(Text(100)).Link(Text(102), AuthorHomePage());
    return text.Html();
}

// The credits open and close with the same heading text. Between them: the thanks heading, the two
// web-site lines, the first names, then two more headed groups of names and a closing line.
QString AboutCreditsHtml() {
    TRichText text;
    text.Lines(GUIText(201), TStyle::Heading);
    text.Blank();
    text.Lines(GUIText(202), TStyle::Thanks);
    text.Blank();
    text.Line(QStringLiteral(" "))
        .Link(QStringLiteral("Arnor Distribution"), DistributorAddress())
        .Piece(QStringLiteral(" ") + Text(294));
    text.Line(QStringLiteral("  "))
        .Link(QStringLiteral("La Boutique de Bree"), ShopAddress())
        .Piece(QStringLiteral(" ") + Text(295));
    // The names are UTF-8 literals, one with an accented letter, so they are read with fromUtf8
    // rather than FromModel.
    for (const char* name : kDonators)
        text.Line(QStringLiteral("  ") + QString::fromUtf8(name));
    text.Blank();
    text.Line(Text(296), TStyle::Thanks);
    text.Blank();
    for (const char* name : kCardTypists)
        text.Line(QStringLiteral("  ") + QString::fromUtf8(name));
    text.Blank();
    text.Line(Text(297), TStyle::Thanks);
    text.Blank();
    for (const char* name : kSupporters)
        text.Line(QStringLiteral("  ") + QString::fromUtf8(name));
    text.Line(Text(298));
    text.Blank();
    text.Lines(GUIText(201), TStyle::Heading);
    return text.Html();
}

} // namespace tallowmere
