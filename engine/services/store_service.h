#pragma once
// The store port: starts the in-app purchase service and reports completed purchases to one listener. The
// offline implementation starts at once, records its calls ("service": "store") and never reports a purchase.
#include <functional>
#include <memory>
#include <string>

#include "engine/services/events_log.h"

namespace engine {

struct StorePurchase {
    std::string productId;
    double price = 0;
    std::string currency;
    std::string transactionId;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual void SetPurchaseListener(std::function<void(const StorePurchase&)> listener) = 0;
};

class OfflineStoreService final : public StoreService {
public:
    explicit OfflineStoreService(std::shared_ptr<EventsLog> log) : log_(std::move(log)) {}
    void Initialize(std::function<void(bool)> done) override {
        log_->Append({{"service", "store"}, {"call", "initialize"}});
        if (done) done(true);
    }
    void SetPurchaseListener(std::function<void(const StorePurchase&)> listener) override {
        log_->Append({{"service", "store"}, {"call", "listen"}});
        listener_ = std::move(listener);
    }

private:
    std::shared_ptr<EventsLog> log_;
    std::function<void(const StorePurchase&)> listener_;
};

}  // namespace engine
