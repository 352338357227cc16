#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One text menu: built by its menu function, shown, then destroyed.
class CMenu
{
public:
    using handler_t = std::function<void()>;

    struct menuItem_t
    {
        bool quit;
        int key;
        std::string label;
        std::string text;
        handler_t handler;
    };

    CMenu() = default;
    ~CMenu() = default;

    void setTitle(const char* title);
    void setTitle(const std::string& title);

    void addItem(int key, const char* text, handler_t handler);
    void addItem(int key, const char* label, const char* text, handler_t handler);
    void addQuit(int key, const char* text, handler_t handler);
    void addQuit(int key, const char* label, const char* text, handler_t handler);
    void addTxt(const char* text);
    void addSeparator();

    // Runs the menu until a quit item is chosen; end of input acts as Esc.
    // An entry given up at a prompt (GuiGiveUp) redraws the menu.
    void show();

    std::vector<std::pair<int, menuItem_t>> items;
    std::string title;

private:
    void append(bool quit, int key, std::string label, const char* text, handler_t handler);
    void draw() const;
};
