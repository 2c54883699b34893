#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name))
            _before = before;
        setenv(name, value, true);
    }
    ~ScopedVariable() { _before ? setenv(_name, _before->c_str(), true) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _before;
};
