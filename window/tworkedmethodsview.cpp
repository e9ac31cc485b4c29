// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tworkedmethodsview.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room between the main window's frame and the view's.
constexpr int Gap = 8;

} // namespace

TWorkedMethodsView::TWorkedMethodsView(QWidget *window)
    : QWidget(window, Qt::Tool | Qt::WindowDoesNotAcceptFocus), title_(new QLabel(this)),
      text_(new QLabel(this)), window_(window) {
    setObjectName(QStringLiteral("Rechenweg"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);

    QFont titleFont = font();
    titleFont.setPixelSize(FontPixels);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setObjectName(QStringLiteral("RechenwegTitel"));
    title_->setFocusPolicy(Qt::NoFocus);
    // A fixed-pitch font keeps the columns of the steps under one another.
    QFont steps = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    steps.setPixelSize(FontPixels);
    text_->setFont(steps);
    text_->setObjectName(QStringLiteral("RechenwegText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(title_);
    layout->addWidget(text_, 1);
    // Never smaller than its text: nothing of a step is cut off.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    announce_.setSingleShot(true);
    announce_.setInterval(AnnounceAfter);
    connect(&announce_, &QTimer::timeout, this, &TWorkedMethodsView::rested);
}

void TWorkedMethodsView::open(QWidget *row, const QString &caption, WorkedMethod method,
                              std::int32_t zahl, std::uint8_t base) {
    if (row_ != row) {
        if (row_) {
            row_->removeEventFilter(this);
        }
        row_ = row;
        row->installEventFilter(this);
    }
    method_ = method;
    setCaption(caption);
    // The row's colour with black text: every row colour is light enough for it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, row->palette().color(QPalette::Window));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    write(zahl, base);
    if (isVisible()) {
        fitToText();
    } else {
        // A platform that activates every window it shows (as some without a window manager
        // do) gives the activation straight back: the user keeps working in the main window.
        const bool active = window_ && window_->isActiveWindow();
        adjustSize();
        fitted_ = size();
        placeBeside();
        show();
        if (active) {
            window_->activateWindow();
        }
    }
    // Opened on request: heard at once.
    announce_.stop();
    announce();
}

void TWorkedMethodsView::setScale(qreal factor) {
    for (QLabel *label : {title_, text_}) {
        QFont font = label->font();
        font.setPixelSize(std::max(1, qRound(FontPixels * factor)));
        label->setFont(font);
    }
    if (isVisible()) {
        layout()->activate();
        resize(minimumSize());
        fitted_ = size();
        keepOnScreen();
    }
}

void TWorkedMethodsView::setCaption(const QString &caption) {
    const QString name = WorkedMethodTexts::name(method_);
    title_->setText(tr("%1 – %2").arg(name, caption));
    setWindowTitle(tr("Rechenweg – %1 – %2").arg(name, caption));
    setAccessibleName(title_->text());
}

void TWorkedMethodsView::follow(std::int32_t zahl, std::uint8_t base) {
    if (!isVisible() || (zahl == zahl_ && base == base_)) {
        return;
    }
    write(zahl, base);
    announce_.start();
}

void TWorkedMethodsView::write(std::int32_t zahl, std::uint8_t base) {
    zahl_ = zahl;
    base_ = base;
    text_->setText(WorkedMethodTexts::written(method_, zahl, base));
    // Measuring the text shapes it, which costs many times what the rest of a change does.
    // Changes come faster than the screen is drawn while the slider is dragged, so the view is
    // kept on the screen once, on the way to the next paint.
    if (isVisible() && !keepPending_) {
        keepPending_ = true;
        QMetaObject::invokeMethod(this, &TWorkedMethodsView::keepOnScreen, Qt::QueuedConnection);
    }
}

// A longer text makes the view grow to the right and downwards: it takes its place beside the
// main window again when it reaches past the screen's side, and moves up as far as the screen
// needs.
void TWorkedMethodsView::keepOnScreen() {
    keepPending_ = false;
    layout()->activate();
    // Grown by its text alone: that is its fitted size.
    if (size() == minimumSize()) {
        fitted_ = size();
    }
    const QScreen *at = screen();
    if (!at) {
        return;
    }
    const QRect free = at->availableGeometry();
    if (frameGeometry().right() > free.right()) {
        placeBeside();
    }
    const QRect frame = frameGeometry();
    if (frame.bottom() > free.bottom()) {
        move(x(), std::max(free.top(), free.bottom() + 1 - frame.height()) + y() - frame.y());
    }
}

void TWorkedMethodsView::rested() {
    fitToText();
    announce();
}

// A view as large as its text takes the size of its new text, smaller as well as larger; one
// that the user has made larger keeps its size.
void TWorkedMethodsView::fitToText() {
    layout()->activate();
    const QSize now = size();
    if (now.width() > fitted_.width() || now.height() > fitted_.height()) {
        return;
    }
    resize(minimumSize());
    fitted_ = size();
}

void TWorkedMethodsView::announce() {
    const QString spoken = WorkedMethodTexts::spoken(method_, zahl_, base_);
    text_->setAccessibleName(spoken);
    emit announced(spoken);
}

// Beside the main window, on the side where the screen has room: right, else left. Where
// neither side has, the main window moves left as far as needed and the view stands at its
// right; on a screen too small even for that, the view stands at the right of the main window.
void TWorkedMethodsView::placeBeside() {
    if (!window_) {
        return;
    }
    const QRect frame = window_->frameGeometry();
    const QScreen *screen = window_->screen();
    const QRect free = screen ? screen->availableGeometry() : frame;
    // The view's frame is not known before it is shown: the main window's stands for it.
    const QSize margins = frame.size() - window_->size();
    const QSize size = this->size() + margins;
    const int right = frame.right() + 1 + Gap;
    const int left = frame.left() - Gap - size.width();
    int x = right;
    if (right + size.width() > free.right() + 1) {
        if (left >= free.left()) {
            x = left;
        } else if (frame.width() + Gap + size.width() <= free.width()) {
            const int shift = right + size.width() - (free.right() + 1);
            if (!windowMoved_) {
                windowWasAt_ = window_->pos();
            }
            window_->move(window_->pos() - QPoint(shift, 0));
            windowMovedTo_ = window_->pos();
            windowMoved_ = true;
            x = right - shift;
        }
    }
    const int top = std::clamp(frame.top(), free.top(),
                               std::max(free.top(), free.bottom() + 1 - size.height()));
    move(x, top);
}

bool TWorkedMethodsView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == row_ && event->type() == QEvent::Hide) {
        hide();
    }
    return QWidget::eventFilter(watched, event);
}

void TWorkedMethodsView::hideEvent(QHideEvent *event) {
    announce_.stop(); // nothing left to announce about a closed view
    if (windowMoved_ && window_ && window_->pos() == windowMovedTo_) {
        window_->move(windowWasAt_);
    }
    windowMoved_ = false;
    QWidget::hideEvent(event);
}
