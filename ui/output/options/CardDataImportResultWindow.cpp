/*
 * Builds the window shown after a card data import: a summary, a read-only list of what was left
 * out, and, only when cards were written, the data folder with a choice of Restart or Later.
 * CardDataProblemLines turns the install result into that list, and WithoutFolder shortens source
 * paths against the folder the user chose. imported_ is fixed in the constructor from the result
 * and decides the title, the summary text and which buttons exist. Only Restart accepts the
 * dialog; the lone OK of an import that wrote nothing rejects it.
 */
#include "options/CardDataImportResultWindow.h"

#include "AppLanguages.h"
#include "ModelText.h"
#include "options/CardDataImportTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// The least client size: the width always applies, the height only when the problem list is shown.
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 380;

// The paths of the source folder's files without the folder, which the user just chose: the
// lines fit the box. A reason may name another file of the folder too.
std::string WithoutFolder(std::string text, const std::string& folder) {
    std::string prefix = folder;
    // With no folder there is nothing to strip.
    if (prefix.empty())
        return text;
    // The trailing slash makes only the whole folder name match, along with its slash: folder
    // "/cards" turns "/cards/a.txt" into "a.txt" but leaves "/cardsold/b.txt" as it is.
    if (prefix.back() != '/')
        prefix += '/';
    // After an erase, the search resumes at the same position, because the text that followed has
    // moved up to it; every occurrence is removed.
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
        text.erase(at, prefix.size());
    return text;
}

} // namespace

QStringList CardDataProblemLines(const TCardDataInstallResult& result,
                                 const std::string& sourceFolder) {
    QStringList lines;
    for (const TCardImportProblem& problem : result.cards.skipped) {
        QString line = FromNativePath(WithoutFolder(problem.file, sourceFolder));
        if (problem.line > 0)
            line += QLatin1Char(':') + QString::number(problem.line);
        lines << line + QStringLiteral(": ") +
                     FromModel(WithoutFolder(problem.reason, sourceFolder));
    }
    for (const std::string& value : result.cards.unknownValues)
        lines << FromModel(value);
    if (!result.formatProblem.empty())
        lines << FromNativePath(result.formatProblem);
    for (const std::string& rule : result.formatRulesNotImported)
        lines << FromModel(GUIText(kTextFormatRuleNotImported)) + FromModel(rule);
    // One line for all the rest of the folder: the user chose it whole, knowingly.
    if (result.filesPassedOver > 0)
        lines << FromModel(GUIText(kTextFilesPassedOver)).arg(result.filesPassedOver);
    return lines;
}

TfmCardDataImportResult::TfmCardDataImportResult(const TCardDataInstallResult& result,
                                                 const std::string& sourceFolder,
                                                 const std::string& dataDir, QWidget* parent)
    : QDialog(parent), imported_(!result.cards.cancelled && result.cards.cardCount > 0) {
    setObjectName("fmCardDataImportResult");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(
        FromModel(GUIText(imported_ ? kTextCardDataImported : kTextCardDataNotImported)));

    summary_ = new QLabel(this);
    summary_->setObjectName("LASummary");
    summary_->setWordWrap(true);
    // Mouse selection only, so the counts can be copied without the label taking keyboard focus.
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (imported_) {
        // The five arguments fill %1 to %5 in order: card keys, cards, errata, keys skipped,
        // format files.
        summary_->setText(FromModel(GUIText(kTextCardDataImportSummary))
                              .arg(result.cards.cardKeyCount)
                              .arg(result.cards.cardCount)
                              .arg(result.cards.errataCount)
                              .arg(result.cards.skippedKeyCount)
                              .arg(result.formatFiles.size()));
    } else {
        summary_->setText(FromModel(GUIText(kTextNoCardImported)));
    }

    listLabel_ = new QLabel(FromModel(GUIText(kTextCardDataSkipped)), this);
    listLabel_->setObjectName("LASkipped");
    list_ = new QPlainTextEdit(this);
    list_->setObjectName("MOSkipped");
    list_->setReadOnly(true);
    // Read-only, yet the keyboard selects and copies a line to look it up in the file.
    list_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without wrapping, each problem keeps to one visual line, and long lines scroll sideways.
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves focus on instead of typing into the read-only box.
    list_->setTabChangesFocus(true);
    const QStringList problems = CardDataProblemLines(result, sourceFolder);
    list_->setPlainText(problems.join(QLatin1Char('\n')));
    list_->setAccessibleName(listLabel_->text());
    listLabel_->setBuddy(list_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(listLabel_);
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (imported_) {
        folderLabel_ = new QLabel(FromModel(GUIText(kTextCardDataFolder)), this);
        folderLabel_->setObjectName("LADataFolder");
        folder_ = new QLineEdit(FromNativePath(dataDir), this);
        folder_->setObjectName("EDDataFolder");
        folder_->setReadOnly(true);
        // trimmed() drops any spaces around the label text, so they stay out of the accessible
        // name.
        folder_->setAccessibleName(folderLabel_->text().trimmed());
        folderLabel_->setBuddy(folder_);
        auto* folderRow = new QHBoxLayout;
        folderRow->addWidget(folderLabel_);
        folderRow->addWidget(folder_, 1);
        layout->addLayout(folderRow);

        question_ = new QLabel(FromModel(GUIText(kTextRestartForCardData)), this);
        question_->setObjectName("LARestart");
        question_->setWordWrap(true);
        layout->addWidget(question_);

        auto* restart = new QPushButton(FromModel(GUIText(kTextRestart)), this);
        restart->setObjectName("BBRestart");
        restart->setDefault(true);
        auto* later = new QPushButton(FromModel(GUIText(kTextLater)), this);
        later->setObjectName("BBLater");
        // Restart accepts and Later rejects; the caller restarts only when the dialog is accepted
        // and Imported() is true.
        connect(restart, &QPushButton::clicked, this, &QDialog::accept);
        connect(later, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(restart);
        buttons->addWidget(later);
    } else {
        auto* close = new QPushButton(QStringLiteral("OK"), this);
        close->setObjectName("BBOk");
        close->setDefault(true);
        // The lone OK rejects, so an import that wrote nothing never reads as a request to
        // restart.
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(close);
    }
    layout->addLayout(buttons);

    // A screen reader hears the outcome when the window opens.
    setAccessibleDescription(summary_->text());
    // Nothing left out: no empty box to look through.
    listLabel_->setVisible(!problems.isEmpty());
    list_->setVisible(!problems.isEmpty());
    // The size hint is only ever widened: with problems the window is at least 560 by 380, without
    // them at least 560 wide and as tall as its own hint.
    resize(sizeHint().expandedTo(QSize(kClientWidth, problems.isEmpty() ? 0 : kClientHeight)));
}

} // namespace tallowmere
