#pragma once
// Switches the C and C++ locales to one that writes a decimal comma, for the object's lifetime.
#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : m_old(std::setlocale(LC_ALL, nullptr)), m_oldCpp(std::locale()) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                std::locale::global(std::locale(name));
                char buf[16];
                std::snprintf(buf, sizeof buf, "%.1f", 1.5);
                m_active = std::string(buf) == "1,5";
                return;
            }
        }
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, m_old.c_str());
        std::locale::global(m_oldCpp);
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    // False when the machine has no such locale; tests then skip.
    bool Active() const { return m_active; }

private:
    std::string m_old;
    std::locale m_oldCpp;
    bool m_active = false;
};
