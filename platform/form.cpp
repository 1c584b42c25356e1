// The window as the game sees it (Form): made, shown, closed, its keys and its place kept.
#include "form.h"

#include <QShortcut>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

#include "accessibility.h"
#include "formwidget.h"
#include "qs.h"

namespace platform {

Form::Form(std::string_view name, std::string_view caption, Rect clientArea)
    : window_(std::make_unique<FormWidget>(clientArea)) {
    installAccessibility();
    window_->setObjectName(qs(name));
    window_->setWindowTitle(qs(caption));
    window_->setGeometry(window_->onScreen(clientArea));
    window_->showWidth(clientArea.width, clientArea.width);
    window_->watch(window_.get());
    // Ctrl+W closes the game, as on any desktop; a message box keeps its own keys.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window_.get()),
                     &QShortcut::activated, window_.get(), &QWidget::close);
    makeMenu();
}

Form::~Form() = default;

void Form::show() {
    window_->fitAsShown();
    // The window itself holds the focus at first, so that no letter is under an unseen mark.
    window_->setFocus();
    window_->show();
}

void Form::showWidth(int letters, int word) { window_->showWidth(letters, word); }

double Form::scale() const { return window_->scale(); }

void Form::close() { window_->close(); }

void Form::onClose(std::function<void()> handler) { window_->closeHandler = std::move(handler); }

std::string Form::place() const {
    // Where it is when not maximized, at the size the player gave it: not the one a long word
    // widened it to, nor the screen's when maximized.
    const QRect normal = window_->normalGeometry();
    const QSize size = window_->playerSize();
    return QString("%1 %2 %3 %4%5")
        .arg(normal.x())
        .arg(normal.y())
        .arg(size.width())
        .arg(size.height())
        .arg(window_->isMaximized() ? " maximized" : "")
        .toStdString();
}

void Form::restorePlace(const std::string& place) {
    const QStringList parts = qs(place).split(' ', Qt::SkipEmptyParts);
    if (parts.size() < 4 || parts.size() > 5 || (parts.size() == 5 && parts[4] != "maximized")) {
        return;
    }
    int at[4];
    for (int i = 0; i < 4; ++i) {
        bool number = false;
        at[i] = parts[i].toInt(&number);
        if (!number) {
            return;
        }
    }
    window_->restorePlace(QRect(at[0], at[1], at[2], at[3]), parts.size() == 5);
}

void Form::startOrder() { window_->startOrder(); }

void Form::setAccessibleDescription(const std::string& description) {
    window_->setAccessibleDescription(QString::fromStdString(description));
}

QWidget* Form::widget() const { return window_.get(); }

void Form::onKey(std::function<void(const std::string& key)> handler) {
    window_->keyHandler = std::move(handler);
}

}  // namespace platform
