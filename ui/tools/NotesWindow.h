// The notes window: the deck's free notes in a plain text area. Typing edits the deck through
// the document, one undo step per stay in the text area; the text follows the document's
// notes (undo, redo, a deck opened or reset) without pushing anything back.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QStatusBar;

namespace tallowmere {

struct TEditorContext;

class TfmNotes : public QWidget {
    Q_OBJECT
public:
    TfmNotes(TEditorContext& context, QWidget* parent = nullptr);

    QPlainTextEdit* Editor() const { return notes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNotes(bool atStart);
    void TextChanged();
    std::vector<std::string> Lines() const;

    TEditorContext& context_;
    QPlainTextEdit* notes_;
    QStatusBar* status_;
    bool showing_ = false;
};

} // namespace tallowmere
