/*
 * Runs the start-up offer of copies left by ended instances. OfferRecoveryCopies makes sure the
 * writer is installed and takes the orphan copies, which stay locked while its vector lives. For
 * each copy it first checks that the copy reads as a deck, then asks Restore, Discard or Later. A
 * Restore loads the copy into the document, hands its slot to the writer and writes this
 * instance's own copy at once. A copy that cannot be read goes through SetAside, which shows the
 * loading error and moves the file into damaged/. OpenAtStart opens the command-line deck only
 * when the offer restored nothing.
 */
#include "RecoveryPrompt.h"

#include "AppLanguages.h"
#include "Codec.h"
#include "Configuration.h"
#include "DeckDocument.h"
#include "DeckFileCommands.h"
#include "LocaleDate.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "RecoveryCopy.h"
#include "RecoveryStore.h"
#include "RecoveryTexts.h"

#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <exception>
#include <optional>

namespace tallowmere {

namespace {

constexpr int kTextLoadingError = 144;

// Later is also the answer for Escape and for closing the box, since `later` is the escape button.
enum class TAnswer { Restore, Discard, Later };

// The interface language's short date, with the full year, and time.
QString CopyTime(const QDateTime& time) {
    // A French interface gets the French locale; every other interface language gets English.
    const QLocale locale(InterfaceLanguage() == kLanguageFrench ? QLocale::French
                                                                : QLocale::English);
    // Copy times are kept in UTC, so they are shown in the user's local time.
    const QDateTime local = time.toLocalTime();
    return locale.toString(local.date(), FullYearShortDateFormat(locale)) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::ShortFormat);
}

// When the deck's file was written after the copy: then the copy holds older work.
std::optional<QDateTime> SavedSince(const TRecoveryInfo& info) {
    // A deck that was never saved has no file to compare with, so no warning is given.
    if (info.DeckPath.empty())
        return std::nullopt;
    const QFileInfo file(FromNativePath(info.DeckPath));
    // The file must be strictly newer: a file stamped 10:00:01 after a copy made at 10:00:00.500
    // returns 10:00:01, while equal times return nothing.
    if (!file.exists() || !info.Time.isValid() || file.lastModified() <= info.Time)
        return std::nullopt;
    return file.lastModified();
}

TAnswer Ask(QWidget* window, const TRecoveryInfo& info, const std::optional<QDateTime>& saved) {
    // A deck with no file name gets the question that takes only the time; a named deck gets the
    // path and the time.
    QString text = info.DeckPath.empty()
                       ? FromModel(GUIText(kTextRecoveryQuestionNewDeck)).arg(CopyTime(info.Time))
                       : FromModel(GUIText(kTextRecoveryQuestion))
                             .arg(FromNativePath(info.DeckPath), CopyTime(info.Time));
    if (saved)
        text += QStringLiteral("\n\n") +
                FromModel(GUIText(kTextRecoverySavedSince)).arg(CopyTime(*saved));
    // No standard buttons are used; the three buttons added below carry the roles instead.
    QMessageBox box(QMessageBox::Question, window->windowTitle(), text, QMessageBox::NoButton,
                    window);
    box.setObjectName("fmRecoveryQuestion");
    box.setTextFormat(Qt::PlainText);
    QPushButton* restore =
        box.addButton(FromModel(GUIText(kTextRecoveryRestore)), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(FromModel(GUIText(kTextRecoveryDiscard)), QMessageBox::DestructiveRole);
    QPushButton* later =
        box.addButton(FromModel(GUIText(kTextRecoveryLater)), QMessageBox::RejectRole);
    restore->setObjectName("BBRecoveryRestore");
    discard->setObjectName("BBRecoveryDiscard");
    later->setObjectName("BBRecoveryLater");
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return TAnswer::Restore;
    return box.clickedButton() == discard ? TAnswer::Discard : TAnswer::Later;
}

// Nothing is lost: the copy moves aside and the message says where.
void SetAside(QWidget* window, TRecoverySlot& slot, const std::string& reason) {
    std::string message = GUIText(kTextLoadingError) + reason;
    try {
        // When the move fails, the message keeps only the loading error and the reason, the copy
        // stays where it is, and the box still shows.
        message += "\n" + GUIText(kTextRecoverySetAside) + Utf8ToCp1252(slot.SetAside());
    } catch (const std::exception&) {
        // It stays where it is and comes up again at the next start.
    }
    ShowErrorBox(window, message);
}

} // namespace

bool OfferRecoveryCopies(TfmMain& window) {
    // Returns the writer that is already installed if there is one, so a second call never adds a
    // second writer.
    TRecoveryCopy& writer = InstallRecoveryCopy(window);
    const TCardInfoList& catalogue = window.Context().Catalogue;
    // Held (locked) until this returns, so an instance starting meanwhile does not offer them too.
    std::vector<TOrphanCopy> orphans = TakeOrphanCopies(writer.Folder());
    for (TOrphanCopy& orphan : orphans) {
        TRecoverySlot& slot = *orphan.Slot;
        // No info means the file did not start with the marker, had no valid time, or could not be
        // read.
        if (!orphan.Info) {
            SetAside(&window, slot, GUIText(kTextRecoveryNotACopy));
            continue;
        }
        try {
            // Read before asking: a copy the catalogue no longer accepts is no question.
            TDeckList probe;
            // The probe is loaded only to test the copy and is then thrown away.
            probe.LoadFromFile(slot.CopyPath(), catalogue);
        } catch (const std::exception& e) {
            SetAside(&window, slot, e.what());
            continue;
        }
        const std::optional<QDateTime> saved = SavedSince(*orphan.Info);
        const TAnswer answer = Ask(&window, *orphan.Info, saved);
        if (answer == TAnswer::Discard) {
            try {
                slot.Discard();
            } catch (const std::exception&) {
                // Left in place, it is offered again at the next start.
            }
        }
        // When the user cancels the save-changes question, the copy is treated like Later and the
        // next question follows.
        if (answer != TAnswer::Restore || !window.FileCommands().QuerySaveChanges())
            continue;
        try {
            // An empty deck path restores the copy as a new deck, so a later Save cannot overwrite
            // the newer file.
            window.Document().Restore(slot.CopyPath(),
                                      saved ? std::string() : orphan.Info->DeckPath, catalogue);
        } catch (const std::exception& e) {
            // Resetting the document after a failed restore leaves no half-loaded deck behind
            // before the copy is set aside.
            window.Document().ResetToDefaults(window.Context().Config);
            SetAside(&window, slot, e.what());
            continue;
        }
        // The writer drops the adopted copy once its own copy is on disk. Writing at once gets the
        // restored work into this instance's slot without waiting for an edit.
        writer.Adopt(std::move(orphan.Slot));
        writer.WriteNow();
        // The orphans not yet asked about are dropped with the vector. This releases their locks
        // and leaves their files for the next start.
        return true;
    }
    return false;
}

void OpenAtStart(TfmMain& window, const std::string& deckPath) {
    // The command-line deck opens only when a path was given and no copy was restored.
    if (!OfferRecoveryCopies(window) && !deckPath.empty())
        window.OpenDeckFile(deckPath);
}

} // namespace tallowmere
