// The window's context menu: its commands and their keys, the choices of a set, the submenus.
#include "form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <utility>

#include "formwidget.h"
#include "qs.h"

namespace platform {

namespace {

// Where a menu choice keeps whether the game wants its check mark shown.
constexpr const char* kWanted = "scrivletChecked";

}  // namespace

void Form::makeMenu() {
    window_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Shift+F10 opens the menu as the Menu key does, for the many keyboards that have no such
    // key: at the control the keyboard is on, or the window's corner.
    QWidget* window = window_.get();
    QObject::connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window),
                     &QShortcut::activated, window, [window] {
                         QWidget* at = QApplication::focusWidget();
                         if (at == nullptr || !window->isAncestorOf(at)) {
                             at = window;
                         }
                         const QPoint point = at == window ? QPoint(0, 0) : at->rect().center();
                         QContextMenuEvent event(QContextMenuEvent::Keyboard, point,
                                                 at->mapToGlobal(point));
                         QApplication::sendEvent(at, &event);
                     });
}

Form::Command Form::addCommand(std::string_view text, std::string_view keys,
                               std::function<void()> handler) {
    auto* action = new QAction(qs(text), window_.get());
    if (!keys.empty()) {
        action->setShortcuts(QKeySequence::listFromString(qs(keys)));
    }
    QObject::connect(action, &QAction::triggered, window_.get(),
                     [handler = std::move(handler)] { handler(); });
    window_->addAction(action);
    return Command(action);
}

void Form::Command::setEnabled(bool enabled) { action_->setEnabled(enabled); }

Form::Choice Form::addChoice(std::string_view text, std::function<void()> handler) {
    QAction* action = makeChoice(text, std::move(handler));
    window_->addAction(action);
    return Choice(action);
}

QAction* Form::makeChoice(std::string_view text, std::function<void()> handler) {
    // One set of choices a window: the menu draws them as one of a set (radio buttons), and
    // allows none chosen, as while a list of the player's own is in use.
    auto* group = window_->findChild<QActionGroup*>("choices");
    if (group == nullptr) {
        group = new QActionGroup(window_.get());
        group->setObjectName("choices");
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    auto* action = new QAction(qs(text), group);
    action->setCheckable(true);
    // Choosing moves the mark before the handler runs; the game says where it belongs.
    const auto asWanted = [group] {
        for (QAction* choice : group->actions()) {
            choice->setChecked(choice->property(kWanted).toBool());
        }
    };
    QObject::connect(action, &QAction::triggered, window_.get(),
                     [asWanted, handler = std::move(handler)] {
                         asWanted();
                         handler();
                         asWanted();
                     });
    return action;
}

void Form::addSubmenu(std::string_view text, std::function<void(Submenu&)> fill) {
    auto* menu = new QMenu(qs(text), window_.get());
    window_->addAction(menu->menuAction());
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [this, menu, fill = std::move(fill), filled = false]() mutable {
                         if (!std::exchange(filled, true)) {
                             Submenu submenu(this, menu);
                             fill(submenu);
                         }
                     });
}

Form::Choice Form::Submenu::addChoice(std::string_view text, std::function<void()> handler) {
    QAction* action = form_->makeChoice(text, std::move(handler));
    menu_->addAction(action);
    return Choice(action);
}

void Form::Submenu::addSeparator() { menu_->addSeparator(); }

void Form::Choice::setChecked(bool checked) {
    action_->setProperty(kWanted, checked);
    action_->setChecked(checked);
}

void Form::addSeparator() {
    auto* separator = new QAction(window_.get());
    separator->setSeparator(true);
    window_->addAction(separator);
}

}  // namespace platform
