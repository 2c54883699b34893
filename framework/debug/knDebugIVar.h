#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// A named value that a developer edits in the overlay while the game runs. It is listed in knDebugVars from its
/// construction to its destruction.
class _knDebugIVar {
public:
    /// Parts the path of a node from the variable's own name.
    static constexpr char NAME_SEPARATOR = '#';

    _knDebugIVar(std::string name, std::function<void()> onChange);
    _knDebugIVar(const _knDebugIVar&) = delete;
    _knDebugIVar& operator=(const _knDebugIVar&) = delete;
    virtual ~_knDebugIVar();

    /// One that begins with a slash is bound to the node of that path.
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool IsNodeBound() const { return _name.starts_with('/'); }
    /// Null when the node is gone. A name without a separator is reported with `error` and taken for a path.
    engine::Node* FindBoundNode(const char* error) const;

    /// Draws the variable's row of the list, and tells whether the value changed.
    bool ImGui();

    /// Tells whom it concerns that the value has been edited.
    virtual void CallCallback();
    /// Draws the editor of the value, and tells whether that changed.
    virtual bool _ImGui() = 0;

private:
    std::string _name;
    std::function<void()> _on_change;
};
