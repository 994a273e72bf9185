#include "engine/core/service_locator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::ServiceLocator;

struct Port {
    virtual ~Port() = default;
    virtual std::string Name() const = 0;
};

// Records its destruction and whether the locator could still find a port at that moment.
class NamedPort final : public Port {
public:
    NamedPort(std::string name, std::vector<std::string>& log, const ServiceLocator* locator = nullptr)
        : name_(std::move(name)), log_(log), locator_(locator) {}
    ~NamedPort() override { log_.push_back(name_ + (locator_ && locator_->Find<Port>() ? " (still found)" : "")); }
    std::string Name() const override { return name_; }

private:
    std::string name_;
    std::vector<std::string>& log_;
    const ServiceLocator* locator_;
};

struct Record {
    int value = 1;
};

struct Other {
    std::vector<std::string>* log = nullptr;
    ~Other() {
        if (log) log->push_back("record");
    }
};

TEST(ServiceLocator, InstallReplacesGetBuildsOnceAndTeardownRunsNewestFirst) {
    std::vector<std::string> destroyed;
    {
        ServiceLocator services;
        EXPECT_EQ(services.Find<Port>(), nullptr);
        EXPECT_EQ(services.Find<Record>(), nullptr);

        services.Install<Port>(std::make_unique<NamedPort>("offline", destroyed));
        services.Install<Port>(std::make_unique<NamedPort>("failing", destroyed, &services));
        EXPECT_EQ(destroyed, std::vector<std::string>{"offline"});
        EXPECT_EQ(services.Find<Port>()->Name(), "failing");

        Record& record = services.Get<Record>();
        EXPECT_EQ(record.value, 1);
        record.value = 5;
        EXPECT_EQ(services.Get<Record>().value, 5);
        EXPECT_EQ(&services.Get<Record>(), services.Find<Record>());

        services.Get<Other>().log = &destroyed;
        services.Remove<Record>();
        EXPECT_EQ(services.Find<Record>(), nullptr);
        EXPECT_EQ(services.Get<Record>().value, 1);  // built afresh
    }
    // The failing port was installed before the other record, so it goes last, and it is gone from the
    // locator by the time it is destroyed.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"offline", "record", "failing"}));
}

}  // namespace
