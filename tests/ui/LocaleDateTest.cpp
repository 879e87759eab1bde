// Event dates formatted by the model against QLocale's own formatting: every locale's short
// date pattern, as the windows hand it over, and the corners of the pattern syntax.
#include "LocaleDate.h"

#include "ModelText.h"
#include "ShortDate.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tallowmere;

namespace {

std::chrono::year_month_day ModelDate(QDate date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

// Ours and Qt's text of `date` in the model pattern, names in `language`.
void CompareWithQt(const std::string& pattern, QDate date, QLocale::Language language) {
    const bool french = language == QLocale::French;
    const QString ours = FromModel(FormatShortDate(ModelDate(date), pattern, french));
    const QString qt = QLocale(language).toString(date, FromModel(pattern));
    QVERIFY2(ours == qt, qPrintable(FromModel(pattern) + ": " + ours + " / " + qt));
}

} // namespace

class LocaleDateTest : public QObject {
    Q_OBJECT

private slots:
    // Every short date pattern Qt knows, in the full-year form the windows use: the same text
    // as QLocale gives in English and French, and a readable one.
    void everyLocaleShortDateReadsRight() {
        QSet<QString> patterns;
        for (const QLocale& locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            patterns.insert(FullYearShortDateFormat(locale));
        }
        patterns.insert(FullYearShortDateFormat(QLocale::c()));
        QVERIFY(patterns.size() > 20);
        const QDate date(2007, 1, 5);
        const QRegularExpression longDigitRun(QStringLiteral("\\d{5,}"));
        for (const QString& locale : patterns) {
            const std::string pattern = ModelDatePattern(locale);
            for (const auto language : {QLocale::English, QLocale::French}) {
                CompareWithQt(pattern, date, language);
                const QString text = FromModel(
                    FormatShortDate(ModelDate(date), pattern, language == QLocale::French));
                const QString context = locale + QStringLiteral(" -> ") + text;
                QVERIFY2(!text.contains(longDigitRun), qPrintable(context));
                QVERIFY2(!text.contains(QLatin1Char('?')), qPrintable(context));
                QVERIFY2(text.contains(QLatin1String("2007")), qPrintable(context));
                QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^|\\D)0?5(\\D|$)"))),
                         qPrintable(context));
                QVERIFY2(
                    text.contains(QRegularExpression(QStringLiteral("(^|\\D)0?1(\\D|$)|Jan|janv"))),
                    qPrintable(context));
            }
        }
    }

    // The pattern letters and literals, over every month and every day of the week.
    void patternSyntaxMatchesQt_data() {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("C locale") << QStringLiteral("d MMM yyyy");
        QTest::newRow("names") << QStringLiteral("dddd d MMMM yyyy, ddd MMM");
        QTest::newRow("numbers") << QStringLiteral("d/M/yy dd.MM.yyyy");
        QTest::newRow("quoted") << QStringLiteral("d 'de' MMMM 'dd''s' yyyy");
        QTest::newRow("escaped quote") << QStringLiteral("''d'' ''''");
        QTest::newRow("unclosed quote") << QStringLiteral("yyyy 'MM dd");
        QTest::newRow("long runs") << QStringLiteral("y yyy yyyyy ddddd MMMMMM");
        QTest::newRow("other letters") << QStringLiteral("hh:mm AP t");
        QTest::newRow("lost characters") << QStringLiteral("d.MM.yyyy 'г'.");
    }
    void patternSyntaxMatchesQt() {
        QFETCH(QString, pattern);
        const std::string model = ModelDatePattern(pattern);
        for (int month = 1; month <= 12; ++month) {
            for (const auto language : {QLocale::English, QLocale::French}) {
                CompareWithQt(model, QDate(2010, month, 1), language);
            }
        }
        for (int day = 1; day <= 7; ++day) {
            CompareWithQt(model, QDate(2024, 7, day), QLocale::French);
        }
    }
};

QTEST_GUILESS_MAIN(LocaleDateTest)
#include "LocaleDateTest.moc"
