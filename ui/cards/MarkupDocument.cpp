#include "MarkupDocument.h"

#include "CardSymbols.h"
#include "Markup.h"
#include "ModelText.h"

#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <string>

namespace tallowmere {

namespace {

struct TMarkupFormats {
    QTextCharFormat normal;
    QTextCharFormat heading;
    QTextCharFormat bold;
    QTextCharFormat italic;
    std::array<QTextImageFormat, kMarkupTagCount> symbols;
};

// Normal and italic text take the view's text colour, like the window's own text; headings are
// blue and bold text black.
const TMarkupFormats& Formats() {
    static const TMarkupFormats formats = [] {
        TMarkupFormats f;
        f.normal.setFont(MarkupBaseFont());
        f.italic = f.normal;
        f.italic.setFontItalic(true);
        f.bold = f.normal;
        f.bold.setFontWeight(QFont::Bold);
        f.bold.setForeground(Qt::black);
        f.heading = f.bold;
        f.heading.setFontPointSize(10);
        f.heading.setForeground(Qt::blue);
        for (int value = 0; value < kMarkupTagCount; ++value) {
            const auto tag = static_cast<TMarkupTag>(value);
            if (!IsSymbolTag(tag)) {
                continue;
            }
            QTextImageFormat& image = f.symbols[static_cast<std::size_t>(value)];
            image.setName(QStringLiteral("%1:%2").arg(QLatin1String(kSymbolScheme)).arg(value));
            const QSize size = SymbolSize(tag);
            image.setWidth(size.width());
            image.setHeight(size.height());
            image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        }
        return f;
    }();
    return formats;
}

class TMarkupWriter {
public:
    // One edit block for the whole text: the document is laid out once at the end, not after
    // every run (which, in a view, also measured the cursor's position each time).
    // The old content goes in the same block. Emptying the document this way, rather than
    // clearing it, also keeps the symbols' pictures it has loaded.
    explicit TMarkupWriter(QTextDocument& document) : cursor_(&document) {
        cursor_.beginEditBlock();
        cursor_.select(QTextCursor::Document);
        cursor_.removeSelectedText();
        cursor_.setBlockCharFormat(Formats().normal);
    }
    ~TMarkupWriter() { cursor_.endEditBlock(); }
    TMarkupWriter(const TMarkupWriter&) = delete;
    TMarkupWriter& operator=(const TMarkupWriter&) = delete;

    void Text(char c) { run_.push_back(c); }
    void Text(std::string_view text) { run_.append(text); }

    // Adds the pending run; a run after a break opens a new paragraph. False for an empty run.
    bool AddRun(const QTextCharFormat& format) {
        if (run_.empty()) {
            return false;
        }
        if (afterBreak_ && written_) {
            cursor_.insertBlock();
        }
        afterBreak_ = false;
        written_ = true;
        cursor_.insertText(FromModel(run_), format);
        run_.clear();
        return true;
    }

    void Break() {
        AddRun(Formats().normal);
        afterBreak_ = true;
    }

    // The picture goes in the current line, also right after a break: only text opens the
    // new paragraph.
    void Symbol(TMarkupTag tag) {
        AddRun(Formats().normal);
        cursor_.insertImage(Formats().symbols[static_cast<std::size_t>(tag)]);
        written_ = true;
    }

private:
    QTextCursor cursor_;
    std::string run_;
    bool afterBreak_ = false;
    bool written_ = false;
};

} // namespace

QFont MarkupBaseFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    return font;
}

void FillMarkupDocument(QTextDocument& document, std::string_view markup) {
    const TMarkupFormats& formats = Formats();
    TMarkupWriter writer(document);
    std::size_t pos = 0;
    while (pos < markup.size()) {
        const char c = markup[pos];
        if (c != '[') {
            if (static_cast<unsigned char>(c) >= 32) {
                writer.Text(c);
            }
            ++pos;
            continue;
        }
        const TMarkupTagRead read = ReadMarkupTag(markup, pos);
        pos = read.next;
        switch (read.tag) {
        case TMarkupTag::None:
            writer.Text(read.raw);
            break;
        case TMarkupTag::BR:
            writer.Break();
            break;
        case TMarkupTag::Bold:
            writer.AddRun(formats.bold);
            break;
        case TMarkupTag::Norm:
            writer.AddRun(formats.normal);
            break;
        case TMarkupTag::Head:
            writer.AddRun(formats.heading);
            break;
        case TMarkupTag::Italic:
            writer.AddRun(formats.italic);
            break;
        case TMarkupTag::Comma:
            writer.Text(';');
            break;
        case TMarkupTag::Quote:
            writer.Text('"');
            break;
        default:
            writer.Symbol(read.tag);
            break;
        }
    }
    writer.AddRun(formats.normal);
}

} // namespace tallowmere
