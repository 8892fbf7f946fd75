// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "captioncheck.h"
#include "form2.h"

#include <QLabel>
#include <QTest>

using namespace traven;

// Checks Form2's window properties and its three labels against fixed figures. The label rows
// carry place, caption and font together, and one test applies them to a fresh form: it checks or
// sets the caption, examines the font and colours, then shows the window to sample a painted pixel
// and see that the caption fits.
class TestForm2 : public QObject {
    Q_OBJECT

private slots:
    void windowIsSizedAsDescribedWithoutAnIconOfItsOwn();
    void labelsReadTopToBottom_data();
    void labelsReadTopToBottom();
};

void TestForm2::windowIsSizedAsDescribedWithoutAnIconOfItsOwn()
{
    Form2 form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QCOMPARE(form2.windowTitle(), "Form2");
    QCOMPARE(form2.size(), QSize(287, 180));
    QCOMPARE(form2.minimumSize(), form2.maximumSize());
    QVERIFY(!(form2.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form2.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form2.windowFlags() & Qt::WindowCloseButtonHint);
    // windowIcon() falls back to the application's icon, so this holds only while the test program
    // sets none.
    QVERIFY(form2.windowIcon().isNull());
    // The labels begin at 24,24, so this pixel is bare window background.
    QCOMPARE(form2.grab().toImage().pixelColor(3, 3), QColor(192, 192, 255));
}

void TestForm2::labelsReadTopToBottom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("text");
    const QColor navy(0, 0, 64);
    const QColor black(0, 0, 0);
    // From top to bottom the labels end at 73, 129 and 169, so they neither overlap nor pass the
    // window's height of 180.
    QTest::newRow("Label1") << "Label1" << QRect(24, 24, 241, 49) << "ΣΕ 30 ΔΕΥΤΕΡΟΛΕΠΤΑ ΕΚΑΝΕΣ"
                            << 12.0 << true << navy;
    QTest::newRow("Label2") << "Label2" << QRect(96, 96, 89, 33) << "" << 18.0 << false << black;
    // The widest count a player can reach in 30 seconds must fit too.
    QTest::newRow("Label2, large count")
        << "Label2" << QRect(96, 96, 89, 33) << "9999" << 18.0 << false << black;
    QTest::newRow("Label3") << "Label3" << QRect(96, 144, 89, 25) << "ΚΛΙΚ" << 12.0 << true << navy;
}

void TestForm2::labelsReadTopToBottom()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(qreal, points);
    QFETCH(bool, italic);
    QFETCH(QColor, text);

    Form2 form2;
    auto* label = form2.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), bounds);
    // toInt() gives 0 for text that is no number, so the two sentences and the empty caption are
    // compared with what the form starts with. "9999" gives 9999 and is put into the label
    // instead, to be measured below.
    if (caption.toInt() == 0)
        QCOMPARE(label->text(), caption);
    else
        label->setText(caption);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->font().pointSizeF(), points);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(label->palette().color(QPalette::WindowText), text);

    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    // The corner is clear of the centred text, so this reads the label's background.
    QCOMPARE(label->grab().toImage().pixelColor(2, 2), QColor(128, 128, 255));

    const QString problem = captionProblem(*label);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
