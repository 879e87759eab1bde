// A read-only view of card markup on the card's title colour: the game text and the errata
// areas of the card display. The document is filled in place for every card; the symbols'
// pictures come from the view at the screen's resolution.
#pragma once

#include <QColor>
#include <QTextBrowser>
#include <optional>
#include <string>
#include <string_view>

namespace tallowmere {

class TCardTextView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TCardTextView(QWidget* parent);

    // The markup, preceded by the available quantity line when `withQuantity`.
    void RenderMarkup(std::string_view markup, int quantity, bool withQuantity);
    void SetBackground(QColor colour);
    QColor Background() const { return background_; }
    // The language the markup is written in, for the symbols' words; until set, the
    // interface language.
    void SetTextLanguage(bool french) { textFrench_ = french; }
    // The text as a screen reader reads it: symbols in words of the text's own language, so
    // that an English card reads "twilight 1" whatever the interface says.
    QString SpokenText() const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Fill(std::string markup);

    QColor background_;
    std::string markup_;
    std::optional<bool> textFrench_;
};

} // namespace tallowmere
