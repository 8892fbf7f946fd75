// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "randomgenerator.h"

#include <QTest>

#include <array>
#include <cmath>

using namespace traven;

class TestRandomGenerator : public QObject {
    Q_OBJECT

private slots:
    void drawsAfterClockReseedsAreUniform();
    void sameSeedTwiceInARowLandsElsewhere();
    void theClockReadingChangesTheDraws();
};

// The game reseeds from the clock before each pair of draws; the first draws
// after such reseeds must still spread evenly over [0, 1).
void TestRandomGenerator::drawsAfterClockReseedsAreUniform()
{
    constexpr int kBuckets = 100;
    constexpr int kDraws = 200000;
    std::array<int, kBuckets> counts{};
    RandomGenerator random(12345);
    float clock = 43200.0F;
    for (int i = 0; i < kDraws; ++i) {
        random.reseed(clock);
        const float left = random.next();
        const float top = random.next();
        for (const float value : {left, top}) {
            QVERIFY2(value >= 0.0F && value < 1.0F, qPrintable(QString::number(value)));
            ++counts[static_cast<std::size_t>(value * kBuckets)];
        }
        // A clock read at click speed: often the same value, then the next.
        if (i % 3 == 0)
            clock += 0.0078125F;
    }
    const double expected = 2.0 * kDraws / kBuckets;
    double chiSquare = 0.0;
    for (const int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    // 99 degrees of freedom: above 148.2 happens by chance once in a thousand.
    QVERIFY2(chiSquare < 148.2, qPrintable(QString::number(chiSquare)));
}

void TestRandomGenerator::sameSeedTwiceInARowLandsElsewhere()
{
    RandomGenerator random(1);
    random.reseed(36000.5F);
    const float first = random.next();
    random.next();
    random.reseed(36000.5F);
    QVERIFY(random.next() != first);
}

// From the same state, clicks at two clock readings a step of single precision apart land on
// different places: the reading goes into the draws.
void TestRandomGenerator::theClockReadingChangesTheDraws()
{
    RandomGenerator one(1);
    RandomGenerator other(1);
    one.reseed(36000.5F);
    other.reseed(std::nextafter(36000.5F, 86400.0F));
    QVERIFY(one.next() != other.next());
}

QTEST_APPLESS_MAIN(TestRandomGenerator)
#include "tst_randomgenerator.moc"
