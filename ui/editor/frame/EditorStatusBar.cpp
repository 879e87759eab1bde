#include "EditorStatusBar.h"

#include "AppLanguages.h"
#include "ModelText.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace tallowmere {

void TPathLabel::SetPath(const QString& path) {
    path_ = path;
    // A screen reader reads the whole path, whatever the width shows.
    setAccessibleName(path);
    setToolTip(path);
    Elide();
}

void TPathLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void TPathLabel::Elide() {
    // Ampersands are shown as such: the label shows plain text, never mnemonics.
    setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(0, width() - 4)));
}

TEditorStatusBar::TEditorStatusBar(QWidget* parent)
    : QStatusBar(parent), modified_(new QLabel(this)), path_(new TPathLabel(this)) {
    setObjectName("STBMain");
    setSizeGripEnabled(true);
    modified_->setObjectName("STBMainModified");
    modified_->setFixedWidth(60);
    modified_->setAlignment(Qt::AlignCenter);
    modified_->setTextFormat(Qt::PlainText);
    path_->setObjectName("STBMainFileName");
    path_->setTextFormat(Qt::PlainText);
    path_->setIndent(2);
    path_->setMinimumWidth(40);
    addWidget(modified_);
    addWidget(path_, 1);
}

void TEditorStatusBar::Update(bool modified, const QString& fileName) {
    modified_->setText(modified ? (InterfaceLanguage() == kLanguageFrench ? QStringLiteral("Modifié")
                                                                          : QStringLiteral("Modified"))
                                : QString());
    modified_->setAccessibleName(modified_->text());
    path_->SetPath(!fileName.isEmpty() ? fileName
                   : InterfaceLanguage() == kLanguageFrench ? QStringLiteral("Nouveau fichier")
                                                            : QStringLiteral("New file"));
}

void TEditorStatusBar::ShowNote(const QString& text) { showMessage(text, 8000); }

} // namespace tallowmere
