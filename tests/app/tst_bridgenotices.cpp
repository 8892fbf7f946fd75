// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "bridgenotices.h"

#include <QTest>

using namespace traven;

// Checks which log messages are held back, both by asking isBridgeNotice directly and by sending a
// real warning through Qt's message handling. initTestCase puts a recording handler in place
// before the filter goes in, so passedOn collects what the filter lets through. Each data row
// gives a category, a text and whether that pair must vanish.
class TestBridgeNotices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsBackOnlyTheBridgesTwoNotices_data();
    void holdsBackOnlyTheBridgesTwoNotices();
};

namespace {

// What reached the handler that was there before: in the game, Qt's own.
QStringList passedOn;

void recordPassedOn(QtMsgType, const QMessageLogContext&, const QString& text)
{
    passedOn << text;
}

} // namespace

void TestBridgeNotices::initTestCase()
{
    // The recorder has to be installed first, as the handler the filter passes messages on to;
    // installed second, it would replace the filter and record the held-back notices too.
    qInstallMessageHandler(recordPassedOn);
    holdBackBridgeNotices();
}

void TestBridgeNotices::holdsBackOnlyTheBridgesTwoNotices_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("heldBack");

    const QByteArray bridge = "qt.accessibility.atspi";
    const QString busAddress = R"(AtSpiAdaptor::applicationInterface does not implement )"
                               R"("GetApplicationBusAddress" "/org/a11y/atspi/accessible/root")";
    const QString destroy = R"(Subscription string not handled: "Window:Destroy:")";
    QTest::newRow("the bus address asked") << bridge << busAddress << true;
    QTest::newRow("a window's destruction subscribed") << bridge << destroy << true;
    QTest::newRow("another method") << bridge
                                    << R"(AtSpiAdaptor::applicationInterface does not )"
                                       R"(implement "Frobnicate" "/")"
                                    << false;
    QTest::newRow("another subscription")
        << bridge << R"(Subscription string not handled: "Focus:")" << false;
    QTest::newRow("another warning of the bridge") << bridge << "Could not connect" << false;
    // The text alone does not decide: busAddress vanishes under the bridge's category but must
    // come through under "default".
    QTest::newRow("the same words elsewhere") << QByteArray("default") << busAddress << false;
}

void TestBridgeNotices::holdsBackOnlyTheBridgesTwoNotices()
{
    QFETCH(QByteArray, category);
    QFETCH(QString, text);
    QFETCH(bool, heldBack);
    QCOMPARE(isBridgeNotice(category.constData(), text), heldBack);
    passedOn.clear();
    // Without noquote() the stream would put quotes around the text and escape those inside it,
    // and the comparison with the row's text would fail.
    QMessageLogger(nullptr, 0, nullptr, category.constData()).warning().noquote() << text;
    QCOMPARE(passedOn, heldBack ? QStringList() : QStringList{text});
}

QTEST_MAIN(TestBridgeNotices)
#include "tst_bridgenotices.moc"
