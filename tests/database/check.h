/*
 * Failed checks add to one shared counter and print to stderr, and the test carries on, so a
 * single run can show several mismatches. The macros hand the call site's file, line and
 * expression text to the comparing functions, which stay silent on a match and otherwise end in
 * fail. The counter and the current case name are inline variables, so there is one of each per
 * program however many sources include this. A test sets the case name before a group of checks
 * and returns the result of report from main.
 */
#pragma once
// A few check macros for the Qt-free database tests: each failure prints where and what,
// and the test's exit status counts them.

#include <cstdint>
#include <cstdio>
#include <string>

namespace check {

inline int failures = 0;
inline std::string currentCase; // named in every failure while a table row is checked

inline void fail(const char* file, int line, const std::string& message) {
    ++failures;
    std::fprintf(stderr, "%s:%d: %s%s%s\n", file, line, currentCase.c_str(),
                 currentCase.empty() ? "" : ": ", message.c_str());
}

// BMP-only UTF-16 to UTF-8, for messages and for comparing with the UTF-8 table files.
inline std::string toUtf8(const char16_t* text) {
    if (!text)
        return "(null)";
    std::string out;
    for (; *text; ++text) {
        const unsigned c = *text;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            // Three bytes carry 4, 6 and 6 bits: U+4EFB splits into 4, 0x3B and 0x3B and becomes
            // E4 BB BB.
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

inline bool sameText(const char16_t* a, const char16_t* b) {
    // Two nulls are equal, but null and an empty string are not, so an unset text differs from one
    // set to nothing.
    if (!a || !b)
        return a == b;
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    // The loop also stops at the end of a, so a mere prefix fails here: one side is then 0 and the
    // other is not.
    return *a == *b;
}

inline void equalNumbers(const char* file, int line, const char* expr, uint64_t actual,
                         uint64_t expected) {
    if (actual == expected)
        return;
    char text[160];
    std::snprintf(text, sizeof text, "%s is %llu (0x%llX), expected %llu (0x%llX)", expr,
                  (unsigned long long)actual, (unsigned long long)actual,
                  (unsigned long long)expected, (unsigned long long)expected);
    fail(file, line, text);
}

inline void equalTexts(const char* file, int line, const char* expr, const char16_t* actual,
                       const char16_t* expected) {
    if (!sameText(actual, expected))
        fail(file, line,
             std::string(expr) + " is \"" + toUtf8(actual) + "\", expected \"" + toUtf8(expected) +
                 "\"");
}

inline int report(const char* name) {
    if (failures)
        std::fprintf(stderr, "%s: %d check(s) failed\n", name, failures);
    else
        std::printf("%s: all checks passed\n", name);
    // Any number of failures gives 1, because a raw count such as 256 can read as 0 in an 8-bit
    // exit status.
    return failures ? 1 : 0;
}

} // namespace check

// The do-while makes the macro a single statement, so it fits an unbraced if with an else.
#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond))                                                                               \
            check::fail(__FILE__, __LINE__, "check failed: " #cond);                               \
    } while (0)
#define CHECK_EQ(actual, expected)                                                                 \
    check::equalNumbers(__FILE__, __LINE__, #actual, uint64_t(actual), uint64_t(expected))
#define CHECK_TEXT(actual, expected)                                                               \
    check::equalTexts(__FILE__, __LINE__, #actual, (actual), (expected))
