#pragma once

#include "app/toolkit/checkedcalls.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class Form;

// The one instance of each screen: built, hidden, the first time it is asked
// for, and kept until the program ends. It holds nothing else; which screen
// is visible is told by the screens themselves.
class ScreenRegistry
{
public:
    // Builds the named screen, hidden and wired to the registry; nullptr if
    // there is no such screen or it cannot be built.
    using Factory = std::function<std::unique_ptr<Form>(std::string_view name, ScreenRegistry &registry)>;

    explicit ScreenRegistry(Factory factory);
    ~ScreenRegistry();

    toolkit::Checked<Form *> GetScreen(std::string_view name);
    void hideAll();

private:
    Factory m_factory;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> m_screens;
};
