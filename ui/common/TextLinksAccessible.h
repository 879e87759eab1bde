// The links of a rich text view told to a screen reader as links: Qt reads such a view as one
// text and says nothing of where its links are. Each link becomes an object of the view's page
// area, named by its words, that a reader can find, read and press.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

class QTextBrowser;

namespace tallowmere {

// Gives `view`'s links to screen readers (its page area lists them as children).
void ExposeTextLinks(QTextBrowser* view);

// The page area of a view given to ExposeTextLinks: one child per link of the document.
class TTextLinksAccessible : public QAccessibleWidget {
public:
    TTextLinksAccessible(QWidget* viewport, QTextBrowser* view);
    ~TTextLinksAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QPointer<QTextBrowser> view_;
    mutable std::vector<QAccessible::Id> links_; // registered on first use, by index
};

} // namespace tallowmere
