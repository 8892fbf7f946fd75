// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "accessiblewindows.h"
#include "form1.h"
#include "form2.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QTest>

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
    void windowsGiveTheirControlsInReadingOrder();
    void windowsAnswerForTheirOwnControlsAlone();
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
    // The title is the window's name alone: a screen reader that read it as
    // the description too would say it twice.
    for (QAccessibleInterface* window : {main, result})
        QCOMPARE(window->text(QAccessible::Description), QString());
    QAccessibleInterface* button = accessibleOf(form1.command1);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), "0");
    QVERIFY(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QCOMPARE(main->childCount(), 4);
}

// A screen reader reads a window's controls in the order the window gives
// them: the order they stand on the screen, from the top, whatever order they
// were made in (the result window's from the bottom up). The start second
// lies outside the main window, and is neither showing nor visible.
void TestAccessibility::windowsGiveTheirControlsInReadingOrder()
{
    Form1 form1;
    Form2 form2;
    form2.Label2->setText(QStringLiteral("57"));
    form1.show();
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    const auto read = [](QWidget& window) {
        QAccessibleInterface* accessible = accessibleOf(&window);
        QStringList names;
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            names.append(child->text(QAccessible::Name));
            if (accessible->indexOfChild(child) != i)
                names.append(QStringLiteral("(not at %1)").arg(i));
            if (child->state().invisible)
                names.append(QStringLiteral("(invisible)"));
        }
        return names;
    };
    QCOMPARE(read(form2), QStringList({"ΣΕ 30 ΔΕΥΤΕΡΟΛΕΠΤΑ ΕΚΑΝΕΣ", "57", "ΚΛΙΚ"}));
    QCOMPARE(read(form1),
             QStringList({"0", "ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ", "SEC", "        0", "(invisible)"}));
    QAccessibleInterface* startSecond = accessibleOf(form1.Label2);
    QCOMPARE(startSecond->role(), QAccessible::StaticText);
    QVERIFY(startSecond->state().offscreen);
    QVERIFY(!accessibleOf(form1.Label3)->state().offscreen);
}

// A screen reader asks by index and by object, and may ask of what is not
// there: a window answers for its own controls alone, and a label's caption
// is its name, not its description too, which a screen reader would read
// out after it.
void TestAccessibility::windowsAnswerForTheirOwnControlsAlone()
{
    Form1 form1;
    QDialog report(&form1); // a window of its own, as the error report is
    QAccessibleInterface* window = accessibleOf(&form1);
    QCOMPARE(window->childCount(), 4);
    QCOMPARE(window->child(-1), nullptr);
    QCOMPARE(window->child(window->childCount()), nullptr);
    QCOMPARE(window->indexOfChild(nullptr), -1);
    QCOMPARE(window->indexOfChild(accessibleOf(&report)), -1);
    QAccessibleInterface* prompt = accessibleOf(form1.Label1);
    QCOMPARE(prompt->text(QAccessible::Name), "ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ");
    QCOMPARE(prompt->text(QAccessible::Description), QString());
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
