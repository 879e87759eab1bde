#pragma once

// The card display and its picture window, shown over the sample catalogue, as the card display
// tests and the picture window tests drive them.

#include "AppLanguages.h"
#include "CardDisplay.h"
#include "CardImageDisplay.h"
#include "CardTextView.h"
#include "EditorFixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tallowmere::test {

// The sample's built picture folder: CardImages.txt names pictures/... under it.
inline std::string PictureLibrary() {
    return std::filesystem::path(BinPath("pictures")).parent_path().string() + "/";
}

inline void Screenshot(QWidget& window, const QString& name) {
    if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty()) {
        window.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
    }
}

// A display and its picture window, shown, over the sample catalogue.
struct DisplayFixture {
    explicit DisplayFixture(int interfaceLanguage = kLanguageEnglish, bool french = false) {
        SetInterfaceLanguage(interfaceLanguage);
        display = std::make_unique<TfmCardDisplay>();
        picture = std::make_unique<TfmCardImageDisplay>();
        display->ApplyLanguage();
        picture->ApplyLanguage();
        display->SetCardFrench(french);
        display->SetImageWindow(picture.get());
        display->SetPictureFoldersSource([this] { return std::vector<std::string>{library}; });
        display->show();
    }
    ~DisplayFixture() { SetInterfaceLanguage(kLanguageFrench); }

    template <typename T> T* Child(const char* name) const {
        T* child = display->findChild<T*>(name);
        if (child == nullptr) {
            qFatal("no control %s", name);
        }
        return child;
    }
    QString Label(const char* name) const {
        const QLabel* label = Child<QLabel>(name);
        return label->isVisibleTo(display.get()) ? label->text() : QString();
    }
    bool Shows(const char* name) const { return Child<QWidget>(name)->isVisibleTo(display.get()); }
    QString GameText() const { return Child<TCardTextView>("RVCardText")->toPlainText(); }
    QString Errata() const { return Child<TCardTextView>("RVErrata")->toPlainText(); }
    void ClickPictureButton() {
        QTest::mouseClick(Child<QToolButton>("SBShowImage"), Qt::LeftButton);
    }

    EditorFixture f;
    std::string library = PictureLibrary();
    std::unique_ptr<TfmCardDisplay> display;
    std::unique_ptr<TfmCardImageDisplay> picture;
};

} // namespace tallowmere::test
