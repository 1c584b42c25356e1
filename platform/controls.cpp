#include "controls.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "form.h"
#include "widgets.h"

namespace platform {

namespace {

// How much of a letter still shows once its game is over.
constexpr double kDimmed = 0.35;

// One step smaller, in the font's own unit (a desktop font may be set in points or in pixels);
// false where it is already as small as text can be read.
bool shrink(QFont& font) {
    if (font.pointSizeF() > 4) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        return true;
    }
    if (font.pixelSize() > 5) {
        font.setPixelSize(font.pixelSize() - 1);
        return true;
    }
    return false;
}

// How many device pixels a control draws to each pixel of the board's own size.
double densityOf(const QWidget* control) {
    return formOf(control)->scale() * control->devicePixelRatioF();
}

// The artwork scaled once to pixels, the control's size in the screen's own pixels, from the
// rendition drawn for the board's density, so that it stays sharp at any screen density and
// zoom; and not scaled again each time the board is painted: a finished game's 24 letters are
// all painted again as they dim. Controls of the same size share it, across games.
QPixmap scaledToFit(const Picture& picture, QSize pixels, double density, Ground ground) {
    const int times = Picture::timesFor(density);
    const QImage& image = picture.image(times, ground);
    const QString key = QStringLiteral("scrivlet-%1-%2x%3")
                            .arg(image.cacheKey())
                            .arg(pixels.width())
                            .arg(pixels.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        QImage fitted;
        if (times == 1) {
            // Scaled by the painter, as it would on the screen, so that the letters look as they
            // did when drawn straight from the artwork.
            fitted = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            fitted.fill(Qt::transparent);
            QPainter painter(&fitted);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(fitted.rect(), image);
        } else if (image.size() == pixels) {
            fitted = image;
        } else {
            // Averaged over each pixel's share of the artwork, so that a stroke's edge stays
            // within one pixel and no thin line is skipped where the rendition is larger.
            fitted = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        scaled = QPixmap::fromImage(std::move(fitted));
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

}  // namespace

void scaleFont(QFont& font, double scale) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    }
}

// At the board's scale, as if the picture box were that much larger, from the rendition drawn
// for the board's density; where that density is the rendition's own, as at the board's own size,
// the rendition's pixels are the screen's, so a line of the gallows keeps its sharp edges. Drawn
// by the painter at every paint rather than from a scaled copy: at three device pixels to a pixel
// such a copy is megabytes of new memory at every step of a zoom, each page of it slower to
// touch for the first time than the painter is to draw it.
void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double scale = formOf(this)->scale();
    const double ratio = devicePixelRatioF();
    const int times = Picture::timesFor(scale * ratio);
    const QImage& image = picture.image(times, formOf(this)->ground());
    const bool pixelForPixel =
        times > 1 && (QSizeF(image.size()) * (scale * ratio / times)).toSize() == image.size();
    const double factor = pixelForPixel ? 1 / ratio : scale / times;
    if (factor != 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(factor, factor);
    }
    painter.drawImage(0, 0, image);
}

void FittedButton::fit() {
    // From the font the button has of itself, which is left alone wherever it fits on a
    // board at its own size, and grows and shrinks with the board.
    if (testAttribute(Qt::WA_SetFont)) {
        setFont(QFont());
    }
    QFont font = this->font();
    const double scale = formOf(this)->scale();
    if (scale != 1) {
        scaleFont(font, scale);
        setFont(font);
    }
    if (!fits(font)) {
        while (!fits(font) && shrink(font)) {
        }
        setFont(font);
    }
}

void FittedButton::showEvent(QShowEvent* event) {
    fit();
    QPushButton::showEvent(event);
}

void FittedButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    if (isVisible()) {
        fit();
    }
}

bool FittedButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::FontChange && isVisible()) {
        fit();  // from the window's new font, which is set by now
    }
    return false;
}

bool FittedButton::fits(const QFont& font) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFontMetrics metrics(font);
    // Beyond the style's own margins, half a line's height clear on either side: a caption
    // that only just fits reads as crammed against the button's frame.
    const int room = metrics.height() / 2;
    const QSize caption(metrics.horizontalAdvance(text()) + 2 * room, metrics.height());
    const QSize needed = style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this);
    return needed.width() <= width() && needed.height() <= height();
}

void FittedLabel::fit() {
    if (testAttribute(Qt::WA_SetFont)) {
        setFont(QFont());  // the window's, followed again as it changes
    }
    QFont font = this->font();
    scaleFont(font, formOf(this)->scale());
    setFont(font);
    const QFontMetrics metrics(font);
    const int room = std::max(1, (height() + metrics.leading()) / metrics.lineSpacing());
    // A long path breaks after a slash, as a line of text between words.
    QString shown = text();
    shown.replace('/', QStringLiteral("/\u200B")).replace('\n', QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    lines_.clear();
    whole_ = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        if (lines_.size() == room - 1) {
            // The last line there is room for: it holds the rest, if it can.
            QString rest = shown.mid(line.textStart());
            line = layout.createLine();
            if (line.isValid()) {
                whole_ = false;
                rest.replace(QChar::LineSeparator, u' ');
                lines_ << metrics.elidedText(rest.trimmed(), Qt::ElideRight, width());
                break;
            }
            lines_ << rest;
            break;
        }
        lines_ << shown.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    setToolTip(whole_ ? QString() : text());
    update();
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    int y = 0;
    for (const QString& line : lines_) {
        painter.drawText(QRect(0, y, width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                         line);
        y += metrics.lineSpacing();
    }
}

// Fitted only while it shows: most games never show it, and measuring text loads the fonts.
void FittedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (isVisible()) {
        fit();
    }
}

bool FittedLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::FontChange && isVisible()) {
        fit();
    }
    return false;
}

Label::Label(Form& form, std::string_view name, Rect place) {
    auto* label = new FittedLabel(form.widget());
    label->setObjectName(qs(name));
    label->hide();
    formOf(label)->setPlace(label, label, place);
    label_ = label;
}

void Label::setText(const std::string& text) {
    auto* label = static_cast<FittedLabel*>(label_);
    if (text.empty() && label->isHidden()) {
        return;  // every game's start: nothing to measure
    }
    label->setText(qs(text));
    label->setVisible(!text.empty());
    if (!text.empty()) {
        label->fit();
    }
}

std::string Label::text() const { return static_cast<QLabel*>(label_)->text().toStdString(); }

void Label::orderNext() { formOf(label_)->orderNext(label_); }

ImageWidget::ImageWidget(QWidget* parent, int index, ControlArray::Role accessibleRole,
                         std::shared_ptr<std::function<void(int)>> handler)
    : QWidget(parent), role(accessibleRole), index_(index), handler_(std::move(handler)) {
    if (role == ControlArray::Role::Button) {
        // Reached with Tab and the arrow keys; a click does not take the focus.
        setFocusPolicy(Qt::TabFocus);
    }
}

void ImageWidget::click() {
    if (clickable()) {
        (*handler_)(index_);  // may open a modal box; nothing of this widget is used after it
    }
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Where the screen's pixels do not fall evenly on the control's (a density of 1.25, say).
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) {
        // A letter left on the board of a finished game: there, but not to be played.
        painter.setOpacity(kDimmed);
    }
    // Drawn into the control's whole rectangle, its pixels fall one to one on the screen's.
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    painter.drawPixmap(rect(),
                       scaledToFit(picture, pixels, densityOf(this), formOf(this)->ground()));
    if (hasFocus() && formOf(this)->focusShown()) {
        painter.setOpacity(1);
        const int pen = std::max(2, int(2 * formOf(this)->scale()));
        painter.setPen(QPen(palette().color(QPalette::Highlight), pen));
        painter.drawRect(QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0));
    }
}

void ImageWidget::keyPressEvent(QKeyEvent* event) {
    if (role != ControlArray::Role::Button) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            moveFocus(-1, 0);
            return;
        case Qt::Key_Right:
            moveFocus(1, 0);
            return;
        case Qt::Key_Up:
            moveFocus(0, -1);
            return;
        case Qt::Key_Down:
            moveFocus(0, 1);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Only a mark the player can see is pressed; otherwise these keys are the
            // window's, for "PLAY AGAIN".
            if (formOf(this)->focusShown() &&
                (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                click();
                return;
            }
            break;
        default:
            break;
    }
    event->ignore();
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked) {
        click();
    }
}

void ImageWidget::moveFocus(int dx, int dy) {
    ImageWidget* best = nullptr;
    int bestDistance = 0;
    const QPoint here = geometry().center();
    for (QObject* object : parentWidget()->children()) {
        auto* other = dynamic_cast<ImageWidget*>(object);
        if (other == nullptr || other == this || other->role != role || !other->clickable()) {
            continue;
        }
        const QPoint there = other->geometry().center();
        const int ahead = dx != 0 ? (there.x() - here.x()) * dx : (there.y() - here.y()) * dy;
        const bool sameRow = there.y() == here.y();
        if (ahead <= 0 || (dx != 0 && !sameRow)) {
            continue;
        }
        // Rows first, then the distance across them.
        const int distance = dx != 0 ? ahead : ahead * 1000 + std::abs(there.x() - here.x());
        if (best == nullptr || distance < bestDistance) {
            best = other;
            bestDistance = distance;
        }
    }
    if (best != nullptr) {
        best->setFocus(Qt::TabFocusReason);
    }
}

PictureBox::PictureBox(Form& form, std::string_view name, Rect place)
    : widget_(new PictureBoxWidget(form.widget())) {
    widget_->setObjectName(qs(name));
    // Not watched for clicks: it takes none, so they reach the window, which is.
    formOf(widget_)->setPlace(widget_, widget_, place);
}

void PictureBox::setPicture(const Picture& picture) {
    widget_->picture = picture;
    widget_->update();
}

void PictureBox::orderNext() { formOf(widget_)->orderNext(widget_); }

void PictureBox::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

CommandButton::CommandButton(Form& form, std::string_view name, std::string_view caption,
                             Rect place)
    : button_(new FittedButton(qs(caption), form.widget())) {
    button_->setObjectName(qs(name));
    formOf(button_)->watch(button_);
    formOf(button_)->setPlace(button_, static_cast<FittedButton*>(button_), place);
}

void CommandButton::setVisible(bool visible) { button_->setVisible(visible); }

void CommandButton::orderNext() { formOf(button_)->orderNext(button_); }

bool CommandButton::visible() const { return !button_->isHidden(); }

void CommandButton::click() {
    if (visible()) {
        button_->click();
    }
}

void CommandButton::onClick(std::function<void()> handler) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [handler = std::move(handler)] { handler(); });
}

void ImageControl::setPicture(const Picture& picture) {
    widget_->picture = picture;
    widget_->update();
}

int ImageControl::left() const { return widget_->place.left; }
void ImageControl::setLeft(int left) {
    Rect place = widget_->place;
    place.left = left;
    formOf(widget_)->setPlace(widget_, widget_, place);
}
int ImageControl::top() const { return widget_->place.top; }
void ImageControl::setTop(int top) {
    Rect place = widget_->place;
    place.top = top;
    formOf(widget_)->setPlace(widget_, widget_, place);
}
int ImageControl::width() const { return widget_->place.width; }
void ImageControl::setVisible(bool visible) { widget_->setVisible(visible); }
void ImageControl::orderNext() { formOf(widget_)->orderNext(widget_); }
void ImageControl::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void ImageControl::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void ImageControl::setAccessibleDescription(const std::string& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

ControlArray::ControlArray(Form& form, std::string_view name, Role role)
    : parent_(form.widget()),
      name_(name),
      role_(role),
      handler_(std::make_shared<std::function<void(int)>>()) {}

ImageWidget* ControlArray::make(int k) {
    assert(k >= 0 && !exists(k));
    if (std::size_t(k) >= elements_.size()) {
        elements_.resize(std::size_t(k) + 1, nullptr);
        designTime_.resize(std::size_t(k) + 1, false);
    }
    auto* widget = new ImageWidget(parent_, k, role_, handler_);
    widget->setObjectName(qs(name_ + "(" + std::to_string(k) + ")"));
    formOf(widget)->watch(widget);
    elements_[std::size_t(k)] = widget;
    return widget;
}

void ControlArray::place(int k, Rect where, const Picture& picture) {
    ImageWidget* widget = make(k);
    designTime_[std::size_t(k)] = true;
    formOf(widget)->setPlace(widget, widget, where);
    widget->picture = picture;
    widget->show();
}

void ControlArray::create(int k) {
    const ImageWidget* model = elements_.at(0);
    ImageWidget* widget = make(k);
    widget->picture = model->picture;
    formOf(widget)->setPlace(widget, widget, model->place);
    widget->setEnabled(model->isEnabled());
    widget->hide();
}

void ControlArray::destroy(int k) {
    assert(exists(k) && !designTime_[std::size_t(k)]);
    delete elements_[std::size_t(k)];
    elements_[std::size_t(k)] = nullptr;
}

void ControlArray::clear() {
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        if (elements_[k] != nullptr && !designTime_[k]) {
            destroy(int(k));
        }
    }
}

std::vector<int> ControlArray::placed() const {
    std::vector<int> indices;
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        if (elements_[k] != nullptr && designTime_[k]) {
            indices.push_back(int(k));
        }
    }
    return indices;
}

bool ControlArray::exists(int k) const {
    return k >= 0 && std::size_t(k) < elements_.size() && elements_[std::size_t(k)] != nullptr;
}

ImageControl ControlArray::operator[](int k) const {
    assert(exists(k));
    return ImageControl(elements_[std::size_t(k)]);
}

void ControlArray::onClick(std::function<void(int)> handler) { *handler_ = std::move(handler); }

void ControlArray::click(int k) {
    if (exists(k)) {
        elements_[std::size_t(k)]->click();
    }
}

const Picture* shownPicture(const QWidget* control) {
    if (const auto* image = dynamic_cast<const ImageWidget*>(control)) {
        return &image->picture;
    }
    if (const auto* box = dynamic_cast<const PictureBoxWidget*>(control)) {
        return &box->picture;
    }
    return nullptr;
}

}  // namespace platform
