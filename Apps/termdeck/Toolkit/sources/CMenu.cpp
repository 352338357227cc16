/*
 * Keeps a text menu as an ordered list of entries keyed by key code and runs it. show draws the
 * list and reads keys until one matches an entry. A handler's entry runs and leads to a redraw,
 * and the menu returns for a quit entry or at end of input. Text lines and separators use key 0.
 */
#include "CMenu.h"

#include "Gui.h"
#include "Terminal.h"

#include <cstdio>
#include <iostream>

namespace
{
constexpr int EscKey = 27;

std::string keyLabel(int key)
{
    // Only the low byte becomes the label, so a key code above 255 shows as the character of its
    // low byte.
    return std::string(1, static_cast<char>(key & 0xFF));
}

// Runs an item's handler. An entry given up at one of its prompts comes back
// here; its reason stays on the screen until a key is pressed.
void run(const CMenu::handler_t& handler)
{
    try
    {
        handler();
    }
    catch (const GuiGiveUp& giveUp)
    {
        // A give-up without a reason goes straight back to the menu, with no key to wait for.
        if (giveUp.reason.empty())
            return;
        std::cout << "\n" << giveUp.reason << std::endl;
        getch();
    }
}
} // namespace

void CMenu::setTitle(const char* text)
{
    if (text != nullptr)
        title = text;
}

void CMenu::setTitle(const std::string& text)
{
    title = text;
}

void CMenu::append(bool quit, int key, std::string label, const char* text, handler_t handler)
{
    items.emplace_back(key, menuItem_t{quit, key, std::move(label), text, std::move(handler)});
}

void CMenu::addItem(int key, const char* text, handler_t handler)
{
    // An item without text or without a handler is not added; quit entries may have no handler.
    if (text != nullptr && handler)
        append(false, key, keyLabel(key), text, std::move(handler));
}

void CMenu::addItem(int key, const char* label, const char* text, handler_t handler)
{
    if (label != nullptr && text != nullptr && handler)
        append(false, key, label, text, std::move(handler));
}

void CMenu::addQuit(int key, const char* text, handler_t handler)
{
    if (text != nullptr)
        append(true, key, keyLabel(key), text, std::move(handler));
}

void CMenu::addQuit(int key, const char* label, const char* text, handler_t handler)
{
    if (label != nullptr && text != nullptr)
        append(true, key, label, text, std::move(handler));
}

void CMenu::addTxt(const char* text)
{
    append(false, 0, std::string(), text != nullptr ? text : "", nullptr);
}

void CMenu::addSeparator()
{
    append(false, 0, std::string(), "", nullptr);
}

void CMenu::draw() const
{
    gui_clear();
    std::cout << title << "\n" << std::endl;
    for (const auto& entry : items)
    {
        const menuItem_t& item = entry.second;
        if (item.key != 0)
            std::cout << "<" << item.label << "> ";
        std::cout << item.text << std::endl;
    }
}

void CMenu::show()
{
    for (;;)
    {
        draw();
        for (;;)
        {
            const int read = getch();
            const bool endOfInput = read == EOF;
            // End of input counts as the Escape key, so an Escape entry still runs once before the
            // menu returns.
            const int key = endOfInput ? EscKey : (read & 0xFF);
            const menuItem_t* chosen = nullptr;
            // When keys repeat, the first entry added for the key is the one chosen.
            for (const auto& entry : items)
            {
                if (entry.first == key)
                {
                    chosen = &entry.second;
                    break;
                }
            }
            if (chosen == nullptr)
            {
                // With no more input nothing can ever match: leave instead of spinning.
                if (endOfInput)
                    return;
                continue;
            }
            if (chosen->handler)
            {
                run(chosen->handler);
                if (chosen->quit || endOfInput)
                    return;
                // A non-quit handler leads to a full redraw, while a matched entry without a
                // handler neither redraws nor leaves unless it quits.
                break;
            }
            if (chosen->quit || endOfInput)
                return;
        }
    }
}
