/*
 * Ties the managers of a game mode to its time in the scene: entering installs them and leaving
 * uninstalls them, in the order in which they were added, and Update passes the time on in that
 * same order.
 */
#include "framework/core/knGameMode.h"

#include "framework/core/knProfiler.h"
#include "framework/core/knTypeName.h"
#include "framework/ui/knUIPopup.h"

void knGameMode::AddManager(knManager* manager) {
    if (!manager) {
        knLog::Error("invalid manager");
        return;
    }
    if (manager->_parent)
        knLog::Error("already a parent?");
    manager->_parent = this;
    _managers.push_back(manager);
}

// The list is walked by index throughout, because a manager may add another.

void knGameMode::Install() {
    // Read here and not in the constructor, where typeid would still name this base and not the
    // derived class.
    _mode_name = knTypeName(typeid(*this));
    _installed = true;
    for (std::size_t i = 0; i < _managers.size(); ++i)
        _managers[i]->Install();
}

void knGameMode::Uninstall() {
    for (std::size_t i = 0; i < _managers.size(); ++i)
        _managers[i]->Uninstall();
}

void knGameMode::Update(float dt) {
    for (std::size_t i = 0; i < _managers.size(); ++i)
        knProfiler::UpdateTimed(_managers[i], dt);
}

void knGameMode::onEnter() {
    // The node enters before its managers install, and onExit mirrors this: they uninstall before
    // the node leaves.
    Node::onEnter();
    Install();
}

void knGameMode::onExit() {
    knUIPopup::ForceCloseAllPopups();
    Uninstall();
    Node::onExit();
}
