/*
 * Builds one shared registry on the first call, so static initializers in other files can safely
 * add to it.
 */
#include "TestClasses.hpp"

#include "app/Components.hpp"

namespace zorva::test {

Registry& TestClasses() {
    static Registry classes = [] {
        Registry registry;
        RegisterAll(registry);
        return registry;
    }();
    return classes;
}

}  // namespace zorva::test
