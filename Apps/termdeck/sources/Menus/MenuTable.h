#pragma once

#include <initializer_list>

#include "CMenu.h"

namespace termdeck
{

// One line of a feature menu: an item, or with key 0 a separator.
struct FeatureRow
{
    int key;
    char const* text;
    void (*entry)();
};

constexpr FeatureRow MenuSeparator{0, nullptr, nullptr};

// Builds a feature menu (title, separator, rows, separator, quit item on
// Esc with the given label) and shows it until Esc.
inline void ShowMenu(char const* title, char const* quitLabel, std::initializer_list<FeatureRow> rows)
{
    constexpr int EscKey = 27;
    CMenu menu;
    menu.setTitle(title);
    menu.addSeparator();
    for (auto const& row : rows)
    {
        if (row.key == 0)
        {
            menu.addSeparator();
        }
        else
        {
            menu.addItem(row.key, row.text, row.entry);
        }
    }
    menu.addSeparator();
    menu.addQuit(EscKey, quitLabel, "Go To Main Menu", nullptr);
    menu.show();
}

} // namespace termdeck
