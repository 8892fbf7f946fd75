// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "accessiblewindows.h"
#include "form1.h"
#include "form2.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <algorithm>

using namespace traven;

namespace {

QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsHaveTheRolesOfWhatTheyAre_data();
    void windowsHaveTheRolesOfWhatTheyAre();
    void resultWindowReadsTopToBottom();
    void theButtonsNameFollowsTheCount();
};

void TestAccessibility::initTestCase()
{
    installAccessibleWindows();
}

// Named by their titles whether or not their native windows exist yet.
void TestAccessibility::windowsHaveTheRolesOfWhatTheyAre_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("not yet shown") << false;
    QTest::newRow("shown") << true;
}

void TestAccessibility::windowsHaveTheRolesOfWhatTheyAre()
{
    QFETCH(bool, shown);
    Form1 form1;
    Form2 form2;
    if (shown) {
        form1.show();
        form2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QVERIFY(QTest::qWaitForWindowExposed(&form2));
    }
    QAccessibleInterface* main = accessibleOf(&form1);
    QCOMPARE(main->role(), QAccessible::Window);
    QCOMPARE(main->text(QAccessible::Name), "TRAVEN");
    QAccessibleInterface* result = accessibleOf(&form2);
    // As an alert, a screen reader reads out its labels when it opens.
    QCOMPARE(result->role(), QAccessible::AlertMessage);
    QCOMPARE(result->text(QAccessible::Name), "Form2");
    QAccessibleInterface* button = accessibleOf(form1.command1);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), "0");
    QVERIFY(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QCOMPARE(main->childCount(), 4);
}

// A screen reader reads an alert's labels in the order they stand on the
// screen: the sentence, the count, the unit.
void TestAccessibility::resultWindowReadsTopToBottom()
{
    Form2 form2;
    form2.Label2->setText(QStringLiteral("57"));
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QAccessibleInterface* window = accessibleOf(&form2);
    QList<QAccessibleInterface*> labels;
    for (int i = 0; i < window->childCount(); ++i)
        labels.append(window->child(i));
    std::sort(labels.begin(), labels.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
        return a->rect().top() < b->rect().top();
    });
    QStringList read;
    for (QAccessibleInterface* label : labels) {
        QCOMPARE(label->role(), QAccessible::StaticText);
        QVERIFY(!label->state().invisible);
        read.append(label->text(QAccessible::Name));
    }
    QCOMPARE(read, QStringList({"ΣΕ 30 ΔΕΥΤΕΡΟΛΕΠΤΑ ΕΚΑΝΕΣ", "57", "ΚΛΙΚ"}));
}

// The offscreen platform has no accessibility bridge, so the events that Qt
// sends on a caption change are checked on the real display, with Orca.
void TestAccessibility::theButtonsNameFollowsTheCount()
{
    Form1 form1;
    QAccessibleInterface* button = accessibleOf(form1.command1);
    form1.command1->setText(QStringLiteral("1"));
    QCOMPARE(button->text(QAccessible::Name), "1");
    QCOMPARE(accessibleOf(form1.command1), button); // the same object, renamed
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
