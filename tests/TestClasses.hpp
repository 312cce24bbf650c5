// The classes every test engine is made with: the game's, and the test-only components
// that test files add with ZORVA_TEST_COMPONENT.
#pragma once

#include "engine/Registry.hpp"

namespace zorva::test {

Registry& TestClasses();

}  // namespace zorva::test

#define ZORVA_TEST_COMPONENT(T)                                          \
    [[maybe_unused]] static const bool zorva_test_registered_##T = [] {  \
        ::zorva::RegisterComponent<T>(::zorva::test::TestClasses(), #T); \
        return true;                                                     \
    }();
