#include "platform/RestoreOnFailure.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Changes `value` under a guard that puts back the old one, then runs `rest` of the command.
void command(std::string& value, const std::function<void()>& rest)
{
    const platform::RestoreOnFailure restore([&value, before = value] { value = before; });
    value = "changed";
    rest();
}

// Runs the command while the destructor of another object unwinds an exception.
struct CommandInDestructor
{
    std::string& value;
    std::function<void()> rest;
    ~CommandInDestructor()
    {
        try {
            command(value, rest);
        } catch (const std::exception&) {
        }
    }
};

} // namespace

TEST(RestoreOnFailureTest, OnlyAFailedScopePutsBackWhatItChanged)
{
    const struct
    {
        const char* name;
        std::function<void()> rest;
        bool fails;
        std::string after;
    } cases[] = {
        {"success keeps the change", [] {}, false, "changed"},
        {"failure puts back", [] { throw std::runtime_error("kaputt"); }, true, "old"},
        {"a failure caught inside the scope is no failure of it",
         [] {
             try {
                 throw std::runtime_error("intern");
             } catch (const std::runtime_error&) {
             }
         },
         false, "changed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string value = "old";
        bool failed = false;
        try {
            command(value, c.rest);
        } catch (const std::runtime_error&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(value, c.after);
    }
}

TEST(RestoreOnFailureTest, ScopeInsideAnUnwindingDestructorGoesByItsOwnEnd)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "fails" : "succeeds");
        std::string value = "old";
        try {
            const CommandInDestructor inDestructor{value, [fails] {
                                                       if (fails)
                                                           throw std::runtime_error("innen");
                                                   }};
            throw std::runtime_error("aussen");
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "aussen");
        }
        EXPECT_EQ(value, fails ? "old" : "changed");
    }
}
