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

/// The variables that choose the language of texts, set for as long as it lives. An empty one counts as not set.
struct LocaleVariables {
    const char* all;
    const char* messages;
    const char* lang;
    const char* languages;
};

class ScopedLocale {
public:
    explicit ScopedLocale(const LocaleVariables& locale)
        : _all("LC_ALL", locale.all), _messages("LC_MESSAGES", locale.messages), _lang("LANG", locale.lang),
          _languages("LANGUAGE", locale.languages) {}

private:
    ScopedVariable _all, _messages, _lang, _languages;
};
