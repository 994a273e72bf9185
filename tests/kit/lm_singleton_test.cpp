// A type that lists its instances is found as the scene search finds an unlisted one: the same instance, the
// same extra ones destroyed, the same object kept across scene loads.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/instance_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "kit/lm_singleton.h"
#include "tests/support/engine_fixture.h"

namespace {

// Has no kListsInstances, so it takes the scene search. It serves as the reference for Listed.
class Searched : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Searched";
};

// The counterpart of Searched: the flag and the listing member are what set the two apart, besides
// the name.
class Listed : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Listed";
    static constexpr bool kListsInstances = true;

private:
    // Built from `this` and destroyed with the component, so the listing follows the instance's
    // lifetime with no code in the wake or destroy hooks.
    engine::InstanceListing<Listed> listing_{this};
};

// Puts an instance on a new object named `name`, under `parent` when given.
using Add = std::function<engine::SceneObject*(const std::string& name, engine::SceneObject* parent)>;

// `arrange` runs twice in a test, once for each type, so it must place its instances through the
// callback it is given and not name a type.
struct FindCase {
    const char* name;
    std::function<void(const Add&)> arrange;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// What the two ways of finding are compared by. It holds names and counts, not pointers, because
// the two types have different instances.
struct Outcome {
    std::string found;  // the found instance's object, empty for none
    bool kept = false;  // in the scene that survives loads
    std::size_t survivors = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "{" << (o.found.empty() ? "none" : o.found) << ", kept " << o.kept << ", " << o.survivors << " left}";
}

class LMSingletonFind : public testsupport::EngineFixture, public ::testing::WithParamInterface<FindCase> {
protected:
    template <typename T>
    Outcome FindAndSettle() {
        // The name and the scene are read straight after the lookup, before a frame can change
        // them.
        T* found = kit::LMSingleton<T>::Find();
        Outcome out;
        if (found) {
            out.found = found->Owner()->Name();
            out.kept = found->Owner()->GetScene() == &Eng().Scenes().PersistentScene();
        }
        // Destroyed objects and components are gone only after a frame has run, so the extra
        // instances are counted after it. The `true` below counts inactive ones as well.
        Frames(1);
        out.survivors = engine::FindObjectsOfType<T>(true).size();
        return out;
    }
};

// Hides the component type behind one signature, so the same arrangement can be made with either
// type.
template <typename T>
Add AddOf() {
    return [](const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        o->AddComponent<T>();
        return o;
    };
}

TEST_P(LMSingletonFind, ListedInstancesAreFoundAsTheSceneSearchFindsThem) {
    Build([] {});
    GetParam().arrange(AddOf<Searched>());
    GetParam().arrange(AddOf<Listed>());
    // The search result is taken first and is the expected value. Both arrangements stand in one
    // scene under the same names, which is harmless because each lookup goes by type.
    const Outcome searched = FindAndSettle<Searched>();
    EXPECT_EQ(FindAndSettle<Listed>(), searched);
}

INSTANTIATE_TEST_SUITE_P(
    LMSingleton, LMSingletonFind,
    ::testing::Values(
        FindCase{"NoInstance", [](const Add&) {}},
        FindCase{"OneOnAnActiveRoot", [](const Add& add) { add("A", nullptr); }},
        FindCase{"OneUnderAnInactiveParent",
                 [](const Add& add) {
                     // The new object is itself active and only its parent is not, so this covers
                     // inactivity that comes from above.
                     engine::SceneObject* holder = engine::SceneObject::Create("Holder");
                     holder->SetActive(false);
                     add("A", holder);
                 }},
        FindCase{"OneDestroyedThisFrame", [](const Add& add) { engine::SceneObject::Destroy(add("A", nullptr)); }},
        FindCase{"OneWhoseComponentIsDestroyed",
                 [](const Add& add) {
                     engine::SceneObject* o = add("A", nullptr);
                     // The component was added last, so it is the one at the back. Its object
                     // stays alive without it.
                     engine::SceneObject::Destroy(o->Components().back().get());
                 }},
        FindCase{"TwoWhereTheFirstInHierarchyOrderWinsOverTheFirstMade",
                 [](const Add& add) {
                     // The first root gets its instance last, so hierarchy order and creation
                     // order disagree: "Made second" comes first in the hierarchy and is the one
                     // to be found.
                     engine::SceneObject* first = engine::SceneObject::Create("First root");
                     engine::SceneObject* second = engine::SceneObject::Create("Second root");
                     add("Made first", second);
                     add("Made second", first);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
