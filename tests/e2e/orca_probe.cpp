// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// A small window for finding out what the screen reader says of each way a Qt program can make
// itself heard. Each function key sets off one way; orca_probe.py presses them under Orca and
// compares what was said with docs/screen_reader.md. Keys are taken in KeyPress, as a widget's
// keyPressEvent takes them: Qt's accessibility bridge passes such a key on to the screen reader,
// one taken by a QShortcut it does not.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Widgets named after a role get that role; the name has to be set before the first
// accessibility event of the widget, as its interface is made once and kept.
QAccessibleInterface *withRole(const QString &, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget) {
        return nullptr;
    }
    static const std::map<QString, QAccessible::Role> roles = {
        {QStringLiteral("notification"), QAccessible::Notification},
        {QStringLiteral("alert"), QAccessible::AlertMessage},
        {QStringLiteral("tooltip"), QAccessible::ToolTip},
    };
    const auto found = roles.find(object->objectName());
    return found == roles.end() ? nullptr : new QAccessibleWidget(widget, found->second);
}

class Keys : public QObject {
public:
    std::map<int, std::function<void()>> actions;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto found =
            actions.find(static_cast<QKeyEvent *>(event)->keyCombination().toCombined());
        if (found == actions.end()) {
            return false;
        }
        found->second();
        return true;
    }
};

QWidget *hiddenWithRole(QWidget *parent, const char *role) {
    auto *widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(role));
    widget->setFixedSize(0, 0);
    widget->hide();
    return widget;
}

// Shown again under a new name: the way that makes Orca speak the name.
void showAs(QWidget *widget, const QString &name) {
    widget->setAccessibleName(name);
    widget->hide();
    widget->show();
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // After QApplication: of the installed factories the last is asked first.
    QAccessible::installFactory(withRole);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Probe"));
    window.setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(&window);
    auto *status = new QLabel(QStringLiteral("Status"));
    auto *answer = new QLineEdit;
    answer->setAccessibleName(QStringLiteral("Antwort"));
    auto *other = new QLineEdit;
    other->setAccessibleName(QStringLiteral("Andere Zeile"));
    layout->addWidget(status);
    layout->addWidget(answer);
    layout->addWidget(other);
    QWidget *notification = hiddenWithRole(&window, "notification");
    QWidget *alert = hiddenWithRole(&window, "alert");
    QWidget *tooltip = hiddenWithRole(&window, "tooltip");

    Keys keys;
    for (QObject *target : {static_cast<QObject *>(&window), static_cast<QObject *>(answer),
                            static_cast<QObject *>(other)}) {
        target->installEventFilter(&keys);
    }
    const auto on = [&keys](QKeyCombination key, std::function<void()> action) {
        keys.actions[key.toCombined()] = std::move(action);
    };
    int count = 0;
    const auto text = [&count](const char *what) {
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(what)).arg(++count);
    };

    for (QLineEdit *line : {answer, other}) {
        QObject::connect(line, &QLineEdit::returnPressed,
                         [] { std::fputs("probe: returnPressed\n", stderr); });
    }
    on(Qt::Key_F2, [&] { answer->setAccessibleName(text("Name")); });
    on(Qt::Key_F3, [&] { answer->setAccessibleDescription(text("Beschreibung")); });
    on(Qt::Key_F4, [&] { showAs(notification, text("Meldung")); });
    on(Qt::Key_F5, [&] {
        showAs(alert, text("Alarm"));
        QAccessibleEvent event(alert, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    });
    on(Qt::Key_F6, [&] { answer->insert(text("Eingefuegt")); });
    on(Qt::Key_F7, [&] { (answer->hasFocus() ? other : answer)->setFocus(); });
    on(Qt::Key_F8, [&] { status->setAccessibleName(text("Status")); });
    on(Qt::Key_F9, [&] { showAs(tooltip, text("Tipp")); });
    on(Qt::Key_F1, [&] { showAs(tooltip, text("Hilfe")); });
    on(Qt::Key_F10, [&] {
        // Away and back within one pass of the event loop.
        other->setFocus();
        answer->setAccessibleDescription(text("Zurueck"));
        answer->setFocus();
    });
    on(Qt::Key_F11, [&] {
        // The answer line hidden with text in it: the window takes the focus.
        answer->setText(QStringLiteral("12"));
        window.setFocus();
        answer->hide();
    });
    on(Qt::Key_F12, [&] {
        // Back to the answer line, its text changed first, then the focus.
        answer->setAccessibleDescription(text("Text zuerst"));
        answer->clear();
        answer->show();
        answer->setFocus();
    });
    on(Qt::SHIFT | Qt::Key_F12, [&] {
        // Back to the answer line, the focus first, then its text.
        answer->setAccessibleDescription(text("Fokus zuerst"));
        answer->show();
        answer->setFocus();
        answer->clear();
    });
    on(Qt::SHIFT | Qt::Key_F4, [&] {
        // A notification, then at once the focus moves.
        showAs(notification, text("Vor dem Fokus"));
        (answer->hasFocus() ? other : answer)->setFocus();
    });
    on(Qt::SHIFT | Qt::Key_F2, [&] {
        auto *dialog = new QDialog(&window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(text("Ansicht"));
        auto *dialogLayout = new QVBoxLayout(dialog);
        dialogLayout->addWidget(new QLabel(QStringLiteral("Inhalt")));
        dialogLayout->addWidget(new QPushButton(QStringLiteral("Schliessen")));
        dialog->show();
        dialog->activateWindow();
    });

    window.show();
    answer->setFocus();
    return QApplication::exec();
}
