// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "accessiblewindows.h"

#include "form1.h"
#include "form2.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace traven {
namespace {

// A window's controls in the order they are read: from top to bottom, and
// from left to right on one line, as they stand in the window. Qt gives them
// in the order they were made, which for the result window is from the
// bottom up.
QList<QWidget*> inReadingOrder(const QWidget& window)
{
    QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* control) { return control->isWindow(); });
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return controls;
}

// A window named by its title from the moment it exists, its controls in
// reading order. Qt 6.11 takes a window's name from its native window, which
// exists only once the widget has been shown.
class AccessibleWindow : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return int(inReadingOrder(*widget()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> controls = inReadingOrder(*widget());
        if (index < 0 || index >= controls.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(controls.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(inReadingOrder(*widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }
};

// A label of one of the game's windows. Where it lies wholly outside the
// window's client area, as the main window's start second does, nothing of
// it is on the screen, and it is neither showing nor visible to a screen
// reader, which would otherwise read it out in flat review; its caption
// stays readable.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!widget()->parentWidget()->rect().intersects(widget()->geometry())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }
};

// Qt gives a plain top-level widget the role of a client area ("filler"),
// under which a screen reader announces a window by its title alone. The
// windows' labels come here too, as a label may lie outside its window.
QAccessibleInterface* accessibleWindow(const QString&, QObject* object)
{
    if (auto* form1 = qobject_cast<Form1*>(object))
        return new AccessibleWindow(form1, QAccessible::Window);
    if (auto* form2 = qobject_cast<Form2*>(object))
        return new AccessibleWindow(form2, QAccessible::AlertMessage);
    auto* label = qobject_cast<QLabel*>(object);
    if (label && (qobject_cast<Form1*>(label->parent()) || qobject_cast<Form2*>(label->parent())))
        return new AccessibleLabel(label);
    return nullptr;
}

// The result, as the result window shows it, told to a screen reader once
// the window is active, or after kLongestWait. Qt tells announcements from
// 6.8 on; the class is the same in every release, as moc reads it.
class ResultAnnouncement : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLongestWait{1000};
    static inline const QString kName = QStringLiteral("resultAnnouncement");

    explicit ResultAnnouncement(Form2& form2) : QObject(&form2), form2_(form2)
    {
        setObjectName(kName);
        form2.installEventFilter(this);
        QTimer::singleShot(kLongestWait, this, &ResultAnnouncement::sendOnce);
    }

    void sendOnce()
    {
        if (sent_)
            return;
        sent_ = true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const QString result =
            QStringList{form2_.Label1->text(), form2_.Label2->text(), form2_.Label3->text()}.join(
                QLatin1Char(' '));
        QAccessibleAnnouncementEvent announcement(&form2_, result);
        announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&announcement);
#endif
        deleteLater();
        form2_.removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After Qt has told the accessibility bridge of the activation.
        if (watched == &form2_ && event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, &ResultAnnouncement::sendOnce);
        return false;
    }

private:
    Form2& form2_;
    bool sent_ = false;
};

} // namespace

void installAccessibleWindows()
{
    QAccessible::installFactory(accessibleWindow);
}

void announceResult(Form2& form2)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!QAccessible::isActive())
        return;
    // A screen reader says a window as it becomes active: the announcement
    // waits for that, so that the window and its heading come first. Should
    // the window manager not activate it, it goes out a moment later anyway.
    delete form2.findChild<QObject*>(ResultAnnouncement::kName, Qt::FindDirectChildrenOnly);
    auto* announcement = new ResultAnnouncement(form2);
    if (form2.isActiveWindow())
        announcement->sendOnce();
#else
    Q_UNUSED(form2);
#endif
}

} // namespace traven

#include "accessiblewindows.moc"
