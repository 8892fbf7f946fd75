#include "failure.h"
#include "numbertext.h"

#include <QTest>

#include <limits>

using namespace traven;

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void wholeNumbersRoundTrip_data();
    void wholeNumbersRoundTrip();
    void captionsTheGameMeetsReadAsNumbers_data();
    void captionsTheGameMeetsReadAsNumbers();
    void otherTextIsAFailure_data();
    void otherTextIsAFailure();
    void valuesThatAreNotWholeCannotBeWritten_data();
    void valuesThatAreNotWholeCannotBeWritten();
};

void TestNumberText::wholeNumbersRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("count") << 17.0 << "17";
    QTest::newRow("last second of the day") << 86399.0 << "86399";
    QTest::newRow("negative") << -86370.0 << "-86370";
    QTest::newRow("beyond 32 bits") << 12345678901.0 << "12345678901";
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

void TestNumberText::otherTextIsAFailure_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("spaces only") << QByteArray("   ");
    QTest::newRow("the prompt") << QByteArray("ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ");
    QTest::newRow("minus alone") << QByteArray("-");
    QTest::newRow("plus sign") << QByteArray("+5");
    QTest::newRow("space inside") << QByteArray("1 2");
    QTest::newRow("fraction") << QByteArray("1.5");
    QTest::newRow("exponent") << QByteArray("1e3");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    QTest::newRow("tab") << QByteArray("\t5");
    QTest::newRow("nan") << QByteArray("nan");
    QTest::newRow("infinity") << QByteArray("inf");
    QTest::newRow("embedded NUL") << QByteArray("1\0"
                                                "2",
                                                3);
    QTest::newRow("Arabic-Indic digit") << QByteArray("\xd9\xa3");
    QTest::newRow("too large for a double") << QByteArray(400, '9');
}

void TestNumberText::otherTextIsAFailure()
{
    QFETCH(QByteArray, text);
    QVERIFY_THROWS_EXCEPTION(RunTimeFailure,
                             textToNumber(std::string_view(text.constData(), text.size())));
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

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
