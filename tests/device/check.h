/*
 * Collects test cases during static initialisation, runs them from a generated main and turns the
 * outcome into the exit status. TEST_CASE defines a static function and a static object whose
 * constructor appends it to a shared list, which runAll then walks. The check macros pass their
 * result through report, which raises a shared failure counter. A case has failed when that
 * counter moved while it ran.
 */
#pragma once
// A minimal test runner for the Qt-free device tests, so they build for every target
// (the MinGW cross-build included) without a test framework.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace check {

struct Case {
    const char* name;
    std::function<void()> run;
};

// The list is built on the first call, so Register objects can append to it during static
// initialisation, whichever source file starts first.
inline std::vector<Case>& cases() {
    static std::vector<Case> all;
    return all;
}

// Counts failed checks, not failed cases; runAll only looks at whether it moved.
inline int& failures() {
    static int n = 0;
    return n;
}

struct Register {
    Register(const char* name, std::function<void()> run) { cases().push_back({name, run}); }
};

// Hands ok back so that the macros can leave the test case on a failure.
inline bool report(bool ok, const char* file, int line, const std::string& what) {
    if (!ok) {
        ++failures();
        std::printf("  FAILED %s:%d: %s\n", file, line, what.c_str());
    }
    return ok;
}

// Runs every case in definition order; prints the closing count line.
inline int runAll() {
    int passed = 0, failed = 0;
    for (const Case& c : cases()) {
        const int before = failures();
        c.run();
        if (failures() == before) {
            ++passed;
            std::printf("PASS %s\n", c.name);
        } else {
            ++failed;
            std::printf("FAIL %s\n", c.name);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace check

#define CHECK_CAT2(a, b) a##b
#define CHECK_CAT(a, b) CHECK_CAT2(a, b)
// Declares the function first because the Register object needs its name, then ends with the
// function's header so that the body in braces can follow.
#define TEST_CASE(name)                                                                            \
    static void CHECK_CAT(test_, __LINE__)();                                                      \
    static check::Register CHECK_CAT(register_, __LINE__)(name, CHECK_CAT(test_, __LINE__));       \
    static void CHECK_CAT(test_, __LINE__)()

// CHECK returns from the test case on failure; the message names the expression.
#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!check::report(static_cast<bool>(cond), __FILE__, __LINE__, #cond))                    \
            return;                                                                                \
    } while (0)

// Each operand is evaluated once, into a copy, and std::to_string limits them to numbers. The
// return leaves only the enclosing function, which must return void.
#define CHECK_EQ(a, b)                                                                             \
    do {                                                                                           \
        const auto check_a = (a);                                                                  \
        const auto check_b = (b);                                                                  \
        if (!check::report(check_a == check_b, __FILE__, __LINE__,                                 \
                           std::string(#a " == " #b " (") + std::to_string(check_a) + " vs " +     \
                               std::to_string(check_b) + ")"))                                     \
            return;                                                                                \
    } while (0)

// Inside a loop over a table: names the row that failed.
#define CHECK_ROW(row, cond)                                                                       \
    do {                                                                                           \
        if (!check::report(static_cast<bool>(cond), __FILE__, __LINE__,                            \
                           std::string(row) + ": " #cond))                                         \
            return;                                                                                \
    } while (0)

#define CHECK_MAIN                                                                                 \
    int main() {                                                                                   \
        return check::runAll();                                                                    \
    }
