// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessibility.h"

#include "controls/tannouncer.h"
#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "controls/ttrackbar.h"
#include "controls/tupdown.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <array>

namespace {

using Half = TSpinButton::Half;

// A part of a widget that has no widget of its own and no children: a digit under a row's
// cursor, a half of a spin button. Its parent is the owner's interface.
template <typename Owner> class PartAccessible : public QAccessibleInterface {
public:
    // Holds the owner weakly: a screen reader may keep a part's interface after its widget is
    // gone, so every override that reaches into the owner tests owner_ first.
    explicit PartAccessible(Owner *owner) : owner_(owner) {}

    // Turns false by itself when the owner is destroyed, because QPointer clears itself then.
    bool isValid() const override { return !owner_.isNull(); }
    // A part has no QObject, so Qt can neither find its interface through an object nor drop it
    // when one dies. That is why the parent interfaces register each part by id and delete it
    // themselves.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override {
        // Asks Qt for the owner's interface at each call instead of storing a pointer, which could
        // outlive it. With the owner gone the query gets null and returns null.
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QPointer<Owner> owner_;
};

// The digit under a row's cursor (TLabel::setCursorGlyph): the row's one child while the
// cursor is there, named by what the window says of it ("Bit 7 von Binärzahl: 1"). It holds the
// screen reader's focus while the keyboard's stays where it was.
class DigitAccessible : public PartAccessible<TLabel> {
public:
    explicit DigitAccessible(TLabel *label) : PartAccessible(label) {}

    QString text(QAccessible::Text kind) const override {
        // The text is read from the label at each call, so after a NameChanged event from
        // setCursorGlyph() the same interface already gives the new reading.
        return owner_ && kind == QAccessible::Name ? owner_->cursorText() : QString();
    }
    QRect rect() const override {
        if (!owner_ || owner_->cursorGlyph() < 0) {
            return {};
        }
        // glyphRect() answers in the label's own coordinates and accessibility wants screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect glyph = owner_->glyphRect(owner_->cursorGlyph());
        return {owner_->mapToGlobal(glyph.topLeft()), glyph.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        // Set from the label's cursor, not from Qt's keyboard focus, so it agrees with the Focus
        // event that setCursorGlyph() sends for child 0.
        state.focused = owner_ && owner_->cursorGlyph() >= 0;
        state.invisible = !owner_ || !owner_->isVisible();
        return state;
    }
};

// The interface of a label, which gains a single child while the label has a cursor.
// TLabel::setCursorGlyph() stores the new index before it sends its event for child 0, so child(0)
// can already answer when Qt resolves that event.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // The registered digit belongs to Qt's cache and has no QObject whose end would remove it, so
    // it is deleted here together with its parent.
    ~LabelAccessible() override {
        if (digit_ != 0) {
            QAccessible::deleteAccessibleInterface(digit_);
        }
    }

    // Follows the cursor, not digit_: the digit's interface stays registered when the cursor
    // leaves and serves again when it returns.
    int childCount() const override { return label()->cursorGlyph() >= 0 ? 1 : 0; }
    QAccessibleInterface *child(int index) const override {
        if (index != 0 || label()->cursorGlyph() < 0) {
            return nullptr;
        }
        // Made at the first request and then reused, so a screen reader meets the same object and
        // id as the cursor moves from character to character.
        if (digit_ == 0) {
            digit_ = QAccessible::registerAccessibleInterface(new DigitAccessible(label()));
        }
        return QAccessible::accessibleInterface(digit_);
    }
    // Compares by identity and creates nothing: while digit_ is 0 no digit has been handed out, so
    // no pointer can match.
    int indexOfChild(const QAccessibleInterface *child) const override {
        return digit_ != 0 && QAccessible::accessibleInterface(digit_) == child ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        QAccessibleInterface *digit = child(0);
        // x and y are screen coordinates, as is rect(). Without a cursor child(0) is null, and the
        // label itself stays the answer.
        return digit && digit->rect().contains(x, y) ? digit : nullptr;
    }

    // A number row is named by its number as it is spoken, with the shown text (less the
    // trailing blanks) as its value and its caption as its description; a digit of d by its
    // place and digit ("Einerstelle von d: 5"); any other label by its text.
    QString text(QAccessible::Text kind) const override {
        const auto *label = static_cast<const TLabel *>(widget());
        switch (kind) {
        case QAccessible::Name:
            // An accessible name of "Einerstelle von d" with the text "5" gives "Einerstelle von
            // d: 5". Passing both strings to one arg() call fills the places in a single pass, so
            // a "%2" inside the name would not be replaced. text() is what is shown, so a covered
            // label gives its cover here.
            return label->accessibleName().isEmpty()
                       ? label->spokenText()
                       : QCoreApplication::translate("TLabel", "%1: %2")
                             .arg(label->accessibleName(), label->text());
        case QAccessible::Value:
            // Empty for a plain caption, whose text is already its name.
            return label->showsValue() ? trimmedRight(label->text()) : QString();
        case QAccessible::Description:
            // Uses the caption's spoken text, so a caption that is covered describes the row by
            // its spoken cover and does not give away what it hides.
            return label->describedBy() ? label->describedBy()->spokenText()
                                        : label->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }

    // Leading blanks stay. For "  42  " the end moves from 6 to 4, and left(4) gives "  42".
    static QString trimmedRight(const QString &text) {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace()) {
            --end;
        }
        return text.left(end);
    }

    // Id of the registered digit, 0 until child() first makes it; mutable because child() is
    // const.
    mutable QAccessible::Id digit_ = 0;
};

// One half of a spin button: a button with no widget of its own.
class HalfAccessible : public PartAccessible<TSpinButton>, public QAccessibleActionInterface {
public:
    HalfAccessible(TSpinButton *spin, Half half) : PartAccessible(spin), half_(half) {}

    QString text(QAccessible::Text kind) const override {
        return owner_ && kind == QAccessible::Name ? owner_->halfName(half_) : QString();
    }
    QRect rect() const override {
        if (!owner_) {
            return {};
        }
        // As with the digit, the half's box is local to the button and is moved to screen
        // coordinates.
        const QRect area = owner_->halfRect(half_);
        return {owner_->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // isVisible() is also false when a parent is hidden, so the halves vanish together with
        // the window around them.
        if (!owner_ || !owner_->isVisible()) {
            state.invisible = true;
        }
        if (owner_ && !owner_->isEnabled()) {
            state.disabled = true;
        }
        state.pressed = owner_ && owner_->sunkenHalf() == half_;
        return state;
    }
    // The cast to the action base has to happen before the pointer becomes void*: that base is the
    // second one and lies at another address than this, and the caller casts the void* straight
    // back to it.
    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Goes through clickHalf() on the button itself; a name other than the press action is
    // ignored.
    void doAction(const QString &name) override {
        if (owner_ && name == pressAction()) {
            owner_->clickHalf(half_);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override {
        // An empty binding gives an empty list, not a list holding one empty string.
        if (!owner_ || name != pressAction() || owner_->halfKeyBinding(half_).isEmpty()) {
            return {};
        }
        return {owner_->halfKeyBinding(half_)};
    }

private:
    Half half_;
};

// Presents the button as a parent of two parts, index 0 for the upper half and 1 for the lower.
// child(), indexOfChild() and childAt() have to agree on that order.
class SpinButtonAccessible : public QAccessibleWidget {
public:
    explicit SpinButtonAccessible(TSpinButton *spin, QAccessible::Role role = QAccessible::Grouping)
        : QAccessibleWidget(spin, role) {}

    // Deletes the halves that were made; an id of 0 means that nobody asked for that half.
    ~SpinButtonAccessible() override {
        for (const QAccessible::Id id : halves_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    // Constant, even before the halves' interfaces exist: child() makes each when it is first
    // asked for.
    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index > 1) {
            return nullptr;
        }
        // A reference into the array, so that the id assigned below is kept and the next call
        // finds the same interface.
        QAccessible::Id &id = halves_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new HalfAccessible(spin(), index == 0 ? Half::Up : Half::Down));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (int i = 0; i < 2; ++i) {
            // The test for 0 skips halves not yet made, whose lookup would give null and would
            // match a null child.
            if (halves_[static_cast<std::size_t>(i)] != 0 &&
                QAccessible::accessibleInterface(halves_[static_cast<std::size_t>(i)]) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        // Hit testing is left to the widget, which works in its own coordinates, hence the mapping
        // from the screen. Where it finds neither half there is no child.
        const Half half = spin()->halfAt(spin()->mapFromGlobal(QPoint(x, y)));
        return half == Half::None ? nullptr : child(half == Half::Up ? 0 : 1);
    }

protected:
    TSpinButton *spin() const { return static_cast<TSpinButton *>(widget()); }

private:
    mutable std::array<QAccessible::Id, 2> halves_{};
};

// Adds a value and two named actions to the two half buttons it inherits, so the same arrows can
// be reached as children or through the spin box as a whole.
class UpDownAccessible : public SpinButtonAccessible, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(TUpDown *upDown)
        : SpinButtonAccessible(upDown, QAccessible::SpinBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return QString::number(upDown()->position());
        }
        return SpinButtonAccessible::text(kind);
    }
    // Handles the value interface itself and passes the rest on. QAccessibleWidget answers for
    // actions, and the virtual calls then arrive at the overrides below.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface *>(this);
        }
        return SpinButtonAccessible::interface_cast(type);
    }

    QVariant currentValue() const override { return upDown()->position(); }
    void setCurrentValue(const QVariant &) override {} // moved only by its arrows
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // Replaces the list of actions that QAccessibleWidget would offer, so doAction() has just
    // these two names to handle.
    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    QStringList keyBindingsForAction(const QString &name) const override {
        // Maps the action to its half, increase to the upper and decrease to the lower, as
        // doAction() does; an unknown name becomes None and yields no keys.
        const Half half = name == increaseAction()   ? Half::Up
                          : name == decreaseAction() ? Half::Down
                                                     : Half::None;
        if (half == Half::None || upDown()->halfKeyBinding(half).isEmpty()) {
            return {};
        }
        return {upDown()->halfKeyBinding(half)};
    }
    // Takes the same path as the press action of a half, clickHalf(), so both ways of operating
    // the arrows act alike.
    void doAction(const QString &name) override {
        if (name == increaseAction()) {
            upDown()->clickHalf(Half::Up);
        } else if (name == decreaseAction()) {
            upDown()->clickHalf(Half::Down);
        }
    }

private:
    TUpDown *upDown() const { return static_cast<TUpDown *>(widget()); }
};

// The slider, read as Qt reads a slider, but one that is hidden tells no value: the slider holds
// the number, and the window hides it where the number is not to be seen. A covered one says
// so in place of its value, and has no current value: the thumb the eye sees tells the number
// only to the some ten thousand that a pixel of the channel spans, the value to the unit.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TrackBarAccessible(TTrackBar *track) : QAccessibleWidget(track, QAccessible::Slider) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            // Tested before the cover, so a slider both hidden and covered gives an empty text.
            // isHidden() is about the slider's own hiding: it stays false when just a parent is
            // not shown.
            if (track()->isHidden()) {
                return {};
            }
            return track()->isCovered() ? QCoreApplication::translate("TTrackBar", "abgedeckt")
                                        : QString::number(track()->value());
        }
        return QAccessibleWidget::text(kind);
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override {
        // The invalid QVariant stands for "no value"; a 0 would be heard as a real position.
        return told() ? QVariant(track()->value()) : QVariant();
    }
    // Setting a value tells nothing back, so a covered slider still takes one.
    void setCurrentValue(const QVariant &value) override {
        if (!track()->isHidden() && track()->isEnabled()) {
            track()->setValue(value.toInt());
        }
    }
    // The range and step are told even while the value is withheld, since they do not depend on
    // it.
    QVariant maximumValue() const override { return track()->maximum(); }
    QVariant minimumValue() const override { return track()->minimum(); }
    QVariant minimumStepSize() const override { return track()->singleStep(); }

private:
    TTrackBar *track() const { return static_cast<TTrackBar *>(widget()); }
    // Both conditions must hold before the number may be told. text() tests them separately
    // because a covered slider has a word to say and a hidden one has none.
    bool told() const { return !track()->isHidden() && !track()->isCovered(); }
};

// Qt calls this with the object's class name and, as long as it gets null, with the name of each
// base class in turn. A subclass without an entry of its own thus gets its base's interface, and a
// match means that the object has that type, which the static_casts rely on. Qt takes ownership of
// what is returned.
QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == QLatin1StringView("TTrackBar")) {
        return new TrackBarAccessible(static_cast<TTrackBar *>(object));
    }
    if (className == QLatin1StringView("TUpDown")) {
        return new UpDownAccessible(static_cast<TUpDown *>(object));
    }
    if (className == QLatin1StringView("TSpinButton")) {
        return new SpinButtonAccessible(static_cast<TSpinButton *>(object));
    }
    if (className == QLatin1StringView("TLabel")) {
        return new LabelAccessible(static_cast<TLabel *>(object));
    }
    if (className == QLatin1StringView("TAnnouncer")) {
        // The standard widget interface is enough here: its name is the accessible name that
        // announce() sets, and the role makes showing the widget a notification.
        return new QAccessibleWidget(static_cast<TAnnouncer *>(object), QAccessible::Notification);
    }
    // Null leaves the class to Qt's other factories and its own widget interfaces.
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The initializer of a local static runs once, at the first call, so calling
    // installAccessibility() again does nothing.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}
