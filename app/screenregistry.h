#pragma once

#include "app/toolkit.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>

class Form;
struct ProjectDescription;

// The one instance of each screen: built, hidden, the first time it is asked
// for, and kept until the program ends. It holds nothing else; which screen
// is visible is told by the screens themselves.
class ScreenRegistry
{
public:
    explicit ScreenRegistry(const ProjectDescription &project);
    ~ScreenRegistry();

    toolkit::Checked<Form *> GetScreen(std::string_view name);
    void hideAll();

private:
    const ProjectDescription &m_project;
    std::map<std::string_view, std::unique_ptr<Form>, std::less<>> m_screens;
};
