// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "failure.h"
#include "numbertext.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace traven;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void wholeNumbersRoundTrip_data();
    void wholeNumbersRoundTrip();
    void captionsTheGameMeetsReadAsNumbers_data();
    void captionsTheGameMeetsReadAsNumbers();
    void valuesThatAreNotWholeCannotBeWritten_data();
    void valuesThatAreNotWholeCannotBeWritten();
    void hostileTextReadsAsItsNumberOrFails_data();
    void hostileTextReadsAsItsNumberOrFails();
    void theFailureQuotesTheCaptionShortAndPrintable_data();
    void theFailureQuotesTheCaptionShortAndPrintable();
};

void TestNumberText::wholeNumbersRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    // The written form must drop the sign. Reading "0" back gives plain zero, which still passes
    // because -0.0 and 0.0 compare equal.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("count") << 17.0 << "17";
    QTest::newRow("last second of the day") << 86399.0 << "86399";
    QTest::newRow("negative") << -86370.0 << "-86370";
    QTest::newRow("beyond 32 bits") << 12345678901.0 << "12345678901";
    // This is 2 to the power 53; above it a double can no longer hold every whole number.
    QTest::newRow("largest exact double") << 9007199254740992.0 << "9007199254740992";
}

void TestNumberText::wholeNumbersRoundTrip()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(numberToText(value)), text);
    QCOMPARE(textToNumber(text.toStdString()), value);
}

void TestNumberText::captionsTheGameMeetsReadAsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("button at start") << "0" << 0.0;
    QTest::newRow("hidden label at start") << "        0" << 0.0;
    QTest::newRow("spaces after") << "42  " << 42.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
}

void TestNumberText::captionsTheGameMeetsReadAsNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(textToNumber(text.toStdString()), value);
}

void TestNumberText::valuesThatAreNotWholeCannotBeWritten_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("fraction") << 0.5;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
}

void TestNumberText::valuesThatAreNotWholeCannotBeWritten()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(RunTimeFailure, numberToText(value));
}

// Texts a caption could hold, from the prompt to generated hostile ones: each must read as the very
// number it spells, or fail; never crash, never give some other number. The expected value comes
// from a separate reading: the form checked character by character, the value from the C library's
// strtod. A text that is no number fails as a type mismatch, a number too large as an overflow.
void TestNumberText::hostileTextReadsAsItsNumberOrFails_data()
{
    QTest::addColumn<QByteArray>("text");
    // Only spaces around the number are allowed, so "\t5" and "5\n" must fail although strtod
    // alone would skip the tab.
    QList<QByteArray> texts{"",    " ",  "   ", "-",   "+",   "+5",   "--1", "+-1",
                            "- 1", "1-", "0-0", "1 2", "1.5", "0x10", "\t5", "5\n"};
    texts << QByteArray("ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ");
    for (const char* exponent : {"1e3", "1e308", "1e309", "1E-400", "9e99999", "1e", "e1", "0x1p3"})
        texts << exponent;
    for (const char* special :
         {"nan", "NaN", "-nan", "nan(123)", "inf", "-inf", "Infinity", "INF", "infinity1"})
        texts << special;
    // Digits of other scripts: Arabic-Indic, Devanagari, fullwidth, superscript.
    for (const char* digit : {"\xd9\xa3", "\xe0\xa5\xa9", "\xef\xbc\x93", "\xc2\xb3"})
        texts << QByteArray(digit) << QByteArray("1") + digit << QByteArray(digit) + "1";
    for (const char* greek : {"Α", "ΚΛΙΚ", "Ο", "ΣΕ 30", "30 ΔΕΥΤΕΡΟΛΕΠΤΑ"})
        texts << greek;
    // insert changes withNul in place, so each round starts from a fresh "123" and puts the NUL
    // before, between or after the digits.
    for (int at = 0; at <= 3; ++at) {
        QByteArray withNul("123");
        texts << withNul.insert(at, '\0');
    }
    // 308 nines stay just below 1e308 and fit a double; 309 nines pass its maximum of about
    // 1.8e308 and must fail, though every character is a digit.
    texts << QByteArray(100000, '9') << QByteArray(308, '9') << QByteArray(309, '9')
          << QByteArray(100000, ' ') + "7" << QByteArray(100000, '0') + "42"
          << "-" + QByteArray(400, '9') << QByteArray(5000, '-');
    // 9007199254740993 has no exact double and lies halfway between two; strtod gives the even
    // neighbour, 9007199254740992.
    for (const char* fine : {" 12 ", "-0", "000", "-86399", "9007199254740993"})
        texts << fine;
    // The index keeps row names unique when texts begin alike. Cutting to 24 bytes and
    // percent-encoding keeps huge texts, NULs and non-ASCII bytes printable in the log.
    for (int i = 0; i < texts.size(); ++i)
        QTest::addRow("%d: %s", i, texts[i].left(24).toPercentEncoding(" -").constData())
            << texts[i];
}

void TestNumberText::hostileTextReadsAsItsNumberOrFails()
{
    QFETCH(QByteArray, text);
    const std::string whole(text.constData(), static_cast<std::size_t>(text.size()));
    const auto first = whole.find_first_not_of(' ');
    const auto last = whole.find_last_not_of(' ');
    const std::string number =
        first == std::string::npos ? std::string() : whole.substr(first, last - first + 1);
    const std::string digits = number.rfind('-', 0) == 0 ? number.substr(1) : number;
    const bool wellFormed =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    const double expected = wellFormed ? std::strtod(whole.c_str(), nullptr) : 0.0;

    if (wellFormed && std::isfinite(expected)) {
        QCOMPARE(textToNumber(whole), expected);
        return;
    }
    try {
        textToNumber(whole);
        QFAIL("the text was read as a number");
    } catch (const RunTimeFailure& failure) {
        const std::string_view kind = wellFormed ? "Overflow:" : "Type mismatch:";
        QVERIFY2(std::string_view(failure.report()).starts_with(kind), failure.what());
    }
}

// The report shows the caption in its place as it was, its Greek letters
// among them, cut to 40 whole characters, with every control character and
// every byte that begins no UTF-8 character escaped, so that no caption can
// break the error window's lines or garble its text.
void TestNumberText::theFailureQuotesTheCaptionShortAndPrintable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("Greek, two bytes a letter") << QByteArray("ΚΛΙΚ") << QByteArray("ΚΛΙΚ");
    QTest::newRow("three and four bytes a character")
        << QByteArray("\xe2\x82\xac \xf0\x9f\x8e\xae")
        << QByteArray("\xe2\x82\xac \xf0\x9f\x8e\xae");
    QTest::newRow("control characters, space and tilde")
        << QByteArray("\x1f \t~\x7f\n") << QByteArray("\\x1f \\x09~\\x7f\\x0a");
    QTest::newRow("a control character beyond ASCII") << QByteArray("a\xc2\x85"
                                                                    "b")
                                                      << QByteArray("a\\u0085b");
    // U+00A0, U+07FF, U+0800, U+D7FF, U+E000, U+FFFD, U+10000, U+10FFFF.
    QTest::newRow("the edges of each length and of the surrogates")
        << QByteArray("\xc2\xa0\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbd"
                      "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf")
        << QByteArray("\xc2\xa0\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbd"
                      "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf");
    QTest::newRow("the first and last control beyond ASCII")
        << QByteArray("\xc2\x80\xc2\x9f") << QByteArray("\\u0080\\u009f");
    // U+07FF in three bytes, U+FFFF in four, U+DFFF, and a lead byte past
    // the last that UTF-8 has, which would read as U+FFFFF.
    QTest::newRow("overlong, a surrogate, a lead byte beyond UTF-8's")
        << QByteArray("\xe0\x9f\xbf\xf0\x8f\xbf\xbf\xed\xbf\xbf\xfb\xbf\xbf\xbf")
        << QByteArray("\\xe0\\x9f\\xbf\\xf0\\x8f\\xbf\\xbf\\xed\\xbf\\xbf\\xfb\\xbf\\xbf\\xbf");
    QTest::newRow("bytes that begin no character")
        << QByteArray("\x80\xce\xff\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80")
        << QByteArray("\\x80\\xce\\xff\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80");
    QTest::newRow("a Greek letter cut at the end") << QByteArray("Κ\xce") << QByteArray("Κ\\xce");
    QTest::newRow("40 characters, all shown") << QByteArray(40, 'x') << QByteArray(40, 'x');
    QTest::newRow("41 characters, 40 shown") << QByteArray(41, 'x') << QByteArray(40, 'x') + "...";
    // 80 bytes of Greek: cut at 40 letters, never inside one.
    QTest::newRow("41 Greek letters, 40 shown")
        << QByteArray("Κ").repeated(41) << QByteArray("Κ").repeated(40) + "...";
    QTest::newRow("too large a number, cut") << QByteArray(400, '9') << QByteArray(40, '9') + "...";
}

void TestNumberText::theFailureQuotesTheCaptionShortAndPrintable()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    try {
        textToNumber(text.toStdString());
        QFAIL("the text was read as a number");
    } catch (const RunTimeFailure& failure) {
        QCOMPARE(QByteArray::fromStdString(failure.detail()), shown);
        QCOMPARE(QByteArray(failure.what()), QByteArray(failure.report()).replace("%1", shown));
        QVERIFY(QByteArray(failure.report()).contains("\"%1\""));
    }
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
